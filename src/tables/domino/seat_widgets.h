#pragma once

// The small parts of a domino seat.

#include <optional>

#include "core/text/text_ids.h"
#include "engine/animation/particles.h"
#include "tables/common/chat_bubble.h"
#include "tables/common/deal_widget.h"
#include "tables/common/timer_ring.h"

namespace quill::Game5 {

class UIGame5Root;

class UIGame5Talk final : public ChatBubble {};

/// Three seconds before the end of a turn it sounds, and the dealer slaps the table.
class UIGame5PlayerTimeCutdown final : public TimerRing {
 public:
  void PlayTimeCutDown(int iCurTime, int iTotalTime) override;
  /// The table whose dealer slaps it.
  void SetTable(const Ref<UIGame5Root>& table) { mTable = table; }

 private:
  void OnTimeLeft(double seconds) override;

  Ref<UIGame5Root> mTable;

  bool mIsPlayrLastThreeSound = true;
};

class UIGame5SendCardAnimation final : public DealWidget {
 public:
  void Bind(Binder& binder) override;

 private:
  void OnLanded(int index) override;

  bool mLeavesFourthToPeek = false;  ///< in the player's own hand
};

/// The word, the light and the sparks of a pot's winner, and the picture of a special hand.
class UIGame5PlayerResult final : public Component {
 public:
  using Special = std::optional<enLanguage_Domino>;

  void PlaySingleWin(Special special);
  /// For a past hand: nothing moves.
  void PlayJustSetWinWord(bool isWin, Special special);
  void InitPlayerWin();
  /// The word and the picture of the special hand, shown or not.
  std::vector<Ref<Node>> Labels() const { return {mWinTextObject, mSpecialWinTextGo}; }

  void Bind(Binder& binder) override;

 private:
  void ShowSpecialText(Special special);

  Ref<Node> mWinTextObject;
  Ref<Node> mLightBgGo;
  Ref<Particles> mWinParticale;
  Ref<Node> mSpecialWinTextGo;
  std::vector<Ref<Node>> mWinTextImg;  ///< big, small, twin, six devil
};

}  // namespace quill::Game5
