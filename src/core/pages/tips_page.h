#pragma once

#include <string>

#include "core/pages/timed_page.h"
#include "engine/text.h"

namespace quill {

/// The toast: a short text that closes itself, and lets taps through.
class UITipsPage : public TimedPage {
 public:
  static constexpr float kDefaultDelay = 1;
  /// Toasts less than this apart are a burst. One that repeats the last joins its toast, and so does any
  /// once the burst has `kPagesPerBurst` toasts, so that a flood shows as one.
  static constexpr double kBurstGap = 0.25;
  static constexpr int kPagesPerBurst = 2;

  UITipsPage() : TimedPage(kDefaultDelay) {}
  /// Opens a toast, or, within a burst, shows `content` on the one that is open, with a badge of how many it
  /// stands for.
  /// Empty when the page cannot be had.
  static Ref<UITipsPage> Show(const std::string& content, float closeDelay);
  /// Whether a toast of `content` now would join the open one.
  static bool JoinsBurst(const std::string& content);
  void OpenTipsPage(const std::string& content, float closeDelay);
  /// When it last opened or was joined, on the real-time clock.
  double LastJoined() const { return mLastJoined; }
  /// Takes it from the middle of the screen to a world position, with a slim frame that covers little.
  void MoveTo(Vec2 position);

  void Bind(Binder& binder) override;

 private:
  std::string_view Path() const override;
  /// A burst fits the panel once a frame, to the last of its texts.
  void OnLateUpdate() override;
  void FitPanel();
  /// The same toast stands for one more.
  void Join(const std::string& content, float closeDelay);

  Ref<Text> mContentText;
  Ref<Image> mContentImage;
  /// How many toasts the burst has had, from the second on.
  Ref<Image> mCountImage;
  Ref<Text> mCountText;
  Vec2 mPadding;
  bool mNeedsFit = false;
  int mCount = 1;
  double mLastJoined = 0;
};

}  // namespace quill
