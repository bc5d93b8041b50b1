/*
 * Joins a table seat to its domino parts: the start-up chip marker and two views, of which the one
 * that View returns gets the calls for a seated player. isPlayerFold is kept beside the state of
 * the base class; it decides whether the seat is dealt to and whether dominoes are taken outside a
 * reset.
 */
#include "tables/domino/player.h"

#include "core/strings.h"
#include "engine/templates.h"
#include "tables/domino/root.h"

namespace quill::Game5 {
namespace {

constexpr float PLAYER_MOVE_TIME = 0.5f;

// In "PlayerInfo_1 (3)" the part after the last opening bracket is "3)", which gives 3; a name
// without a bracket is parsed whole.
std::optional<int> SlotIn(const std::string& name) {
  return ParseInt(Replace(Split(name, '(').back(), ")", ""));
}

}  // namespace

QUILL_SCRIPT(UIGame5Player)

void UIGame5Player::Bind(Binder& binder) {
  TableSeat::Bind(binder);
  QUILL_BIND(binder, mPlayerStartUpChip);
}

void UIGame5Player::InitLocalPosition(const Node& place) {
  mMove.Kill();
  GetNode()->SetLocalPosition(place.LocalPosition());
  mPlayerStartUpChip->GetNode()->SetLocalPosition(place.Find("Bet")->LocalPosition());
  // Both views are arranged, shown or not, so that either can appear in the right place.
  for (const Ref<SeatView>& view : {mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch})
    view->GetComponent<UIGame5PlayerPoker>()->InitChipsPostion(place);
}

// Needs at least one point, as at(0) throws on an empty path. Five points make four legs of 0.1 s
// each; a single point just places the seat.
void UIGame5Player::DoPositionPathMove(const std::vector<Vec2>& path) {
  mMove.Kill();
  GetNode()->SetLocalPosition(path.at(0));
  mMove = Animate().Timeline();
  const float legTime = PLAYER_MOVE_TIME / static_cast<float>(path.size());
  for (std::size_t i = 1; i < path.size(); ++i)
    mMove.Append(Animate().LocalMove(this, path[i], legTime).SetEase(Ease::Linear));
}

void UIGame5Player::SetDisplay(const RoomMember* roomMember, int iChairID) {
  // Cleared on each display, so that a fold does not outlast the player or hand it belonged to.
  isPlayerFold = false;
  TableSeat::SetDisplay(roomMember, iChairID);
}

void UIGame5Player::SetShowHeadMaskShow() {
  isPlayerFold = true;
  TableSeat::SetShowHeadMaskShow();
}

void UIGame5Player::FoldHandCard() {
  isPlayerFold = true;
  TableSeat::FoldHandCard();
}

void UIGame5Player::OpenStartUpChip(std::int64_t iChips, bool isImmediately) {
  // The type FOLD makes the marker open in place, with no chips flying in from the seat.
  mPlayerStartUpChip->OpenChipsAnimation(enChipType::FOLD, iChips, isImmediately);
}

void UIGame5Player::PlayUserHeadAnimation() {
  mPlayerStartUpChip->PlaySendChipToTableRootAnimation();
  ToView(&UIGame5PlayerPoker::PlayUserHeadAnimation);
}

void UIGame5Player::SetDominoTable(const Ref<UIGame5Root>& table) {
  mDomino = table;
  mPlayerStartUpChip->SetTable(table);
  for (const Ref<SeatView>& view : {mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch})
    view->GetComponent<UIGame5PlayerPoker>()->SetDominoTable(table);
}

void UIGame5Player::OnSitDownOffered() {
  const std::optional<int> slot = SlotIn(GetNode()->Name());
  if (slot && mDomino) mDomino->NoteSeatTapped(*slot);
}

void UIGame5Player::SetHistoryItem(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang,
                                   bool isSetWin) {
  ShowHistoryChair(memberInfo.bIsSet);
  if (!memberInfo.bIsSet) return;
  mUIGame4PlayerPokerGame->GetComponent<UIGame5PlayerPoker>()->SetHistoryItem(memberInfo, isZhuang, isSetWin);
}

}  // namespace quill::Game5
