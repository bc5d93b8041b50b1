#pragma once

#include <string>

#include "core/pages/timed_page.h"
#include "engine/text.h"

namespace quill {

/// The toast: a short text that closes itself, and lets taps through.
class UITipsPage : public TimedPage {
 public:
  static constexpr float kDefaultDelay = 1;

  UITipsPage() : TimedPage(kDefaultDelay) {}
  void OpenTipsPage(const std::string& content, float closeDelay);
  /// Takes it from the middle of the screen to a world position, with a slim frame that covers little.
  void MoveTo(Vec2 position);

  void Bind(Binder& binder) override;

 private:
  std::string_view Path() const override;
  void FitPanel(Vec2 padding);

  Ref<Text> mContentText;
  Ref<Image> mContentImage;
};

}  // namespace quill
