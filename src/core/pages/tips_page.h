#pragma once

#include <string>

#include "core/pages/timed_page.h"
#include "engine/text.h"

namespace quill {

/// The toast: a short text that closes itself, and lets taps through.
class UITipsPage : public TimedPage {
 public:
  static constexpr float kDefaultDelay = 1;
  /// Toasts less than this apart are a burst, which shows as one toast: the latest, with how many it stands
  /// for.
  static constexpr double kBurstGap = 0.25;
  /// A toast that must be read whatever comes with it, such as the news that the table is back, stands
  /// alone: it has a page of its own, which only a repeat of it joins.
  enum class Burst { Joins, StandsAlone };

  UITipsPage() : TimedPage(kDefaultDelay) {}
  /// Opens a toast, or, within a burst, shows `content` on the one that is open, with a badge of how many it
  /// stands for.
  /// Empty when the page cannot be had.
  static Ref<UITipsPage> Show(const std::string& content, float closeDelay, Burst burst = Burst::Joins);
  /// A burst is under way: a toast now is part of it, and takes no other toast's place.
  static bool InBurst();
  void OpenTipsPage(const std::string& content, float closeDelay);
  /// When it last opened or was joined, on the real-time clock.
  double LastJoined() const { return mLastJoined; }
  /// Takes it from the middle of the screen to a world position, with a slim frame that covers little.
  void MoveTo(Vec2 position);

  void Bind(Binder& binder) override;

 private:
  std::string_view Path() const override;
  /// A burst fits the panel once a frame, to the last of its texts, and keeps it under the toast that was
  /// open when it came.
  void OnLateUpdate() override;
  void FitPanel();
  /// The same toast stands for one more.
  void Join(const std::string& content, float closeDelay);
  /// Whether a toast of `content` now joins this one, the newest of its kind.
  bool TakesIn(const std::string& content, Burst burst) const;

  Ref<Text> mContentText;
  Ref<Image> mContentImage;
  /// How many toasts the burst has had, from the second on.
  Ref<Image> mCountImage;
  Ref<Text> mCountText;
  /// The toast of the other kind that was open when this one came, which stays in view above it.
  Ref<UITipsPage> mUnder;
  Vec2 mPadding;
  bool mNeedsFit = false;
  int mCount = 1;
  double mLastJoined = 0;
};

}  // namespace quill
