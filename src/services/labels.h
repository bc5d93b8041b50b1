#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/text.h"

namespace quill {

/// Pairs the names of labels with their texts.
using NamedTexts = std::initializer_list<std::pair<std::string_view, std::string>>;

/// Writes the labels of those names below `row`.
inline void FillLabels(const Ref<Node>& row, NamedTexts texts) {
  for (const auto& [name, text] : texts) row->FindDescendant(name)->GetComponent<Text>()->SetText(text);
}

}  // namespace quill
