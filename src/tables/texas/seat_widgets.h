#pragma once

// The small parts of a hold'em seat.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/animation/particles.h"
#include "tables/common/chat_bubble.h"
#include "tables/common/deal_widget.h"
#include "tables/common/timer_ring.h"

namespace quill {

class UIGame4PlayerTimeCutdown : public TimerRing {};
class UIGame4Talk : public ChatBubble {};
class UIGame4SendCardAnimation : public DealWidget {};

/// The label and the sparks over the winner of a pot.
class UIGame4PlayerResult : public Component {
 public:
  /// For an `enwinNoticeType`; English in every language.
  static std::string_view GetWinType(int iWinNoticeType);

  void PlaySingleWin(int iWinNoticeType);
  /// For a past hand: the label alone.
  void PlayJustSetWinWord(bool isWin);
  void InitPlayerWin();
  /// The label, shown or not.
  const Ref<Node>& Label() const { return mWinTextObject; }

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override { mOriginalWinTextSize = mWinText->GetFont().size; }

 private:
  void ShowLabel(std::string_view text);

  Ref<Node> mWinTextObject;
  Ref<Text> mWinText;
  Ref<Particles> mWinParticale;
  float mOriginalWinTextSize = 0;
};

/// The label that carries won chips from the pot to a seat.
class UIGame4GetChipsAnimation : public Component {
 public:
  static constexpr float kFlightTime = 1.5f;

  void Play(std::int64_t iAddChips, std::function<void()> onLanded);
  /// Ends a flight that has not landed.
  void Cancel();

  void Bind(Binder& binder) override;

 private:
  void UpdateChipLength();

  Ref<Node> mTargetTrans;  ///< the pot
  Ref<Image> mRootImage;
  Ref<Text> mChipsText;
  Tween mFlight;
};

}  // namespace quill
