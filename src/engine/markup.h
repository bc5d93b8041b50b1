#pragma once

#include <optional>
#include <string_view>

#include "platform/text_shaper.h"

namespace quill {

/// Reads `<color=#rrggbb[aa]>…</color>` into a paragraph's text and spans. Anything else, broken tags too,
/// stays as it was written; "&lt;" and "&amp;" stand for their signs.
void ReadMarkup(std::string_view marked, Paragraph& paragraph);

std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace quill
