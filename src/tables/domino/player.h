#pragma once

#include "tables/common/table_seat.h"
#include "tables/domino/player_poker.h"

namespace quill::Game5 {

/// One of the seven places at the domino table. Its node's name ends in its slot: "PlayerInfo_1 (3)".
class UIGame5Player : public TableSeat {
 public:
  /// Stands at `place`, a sibling, and arranges its parts by the markers below that.
  void InitLocalPosition(const Node& place);
  /// Moves from the first of these local positions through the others.
  void DoPositionPathMove(const std::vector<Vec2>& path);

  /// Out of the running hand: folded, or seated during it.
  bool IsPlayerFold() const { return isPlayerFold; }
  void SetIsPlayerFold(bool isFold) { isPlayerFold = isFold; }
  /// Whether the dealer still serves this seat.
  bool IsDealtTo() const { return GetIsPlaying() && !isPlayerFold; }

  void SetDisplay(const RoomMember* roomMember, int iChairID) override;
  void SetShowHeadMaskShow() override;
  void FoldHandCard() override;
  void ClearStartUpChip() override { mPlayerStartUpChip->Init(); }
  /// The table that the seat, its views and its chips play to; a seat of a past hand has none.
  void SetDominoTable(const Ref<UIGame5Root>& table);
  /// The round's bets at this place go to the pot.
  void PlayUserHeadAnimation();
  /// Draws this place of a past hand.
  void SetHistoryItem(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang, bool isSetWin);

  void ClearChips() { ToView(&UIGame5PlayerPoker::ClearChips); }
  void SetHandCard(const std::vector<int>& handCardArray, bool isShow, bool isReset) {
    if (isReset || !isPlayerFold) ToView(&UIGame5PlayerPoker::SetHandCard, handCardArray, isShow, isReset);
  }
  void ShowHandCard(int carCount) { ToView(&UIGame5PlayerPoker::ShowHandCard, carCount); }
  void SetLastCard(int lastCard) { ToView(&UIGame5PlayerPoker::SetLastCard, lastCard); }
  void ShowLastCard(int card) { ToView(&UIGame5PlayerPoker::DoFourthCardFly, card); }
  void StopShowCard() { ToView(&UIGame5PlayerPoker::StopSHowCard); }
  bool HoldsAll(const std::vector<int>& codes) const {
    const Ref<SeatView> view = View();
    return view && view->IsActive() && view->GetComponent<UIGame5PlayerPoker>()->HoldsAll(codes);
  }

  void Bind(Binder& binder) override;

 private:
  void OpenStartUpChip(std::int64_t iChips, bool isImmediately) override;
  void OnSitDownOffered() override;

  /// Of a seat that has a player.
  template <class Operation, class... Args>
  void ToView(Operation operation, const Args&... args) {
    const Ref<SeatView> view = View();
    if (view && view->IsActive()) (*view->GetComponent<UIGame5PlayerPoker>().*operation)(args...);
  }

  Ref<UIGame5PlayerChip> mPlayerStartUpChip;
  Ref<UIGame5Root> mDomino;
  bool isPlayerFold = false;
  Tween mMove;
};

/// The domino seat of a table's seat; empty for no seat.
inline Ref<UIGame5Player> AsDomino(const Ref<TableSeat>& seat) {
  return seat ? seat->GetComponent<UIGame5Player>() : nullptr;
}

}  // namespace quill::Game5
