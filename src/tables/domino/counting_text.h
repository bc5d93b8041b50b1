#pragma once

#include <cstdint>
#include <functional>

#include "engine/text.h"
#include "engine/tween.h"

namespace quill::Game5 {

/// The amount that a label shows, which counts to a new value. A count or a write ends the count before it.
/// It is a member of a script that lives as long as the label.
class CountingText {
 public:
  enum class Format { Grouped, NineDigits };

  CountingText() = default;
  CountingText(const CountingText&) = delete;
  CountingText& operator=(const CountingText&) = delete;

  /// `updateText` follows every change of the label.
  void Attach(Ref<Text> label, Format format, std::function<void()> updateText = {});
  void Set(std::int64_t amount);
  void ChangeTextCount(std::int64_t targetCount);

 private:
  void Write(std::int64_t amount);

  Ref<Text> mLabel;
  Format mFormat = Format::Grouped;
  std::function<void()> mUpdateText;
  std::int64_t mShown = 0;
  Tween mCount;
};

}  // namespace quill::Game5
