/*
 * Starts a hand and deals it: three dominoes at first, the fourth after the first betting. A
 * message stores the player's codes in the seat, SendCardAnimation schedules the flights for the
 * seats dealt to, and WaitAndShowCheckCard turns the player's own up in time with them.
 * SendCardAnimation also serves a rebuilt table, where only part of the deal is left to play.
 */
#include "engine/engine.h"
#include "tables/domino/domino_sound.h"
#include "tables/domino/root.h"

namespace quill::Game5 {

using namespace DominoProto;

void UIGame5Root::ProcessGameStart(const SC_SUBS_GAME_START& gameStart) {
  const ChairStatusList players = SharedChairs(gameStart.playerIdList);
  mHand.CloseBars();
  // The old result has to end before BeginHand, since ending it writes the final stacks of the
  // last hand. The antes then go into the new one.
  StopPkCor();
  mHand.BeginHand(gameStart.gameUniqueId, gameStart.button, players);
  PostAntes(players);
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    if (seat->GetIsPlaying()) AsDomino(seat)->SetIsPlayerFold(false);
  }
  mHand.FinishHandStart(players);
  PlayClip(DOMINO_GAME_START);
}

void UIGame5Root::ProcessSendHandCard(const SC_SUBS_SEND_HAND_CARD& sendHandCard) {
  const Ref<UIGame5Player> mine = AsDomino(MySeat());
  // The same fourth deal again deals nothing: the domino that the first one named stays the one squeezed.
  if (!sendHandCard.isFirstTurn && mine && mine->HoldsAll(sendHandCard.cardList)) return;
  StopPkCor();
  ShowShuffle(false);
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    if (sendHandCard.isFirstTurn && AsDomino(seat)->IsPlayerFold()) seat->SetShowHeadMaskShow();
  }
  // Fewer than two codes count as no hand of one's own: the deal is still played, but nothing is
  // turned up.
  const int ownCards = mine && sendHandCard.cardList.size() >= 2 ? std::ssize(sendHandCard.cardList) : 0;
  if (ownCards > 0) mine->SetHandCard(sendHandCard.cardList, false, false);
  SendCardAnimation(ownCards, DealWidget::kWholeDeal, sendHandCard.isFirstTurn);
}

void UIGame5Root::SendCardAnimation(int ownCards, int leftSendCardTime, bool isFirstTurn) {
  const std::vector<Ref<TableSeat>> order = mSeating.DealOrder(mHand.DealerChair());
  const int seats = static_cast<int>(order.size());
  const int rounds = isFirstTurn ? kFirstDominoes : 1;
  const int steps = std::min(leftSendCardTime / DealWidget::kStepMilliseconds, seats * rounds);
  // Steps that no longer fit are taken off the front. With six seats, all dealt to, a first deal
  // has 18 steps; if time is left for 10, then 8 are skipped. The third seat's second domino has
  // number 2 + 6 = 8 and flies at once, at step 0, while the first seat's second, number 6,
  // already lies there.
  const int skipped = seats * rounds - steps;

  int served = 0;
  int played = 0;
  for (int position = 0; position < seats; ++position) {
    if (!AsDomino(order[position])->IsDealtTo()) continue;
    DealWidget& dominoes = *order[position]->GetSendAnimation();
    // Those that are still to come are hidden again.
    dominoes.ShowImmediately(kFirstDominoes);
    for (int round = 0; round < rounds; ++round) {
      if (isFirstTurn && position + round * seats < skipped) continue;
      const int step = served + (isFirstTurn ? round * seats : seats / kAllDominoes) - skipped;
      dominoes.Play(isFirstTurn ? round : kFirstDominoes, static_cast<float>(step));
      ++played;
    }
    ++served;
  }
  mIsGrilRandomDo = false;
  mGrilAni->Deal(played, ClipOf(DOMINO_SEND_CARD));

  const float fDelay = static_cast<float>(steps) * DealWidget::kStepTime + DealWidget::kPauseAfterDeal;
  // The countdown shows its last 8 seconds, so adding them to the length of the deal makes it
  // appear when the deal is over. The first deal has no such limit.
  mHand.SetCheckCardEndTime(isFirstTurn ? -1 : Time::Real() + fDelay + mCountTableTime);
  mCheckCardCor.Stop();
  if (ownCards > 0) mCheckCardCor = StartSequence(WaitAndShowCheckCard(ownCards, fDelay));
}

Sequence UIGame5Root::WaitAndShowCheckCard(int count, float fDelay) {
  const bool isFourth = count > kFirstDominoes;
  // Three dominoes with a delay of 3 seconds are shown after 1, 2 and 3 seconds. A hand of four
  // makes a single pass without a wait, with the count 4.
  for (int shown = isFourth ? count : 1; shown <= count; ++shown) {
    const float wait = isFourth ? 0 : fDelay / static_cast<float>(count);
    co_await Seconds{wait};
    // Looked up again after the wait, as the player may have left the seat or folded meanwhile.
    const Ref<UIGame5Player> mine = AsDomino(MySeat());
    if (mine && mine->IsDealtTo()) mine->ShowHandCard(shown);
  }
}

void UIGame5Root::ProcessCardFly(const SC_SUBS_SHOW_LAST_CARD& cardFly) {
  if (const Ref<UIGame5Player> seat = AsDomino(SeatAt(cardFly.iCharId))) seat->ShowLastCard(cardFly.card);
}

void UIGame5Root::ClearGame() {
  // A sequence left running would turn dominoes up on the cleared table.
  mCheckCardCor.Stop();
  mPots->Restore({});
}

}  // namespace quill::Game5
