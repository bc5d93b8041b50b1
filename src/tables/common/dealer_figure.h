#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"

namespace quill {

/// The dealer, "Shared/Table/Dealer": she repeats a gesture so many times and then stands again.
class DealerFigure : public Component {
 public:
  // Her clips. A deal lasts 0.8 s.
  static constexpr std::string_view kStand = "stand";
  static constexpr std::string_view kDeal = "deal";
  static constexpr std::string_view kWink = "wink";
  static constexpr std::string_view kHair = "hair";
  static constexpr std::string_view kSlap = "slap";

  /// A gesture has ended by itself.
  Signal<> onGestureEnd;

  /// One throw for each card, four a second, each with `sound`.
  void Deal(int cards, std::string sound);
  /// Replaces what she is doing; `sound` comes with every repetition after the first.
  void Gesture(std::string_view clip, float timeScale, int times = 1, std::string sound = {});
  /// She stands at once.
  void ClearGirlMove();
  bool IsGesturing() const { return grilAniDoMost > 0; }
  /// A clip has come to its end. The table that she serves listens to her clips and calls this.
  void TrackEntryComplete();

  void Bind(Binder& binder) override;

 private:
  Ref<Animator> mGrilAni;
  std::string mSound;
  int grilAniDoTimes = 0;
  int grilAniDoMost = 0;
};

}  // namespace quill
