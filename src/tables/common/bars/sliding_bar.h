#pragma once

#include "engine/tween.h"

namespace quill {

/// A bar that slides up from the table's bottom edge, and is hidden by its position alone. Each slide
/// cancels the one before, together with whatever was to follow that.
class SlidingBar : public Component {
 public:
  void Close();
  void CloseImmediately();

 protected:
  static constexpr float kSlideTime = 0.4f;

  Tween SlideIn();
  Tween SlideOut(float seconds);
  /// From `SlideIn` until the bar starts to leave.
  bool IsOpen() const { return mIsOpen; }

 private:
  virtual Ref<Node> Panel() const = 0;
  Tween SlideTo(float y, float seconds);

  Tween mCloseTween;
  bool mIsOpen = false;
};

}  // namespace quill
