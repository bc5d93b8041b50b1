/*
 * Runs a hand from its start through the deal to the board cards. ProcessSendHandCard stores the
 * player's cards, SendCardAnimation deals to the seats, and WaitAndShowCheckCard then turns the
 * own cards up and opens the peek page. That wait is held in mCheckCardCor, which must be stopped
 * wherever the hand is cleared or rebuilt.
 */
#include "core/page.h"
#include "core/widgets/sprite_animation.h"
#include "tables/texas/check_card_page.h"
#include "tables/texas/hand_evaluator.h"
#include "tables/texas/result_page.h"
#include "tables/texas/root.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

constexpr int kHoleCards = 2;
// The hand label waits until the street's cards have turned.
constexpr float kFlopLabelDelay = 4;
constexpr float kStreetLabelDelay = 2;

}  // namespace

void UIGame4Root::ProcessGameStart(const SC_SUBS_GAME_START& gameStart) {
  mCheckCardCD = gameStart.checkCardCD;
  // The last hand's cards must be gone before the new one begins, or HoldsCards() would still
  // answer for them.
  mSendHandCard.clear();
  mHand.BeginHand(gameStart.gameUniqueId, gameStart.button, gameStart.playerIdList);
  PostBlinds(gameStart.playerIdList);
  mHand.FinishHandStart(gameStart.playerIdList);
}

void UIGame4Root::ProcessSendHandCard(const SC_SUBS_SEND_HAND_CARD& sendHandCard) {
  ShowShuffle(false);
  const Ref<UIGame4Player> mine = MyPlayer();
  // This has to be set before SendCardAnimation, which starts the peek sequence if cards are held.
  // A spectator keeps an empty list.
  mSendHandCard = mine ? sendHandCard.cardList : std::vector<int>();
  SendCardAnimation(DealWidget::kWholeDeal);
  if (HoldsCards()) mine->SetHandCard(mSendHandCard, false);
}

void UIGame4Root::SendCardAnimation(int leftSendCardTime) {
  const std::vector<Ref<TableSeat>> order = mSeating.DealOrder(mHand.DealerChair());
  const int seats = static_cast<int>(order.size());
  const int steps = std::min(leftSendCardTime / DealWidget::kStepMilliseconds, kHoleCards * seats);
  // A deal joined late skips its first cards. With five seats there are ten cards; if time remains
  // for four, six are skipped and the first one played is card 6, the second card (6 / 5 = 1) of
  // the second seat in order (6 % 5 = 1). Without seats there are no steps, so nothing is divided
  // by zero.
  const int skipped = kHoleCards * seats - steps;
  for (int step = 0; step < steps; ++step) {
    const int card = skipped + step;
    order[card % seats]->GetSendAnimation()->Play(card / seats, static_cast<float>(step));
  }
  mGrilAni->Deal(steps, std::string(SoundConfig::TEXAS_card_dealer));

  const float fDelay = static_cast<float>(steps) * DealWidget::kStepTime + DealWidget::kPauseAfterDeal;
  // The peek time counts from the end of the deal, not from now.
  mHand.SetCheckCardEndTime(Time::Real() + fDelay + mCheckCardCD / 1000.0);
  mCheckCardCor.Stop();
  if (HoldsCards()) mCheckCardCor = StartSequence(WaitAndShowCheckCard(fDelay));
}

Sequence UIGame4Root::WaitAndShowCheckCard(float fDelay) {
  co_await Seconds{fDelay};
  const Ref<UIGame4Player> mine = MyPlayer();
  // The seat is looked up again after the wait, because it may have been given up meanwhile.
  if (!mine) co_return;
  mine->ShowHandCard();
  if (mCheckCardCD <= 0) co_return;
  if (const auto page = UGUITools::Push<UICheckCardPage>(UGUITools::S_CHECKCARD)) {
    page->OpenCheckCardPage(mSendHandCard, mCheckCardCD);
  }
}

void UIGame4Root::SkipCheckCard() {
  if (mCheckCardCor.IsRunning() && MyPlayer()) MyPlayer()->ShowHandCard();
  mCheckCardCor.Stop();
}

void UIGame4Root::ProcessSendPublicCard(const SC_SUBS_SEND_PUBLIC_CARDS& sendPublicCard) {
  mSeating.ClearTurnChip();
  mBoard->Deal(sendPublicCard.publicCardList);
  // The label is worked out from the board's cards, so the board takes the new ones first.
  ShowHandLabel(mBoard->Cards().size() == Board::kFlop ? kFlopLabelDelay : kStreetLabelDelay);
}

void UIGame4Root::ShowHandLabel(float delay) {
  const Ref<TableSeat> mine = MySeat();
  if (!mine || !HoldsCards()) return;
  mine->SetCardTypeShow(UIGame4CardTypeJudgeLogic::GetCardTypeStr(mSendHandCard, mBoard->Cards()), delay);
}

void UIGame4Root::ShowShuffle(bool isShown) {
  mGame4CutdownRoot->SetActive(isShown);
  if (!isShown) return;
  mGame4CutdownRoot->SetPlaySound(0, SoundConfig::TEXAS_card_shuffle);
  mGame4CutdownRoot->PlayFromStart(true);
}

void UIGame4Root::ClearGame() {
  mCheckCardCor.Stop();
  UGUITools::Pop(UGUITools::S_CHECKCARD);
  mGame4ResultPage->SetActive(false);
  // A total of zero hides the box and also drops a delayed appearance.
  mPot->Restore(0);
  mBoard->Clear();
}

}  // namespace quill
