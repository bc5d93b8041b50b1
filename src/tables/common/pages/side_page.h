#pragma once

#include <string>
#include <string_view>

#include "engine/tween.h"
#include "engine/widgets/button.h"

namespace quill {

/// A panel that slides in from a side of the table, and pops its page once it has slid out again. Its
/// template is "Shared/Table/SidePanel".
class SidePage : public Component {
 public:
  /// Without a sound.
  void Close() { SlideOut(mWay.closeTime); }

  void Bind(Binder& binder) override;

 protected:
  struct Way {
    float shownX = 0, hiddenX = 0, closeTime = 0;
  };

  SidePage(std::string_view path, Way way, std::string closeSound)
      : mPath(path), mCloseSound(std::move(closeSound)), mWay(way) {}
  void OnCreated() override;
  void SlideIn();
  void SlideOut(float seconds);

  std::string_view mPath;
  std::string mCloseSound;

 private:
  Tween SlideTo(float x, float maskAlpha, float seconds);

  Ref<Node> mRootImage;
  Ref<Button> mCloseButton;
  Ref<Button> mCloseMask;

  Way mWay;
  Tween mSlide;
  bool mIsClosing = false;
};

}  // namespace quill
