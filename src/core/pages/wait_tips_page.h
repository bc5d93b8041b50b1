#pragma once

#include "core/pages/timed_page.h"

namespace quill {

/// Covers the screen while a reply is awaited, and gives up when none comes.
class UIWaitTipsPage : public TimedPage {
 public:
  static constexpr float kPatience = 8;

  UIWaitTipsPage() : TimedPage(kPatience) {}

 private:
  std::string_view Path() const override;
};

}  // namespace quill
