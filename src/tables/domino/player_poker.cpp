/*
 * Directs what a taken seat shows by passing each event of the hand to the part that plays it. The
 * fourth domino reaches the hand through a peek or a throw: if that runs to its end, OnFourthLaid
 * finishes the hand with animation, and if it is cut short, StopSHowCard does so at once. The same
 * class serves the own seat and the others, and mPeek, set in the own view only, tells them apart.
 * Methods that clear or redraw the hand stop a running peek or throw first.
 */
#include "tables/domino/player_poker.h"

#include "engine/templates.h"

namespace quill::Game5 {
namespace {

constexpr float kHandTypeDelay = 2;
constexpr float kFeeDelay = 1.5f;

}  // namespace

void UIGame5PlayerPoker::SetDominoTable(const Ref<UIGame5Root>& table) {
  mPlayerChip->SetTable(table);
  // The timer is optional, both as a node and as this component on it.
  if (!mTimeCutdown) return;
  if (const auto timer = mTimeCutdown->GetComponent<UIGame5PlayerTimeCutdown>()) timer->SetTable(table);
}

QUILL_SCRIPT(UIGame5PlayerPoker)

void UIGame5PlayerPoker::Bind(Binder& binder) {
  SeatView::Bind(binder);
  QUILL_BIND(binder, mHand, mPeek, mThrow, mPlayerResult, mPlayerChip);
}

void UIGame5PlayerPoker::OnBound() {
  SeatView::OnBound();
  mStack.Attach(mChipsText, CountingText::Format::Grouped);
  mThrow->onLaid.Add(this, &UIGame5PlayerPoker::OnFourthLaid);
  if (mPeek) mPeek->onLaid.Add(this, &UIGame5PlayerPoker::OnFourthLaid);
}

void UIGame5PlayerPoker::InitChipsPostion(const Node& place) {
  const auto put = [&place](const NodeArg& part, std::string_view marker) {
    part->SetLocalPosition(place.Find(marker)->LocalPosition());
  };
  put(mPlayerChip, "Bet");
  put(mThrow, "Throw");
  put(mZhangJiaImage, "Mark");
  // Read after the mark has been placed, so that it holds the new position.
  mInitPos = mZhangJiaImage->GetNode()->LocalPosition();
  // The own hand is larger than the others, and has its place in the template.
  if (mPeek) return;
  put(mHand, "Hand");
  put(mCardTypeAndFeeRoot, "Line");
}

void UIGame5PlayerPoker::InitStatus() {
  // Comes before Clear, because a throw that is stopped lays its domino into the hand.
  StopSHowCard();
  SeatView::InitStatus();
  mHand->Clear();
  mPlayerChip->Init();
}

void UIGame5PlayerPoker::ShowChips(std::int64_t iChips, bool isPlayAni) {
  if (!isPlayAni) return mStack.Set(iChips);
  // An animated change to zero reads as all-in, while an immediate zero is shown as a plain
  // number.
  iChips == 0 ? ShowAllIn() : mStack.ChangeTextCount(iChips);
}

void UIGame5PlayerPoker::ShowAllIn() {
  mStack.Set(0);
  mChipsText->SetText(LocManager::GetInstance().GetText(enLanguage_Domino::KEY_GAME5_USER_GOLD_ALLIN));
}

void UIGame5PlayerPoker::SetHandCard(const std::vector<int>& handCardArray, bool isShow, bool isReset) {
  mHand->SetHandCard(handCardArray, mPeek && !isReset);
  if (isShow) mHand->RectAllCardPstion();
  if (isShow && HoldsFour()) ShowHandType(0);
}

void UIGame5PlayerPoker::ShowHandCard(int cardCount) {
  // Other views, and counts below four, turn the dominoes up directly. For four in the own view,
  // only the first ones are turned and the code of the last goes to the peek.
  if (cardCount < kAllDominoes || !mPeek) return mHand->ShowHandCard(cardCount);
  mHand->ShowHandCard(kFirstDominoes);
  mPeek->ShowFourthCard(mHand->FourthCode());
}

void UIGame5PlayerPoker::DoFourthCardFly(int fourCard) {
  // The peek is stopped directly and not through StopSHowCard, which would put the hand in order
  // and name its type before the throw.
  if (mPeek) mPeek->Stop();
  mThrow->DoFourthCardFly(static_cast<bool>(mPeek), fourCard);
}

void UIGame5PlayerPoker::OnFourthLaid() {
  // A hand that is still incomplete has no type to show.
  if (!HoldsFour()) return;
  ShowHandType(kHandTypeDelay);
  mHand->CarMoveTween();
}

void UIGame5PlayerPoker::StopSHowCard() {
  // Both are stopped in statements of their own: joined in one || expression, a running peek would
  // leave the throw unstopped.
  const bool wasPeeking = mPeek && mPeek->Stop();
  const bool wasThrowing = mThrow->Stop();
  if (!(wasPeeking || wasThrowing) || !HoldsFour()) return;
  mHand->RectAllCardPstion();
  ShowHandType(0);
}

void UIGame5PlayerPoker::ShowHandType(float delay) {
  // The type is worked out from the dominoes held, and shown to their owner alone.
  if (mPeek) SetCardTypeAndFeeShow(UIGame5CardTypeJudgeLogic::GetCardTypeStr(mHand->Codes()), delay);
}

void UIGame5PlayerPoker::FoldHandCard() {
  SeatView::FoldHandCard();
  StopSHowCard();
  if (!mHand->Codes().empty()) mHand->RectAllCardPstion();
  // Last, so that it also covers a fourth domino that StopSHowCard has just laid.
  mHand->AllGray();
}

void UIGame5PlayerPoker::UserHeadShow(int betState, std::int64_t iChip, bool isImmediately) {
  mPlayerChip->OpenChipsAnimation(BadgeOf(betState), iChip, isImmediately);
  ShowBetAction(betState);
}

void UIGame5PlayerPoker::PlayUserHeadAnimation() {
  mPlayerChip->PlaySendChipToTableRootAnimation();
  ClearRoundAction();
}

void UIGame5PlayerPoker::ClearChips() {
  mPlayerChip->Init();
  ClearRoundAction();
}

void UIGame5PlayerPoker::ResultShowHandCard(const std::vector<int>& handCardArray) {
  // Lays a domino still in flight before the result redraws the hand.
  StopSHowCard();
  SetCardTypeAndFeeShow({}, 0);
  mHand->ResultShowHandCard(handCardArray);
}

std::vector<Ref<Node>> UIGame5PlayerPoker::ResultParts() const {
  std::vector<Ref<Node>> parts = mPlayerResult->Labels();
  std::ranges::copy(mHand->FaceUp(), std::back_inserter(parts));
  return parts;
}

void UIGame5PlayerPoker::ResultShowWinAnimation(const PotCmpRes& potCmpRes) {
  ShowAction(0);
  // The type comes from the server's result, not from the dominoes held; at(0) throws if the list
  // is empty.
  mPlayerResult->PlaySingleWin(UIGame5CardTypeJudgeLogic::FromServer(potCmpRes.CmpPlayerList.at(0).cardType));
}

void UIGame5PlayerPoker::PlayGetChipAnimation(std::int64_t /*iAddChips*/, std::int64_t iTotalChips,
                                              std::int64_t feeJetton) {
  // A seat that changes hands is cleared, which cancels the flight.
  mPlayerChip->PlayGetChipAnimation([this, iTotalChips] { SetChips(iTotalChips, true); });
  // The fee has its own delay of 1.5 s and does not wait for the chips to land.
  ShowFee(enLanguage_Domino::KEY_GAME5_FEE, feeJetton, kFeeDelay);
}

void UIGame5PlayerPoker::SetHistoryItem(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang,
                                        bool isSetWin) {
  ShowPastPlayer(memberInfo, isZhuang, enLanguage_Domino::KEY_GAME5_FEE);
  const bool hasFolded = memberInfo.betState == DominoProto::enTPBetState_FOLD;
  // The win word needs all three: the caller's wish, a positive win and no fold. A list entry
  // passes false for the first.
  mPlayerResult->PlayJustSetWinWord(isSetWin && memberInfo.winJetton > 0 && !hasFolded,
                                    UIGame5CardTypeJudgeLogic::GetCardType(memberInfo.handCards));
  if (hasFolded || !memberInfo.bIsPlay) return;
  mHand->SetHandCard(memberInfo.handCards, false);
  mHand->RectAllCardPstion();
}

}  // namespace quill::Game5
