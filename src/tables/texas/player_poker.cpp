/*
 * Draws one taken hold'em seat by passing the table's events on to its parts: the cards, the bet
 * marker, the result label and the chip flight. The player's own cards get their faces early
 * through SetHandCard and can stay hidden until ShowHandCard activates them, while cards revealed
 * at the showdown or in the history go through TurnUp, which does both and plays the turning clip.
 * InitStatus takes cards, marker and flight back to their resting state.
 */
#include "tables/texas/player_poker.h"

#include "engine/templates.h"
#include "tables/texas/card_faces.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

constexpr std::string_view kTurnUpClip = "kaipaifanpai";

}  // namespace

QUILL_SCRIPT(UIGame4PlayerPoker)

void UIGame4PlayerPoker::Bind(Binder& binder) {
  SeatView::Bind(binder);
  QUILL_BIND(binder, mOpenPokerArray, mUnOpenPokerArray, mOpenPokerMaskArray, mAnimator, mPlayerResult,
             mPlayerChip, mGetChipsAnimation);
}

void UIGame4PlayerPoker::InitStatus() {
  SeatView::InitStatus();
  mAnimator->Reset();
  mSendCardAnimation->Clear();
  for (const Ref<Image>& card : mUnOpenPokerArray) {
    ResetCard(*card);
    card->SetActive(false);
  }
  mPlayerChip->Init();
  mGetChipsAnimation->Cancel();
}

void UIGame4PlayerPoker::ShowAllIn() {
  mChipsText->SetText(LocManager::GetInstance().GetText(enLanguage::KEY_GAME4_USER_GOLD_ALLIN));
}

// The faces go on the open cards, so at a seat without them the loop does nothing. The shorter of
// array and list sets the count. With `isShow` false the faces are merely prepared, which lets the
// deal run before the cards are seen.
void UIGame4PlayerPoker::SetHandCard(const std::vector<int>& handCardArray, bool isShow) {
  for (std::size_t i = 0; i < std::min(mOpenPokerArray.size(), handCardArray.size()); ++i) {
    ShowFace(*mOpenPokerArray[i], handCardArray[i]);
  }
  if (isShow) ShowHandCard();
}

// The dealt cards of the send animation are cleared first because the seat cards take their place.
void UIGame4PlayerPoker::ShowHandCard() {
  mSendCardAnimation->Clear();
  for (const Ref<Image>& card : mUnOpenPokerArray) card->SetActive(true);
}

void UIGame4PlayerPoker::FoldHandCard() {
  SeatView::FoldHandCard();
  for (const Ref<Image>& card : mOpenPokerArray) GreyCard(*card);
}

void UIGame4PlayerPoker::UserHeadShow(int betState, std::int64_t iChip, bool isImmediately) {
  mPlayerChip->OpenChipsAnimation(BadgeOf(betState), iChip, isImmediately);
  ShowBetAction(betState);
}

void UIGame4PlayerPoker::PlayUserHeadAnimation() {
  mPlayerChip->PlaySendChipToTableRootAnimation();
  ClearRoundAction();
}

void UIGame4PlayerPoker::ResultShowHandCard(const std::vector<int>& handCardArray) {
  ShowAction(0);
  SetCardTypeAndFeeShow({}, 0);
  TurnUp(handCardArray, 0);
}

// A `normalizedTime` of 0 plays the clip from its start, as at the showdown; 1 goes straight to
// its end, as in the history, where nothing should move.
void UIGame4PlayerPoker::TurnUp(const std::vector<int>& cards, float normalizedTime) {
  ShowHandCard();
  for (std::size_t i = 0; i < std::min(mUnOpenPokerArray.size(), cards.size()); ++i) {
    ShowFace(*mUnOpenPokerArray[i], cards[i]);
  }
  mAnimator->Play(kTurnUpClip, normalizedTime);
}

// Cards that do not show a face are left out, so a seat that revealed nothing yields just its
// label.
std::vector<Ref<Node>> UIGame4PlayerPoker::ResultParts() const {
  std::vector<Ref<Node>> parts = {mPlayerResult->Label()};
  for (const Ref<Image>& card : mUnOpenPokerArray) {
    if (ShowsFace(*card)) parts.push_back(card->GetNode());
  }
  return parts;
}

void UIGame4PlayerPoker::AllGray() {
  for (const Ref<Image>& card : mUnOpenPokerArray) GreyCard(*card);
}

void UIGame4PlayerPoker::ProcessResultPokerInfo(const CmpPlayer& cmpPlayer,
                                                const std::vector<int>& showKeyCard) {
  for (std::size_t i = 0; i < std::min(mUnOpenPokerArray.size(), cmpPlayer.holeCards.size()); ++i) {
    LightCard(*mUnOpenPokerArray[i], cmpPlayer.holeCards[i], cmpPlayer.cardList, showKeyCard);
  }
}

void UIGame4PlayerPoker::ResultShowWinAnimation(const PotCmpRes& potCmpRes) {
  ShowAction(0);
  mPlayerResult->PlaySingleWin(potCmpRes.winNoticeType);
}

// The new stack is written by the callback handed to the flight, not here, so the old number stays
// until the flight calls back.
void UIGame4PlayerPoker::PlayGetChipAnimation(std::int64_t iAddChips, std::int64_t iTotalChips,
                                              std::int64_t feeJetton) {
  // A seat that changes hands is cleared, which cancels the flight.
  mGetChipsAnimation->Play(iAddChips, [this, iTotalChips] { SetChips(iTotalChips); });
  ShowFee(enLanguage::KEY_GAME4_FEE, feeJetton, UIGame4GetChipsAnimation::kFlightTime);
}

void UIGame4PlayerPoker::SetHistoryItem(const hisMemberInfo& memberInfo, bool isZhuang) {
  ShowPastPlayer(memberInfo, isZhuang, enLanguage::KEY_GAME4_FEE);
  mPlayerResult->PlayJustSetWinWord(memberInfo.winJetton > 0);
  if (memberInfo.betState == enTPBetState_FOLD || !memberInfo.bIsPlay) return;
  TurnUp(memberInfo.handCards, 1);
  // TurnUp has activated all seat cards, so those without a value are hidden again: with one known
  // card of two, index 1 goes.
  for (std::size_t i = memberInfo.handCards.size(); i < mUnOpenPokerArray.size(); ++i) {
    mUnOpenPokerArray[i]->SetActive(false);
  }
}

}  // namespace quill
