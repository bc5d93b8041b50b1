/*
 * Rebuilds the table from a snapshot of the running hand. ProcessGameStatus clears what was left,
 * restores pot and board, and goes on to seats, cards and turn if a hand is being played.
 * RestoreCards chooses between cards lying still and the rest of a running deal.
 */
#include "core/page.h"
#include "core/widgets/sprite_animation.h"
#include "tables/texas/result_page.h"
#include "tables/texas/root.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

// Of `gamePlayingStatus`.
constexpr int kShuffling = 1;
constexpr int kDealing = 2;
constexpr int kPeeking = 3;

}  // namespace

void UIGame4Root::StopPendingSteps() {
  mGame4ResultPage->SetActive(false);
  // A waiting peek would otherwise turn cards up on the rebuilt table.
  mCheckCardCor.Stop();
}

void UIGame4Root::ProcessGameStatus(const HandStatus& gameStatus) {
  mSendHandCard.clear();
  UGUITools::Pop(UGUITools::S_CHECKCARD);
  mHand.BeginRebuild(gameStatus);
  mPot->Restore(SumChips(gameStatus.potList));
  mBoard->Restore(gameStatus.publicCardList);
  if (gameStatus.gameStatus != enGameState_playing) return;

  mHand.RestoreSeats(gameStatus, false);
  if (gameStatus.gamePlayingStatus == kShuffling && !mGame4CutdownRoot->IsActive()) ShowShuffle(true);
  if (gameStatus.gamePlayingStatus == kPeeking && gameStatus.leftCheckCardTime > 0) {
    // The division drops the fraction: 3700 milliseconds leave 3 seconds.
    const int wholeSeconds = gameStatus.leftCheckCardTime / 1000;
    mHand.SetCheckCardEndTime(Time::Real() + wholeSeconds);
  }
  RestoreCards(gameStatus);
  if (mHand.IsMyTurn(gameStatus)) ProcessNoticeBet(gameStatus.noticeBet);
  mHand.RestoreTurn(gameStatus);
}

void UIGame4Root::ShowOtherPlayerCardImmediately(const HandStatus& gameStatus) {
  for (const Ref<TableSeat>& seat : mHand.OthersInHand(gameStatus))
    seat->GetSendAnimation()->ShowImmediately();
}

void UIGame4Root::RestoreCards(const HandStatus& gameStatus) {
  if (const ChairStatus* mine = mHand.RestoreMyEntry(gameStatus)) mSendHandCard = mine->holeCards;
  // Before the deal no cards lie at the other seats; own cards that are already known are shown
  // unless the deck is being shuffled.
  if (gameStatus.gamePlayingStatus < kDealing) {
    if (gameStatus.gamePlayingStatus != kShuffling && HoldsCards())
      MyPlayer()->SetHandCard(mSendHandCard, true);
    return;
  }

  const bool isDealRunning = gameStatus.leftSendCardTime > 0;
  ShowOtherPlayerCardImmediately(gameStatus);
  if (HoldsCards()) {
    // While the deal runs the faces are set but stay hidden, and the sequence started by
    // SendCardAnimation shows them at its end.
    MyPlayer()->SetHandCard(mSendHandCard, !isDealRunning);
    if (isDealRunning) MyPlayer()->GetSendAnimation()->ShowImmediately();
    ShowHandLabel(0);
  }
  // This comes last, so the remaining cards are played over those laid down above.
  if (isDealRunning) SendCardAnimation(gameStatus.leftSendCardTime);
}

}  // namespace quill
