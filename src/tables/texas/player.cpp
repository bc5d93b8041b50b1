/*
 * Connects a hold'em seat to its chips and to the view that draws its player. Live calls go
 * through AsHoldEm(View()) and do nothing when that gives null; a past hand is drawn on
 * mUIGame4PlayerPokerGame instead.
 */
#include "tables/texas/player.h"

#include "engine/templates.h"

namespace quill {
namespace {

Ref<UIGame4PlayerPoker> AsHoldEm(const Ref<SeatView>& view) {
  return view ? view->GetComponent<UIGame4PlayerPoker>() : nullptr;
}

}  // namespace

QUILL_SCRIPT(UIGame4Player)

void UIGame4Player::Bind(Binder& binder) {
  TableSeat::Bind(binder);
  QUILL_BIND(binder, mPlayerStartUpChip);
}

void UIGame4Player::OpenStartUpChip(std::int64_t iChips, bool isImmediately) {
  mPlayerStartUpChip->OpenChipsAnimation(enChipType::FOLD, iChips, isImmediately);
}

void UIGame4Player::PlayUserHeadAnimation() {
  // The chips set off whether or not the seat has a view; only the view's part depends on one.
  mPlayerStartUpChip->PlaySendChipToTableRootAnimation();
  if (const auto view = AsHoldEm(View())) view->PlayUserHeadAnimation();
}

void UIGame4Player::SetHandCard(const std::vector<int>& handCardArray, bool isShow) {
  if (const auto view = AsHoldEm(View())) view->SetHandCard(handCardArray, isShow);
}

void UIGame4Player::ShowHandCard() {
  if (const auto view = AsHoldEm(View())) view->ShowHandCard();
}

void UIGame4Player::SetHistoryItem(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang) {
  ShowHistoryChair(memberInfo.bIsSet);
  // An unoccupied place has just its chair updated, and the rest of the record is not read.
  if (memberInfo.bIsSet) AsHoldEm(mUIGame4PlayerPokerGame)->SetHistoryItem(memberInfo, isZhuang);
}

}  // namespace quill
