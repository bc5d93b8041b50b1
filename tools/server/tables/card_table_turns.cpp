#include "server/tables/bot.h"
#include "server/tables/card_table.h"

namespace quill::server {
namespace {

constexpr Millis kPauseAfterMove{400};
constexpr int kLeastThinking = 700;
constexpr int kMostThinking = 2200;

}  // namespace

int CardTable::NextPlayer(int chair) const {
  const auto next = mHand->players.upper_bound(chair % mPlan.seats);
  return (next == mHand->players.end() ? mHand->players.begin() : next)->first;
}

std::vector<Chips> CardTable::PotAmounts() const {
  std::vector<Chips> amounts;
  for (const Pot& pot : mHand->betting.Pots()) amounts.push_back(pot.amount);
  return amounts;
}

int CardTable::MillisUntil(Millis time) const {
  return static_cast<int>(std::max(Millis{}, time - mFloor.clock.Now()).count());
}

void CardTable::Deal(int chair, int count) {
  Cards& cards = mHand->players.at(chair).cards;
  const auto rigged = mHand->rigged.hands.find(chair);
  cards = Draw(
      mHand->deck, count,
      rigged != mHand->rigged.hands.end() && rigged->second.size() > cards.size() ? rigged->second : cards);
}

void CardTable::OpenBetting(int chair) {
  mHand->phase = Phase::Betting;
  const int next = mHand->betting.Contenders().size() > 1 ? mHand->betting.NextToAct(chair) : kNoChair;
  next == kNoChair ? EndRound() : GiveTurn(next);
}

void CardTable::GiveTurn(int chair) {
  mHand->chairInTurn = chair;
  mHand->turnEnds = mFloor.clock.Now() + mPlan.TurnTime();
  PublishTurn();
  if (!mSeats[chair].account->isBot) return Then(mPlan.TurnTime(), [this, chair] { MissTurn(chair); });
  Then(Millis{mRandom.Between(kLeastThinking, kMostThinking)}, [this, chair] {
    const Move wish =
        ChooseBotMove(mHand->betting.OptionsOf(chair), Confidence(chair), mHand->rigged.bots, mRandom);
    if (!Play(chair, wish)) Play(chair, {Action::Call});
  });
}

void CardTable::OnResumed(const Account& account) {
  // A move may have been lost with the old connection. The client has then closed its bar, and takes no
  // notice of a room that bears the number it already has.
  if (IsPlaying() && IsPlayer(account) && mHand->chairInTurn == ChairOf(account)) PublishTurn();
}

bool CardTable::Play(int chair, Move wish) {
  const std::optional<Move> move = mHand->betting.Play(chair, wish);
  if (!move) return false;
  mHand->chairInTurn = kNoChair;
  PublishMove(chair, *move);
  Then(kPauseAfterMove, [this, chair] { OpenBetting(chair); });
  return true;
}

void CardTable::PublishMove(int chair, Move move) {
  Publish(TexaspokerProto::SUBS_SEND_BET, [&](const Account& viewer) {
    return TexaspokerProto::SC_SUBS_SEND_BET{chair, static_cast<int>(move.action), move.amount,
                                             mStacks[chair], viewer.Balance()};
  });
}

void CardTable::MissTurn(int chair) {
  ++mSeats[chair].missedTurns;
  if (!Play(chair, {Action::Check})) Play(chair, {Action::Fold});
}

void CardTable::Forfeit(int chair) {
  Betting& betting = mHand->betting;
  if (!betting.StakeOf(chair).IsContending()) return;
  if (betting.Contenders().size() == 1) {
    // The hand is won already, and the winner will not wait for it to be paid.
    Collect();
    return Settle();
  }
  if (mHand->chairInTurn == chair) return void(Play(chair, {Action::Fold}));

  betting.Fold(chair);
  PublishMove(chair, {Action::Fold});
  // The client stops the running timer at any move, and what the chair in turn may do has changed.
  const int inTurn = std::exchange(mHand->chairInTurn, kNoChair);
  if (inTurn != kNoChair) Then(kPauseAfterMove, [this, inTurn] { OpenBetting(inTurn + mPlan.seats - 1); });
}

void CardTable::EndRound() {
  Then(GetPace().beforeCollecting, [this] {
    Collect();
    Then(GetPace().afterCollecting, [this] {
      if (mHand->betting.Contenders().size() == 1 || !DealNextRound()) Settle();
    });
  });
}

}  // namespace quill::server
