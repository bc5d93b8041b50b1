#pragma once

#include "tables/common/pages/history_page.h"
#include "tables/domino/player.h"
#include "tables/domino/seat_ring.h"

namespace quill::Game5 {

/// An entry of the domino history: the date of its hand, and the player's own seat in it.
class UIGame5HistoryPageItem final : public HistoryPageItem {
 public:
  void Bind(Binder& binder) override;

 private:
  void ShowHand(const PastHand& hand) override;

  Ref<UIGame5Player> mPlayer;
};

/// The player's last domino hands, each as it stood at its end.
class UIGame5HistoryPage final : public HistoryPage {
 public:
  UIGame5HistoryPage() : HistoryPage(Describe) {}

  void Bind(Binder& binder) override;

 private:
  static Kind Describe();
  void HandleQueryHistoryEvent(const EventArgs_GameHistory& answer) override;
  void ShowTable(const PastHand& hand) override;
  void ShowMember(TableSeat& seat, const hisMemberInfo& member, bool isZhuang) override;

  Ref<SeatRing> mRing;
};

}  // namespace quill::Game5
