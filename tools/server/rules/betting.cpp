/*
 * Runs the betting of one hand directly on the caller's stacks, whose storage must outlive this
 * object. Forced bets come first through `Post`; then `NextToAct` names a chair and `Play` applies
 * its wish, until no chair must act and `Collect` closes the round. `Pots` divides collected chips
 * only, so it is meant for after a `Collect`.
 */
#include "server/rules/betting.h"

#include <algorithm>
#include <set>
#include <utility>

namespace quill::server {

Betting::Betting(std::span<Chips> stacks, Chips leastBet)
    : mStacks(stacks), mLeastBet(leastBet), mFullRaise(leastBet) {
  for (Chips stack : stacks) mStakes.push_back({.isDealtIn = stack > 0});
}

// Leaves `actedAt` unset, so a chair that posted still gets its turn even when everybody merely
// calls. The bet is set, not added to, so a chair posts at most once a round.
void Betting::Post(int chair, Action action, Chips amount) {
  Stake& stake = mStakes.at(chair);
  stake.bet = std::min(amount, mStacks[chair]);
  stake.lastAction = action;
  mStacks[chair] -= stake.bet;
  mHighestBet = std::max(mHighestBet, stake.bet);
}

std::optional<Move> Betting::Play(int chair, Move wish) {
  const Options options = OptionsOf(chair);
  switch (wish.action) {
    case Action::Fold: Fold(chair); return Move{Action::Fold};
    case Action::Check:
      if (options.toCall > 0) return std::nullopt;
      return BetUpTo(chair, options.bet);
    case Action::Call: return BetUpTo(chair, std::min(options.highestBet, options.ownMost));
    case Action::AllIn: return BetUpTo(chair, options.Most());
    case Action::Bet:
    case Action::Raise: {
      if (wish.amount <= 0 || wish.amount > mStacks[chair]) return std::nullopt;
      // The wish counts added chips, while the options are totals for the round. Anything above
      // what can be matched is cut to `Most()`, and that total passes even below a full raise,
      // which lets a short stack go all in.
      const Chips total = std::min(options.bet + wish.amount, options.Most());
      if (total != options.Most() && !options.Allows(total)) return std::nullopt;
      return BetUpTo(chair, total);
    }
    default: return std::nullopt;
  }
}

Move Betting::BetUpTo(int chair, Chips total) {
  Stake& stake = mStakes.at(chair);
  Move move{Action::Check, total - stake.bet};
  mStacks[chair] -= move.amount;
  if (mStacks[chair] == 0) {
    move.action = Action::AllIn;
  } else if (total > mHighestBet) {
    move.action = mHighestBet == 0 ? Action::Bet : Action::Raise;
  } else if (move.amount > 0) {
    move.action = Action::Call;
  }
  // Must precede the update of `mHighestBet`. Going from 100 to 300 makes the full raise 200; a
  // following all-in to 350 adds only 50 and leaves it at 200.
  mFullRaise = std::max(mFullRaise, total - mHighestBet);
  mHighestBet = std::max(mHighestBet, total);
  stake.bet = total;
  stake.lastAction = move.action;
  stake.actedAt = mHighestBet;
  return move;
}

void Betting::Fold(int chair) {
  Stake& stake = mStakes.at(chair);
  stake.hasFolded = true;
  stake.lastAction = Action::Fold;
}

Chips Betting::Collect() {
  Chips sum = 0;
  for (int chair = 0; chair < Chairs(); ++chair) {
    Stake& stake = mStakes[chair];
    sum += stake.bet;
    stake.collected += std::exchange(stake.bet, 0);
    stake.actedAt.reset();
    if (stake.IsContending()) stake.lastAction = mStacks[chair] == 0 ? Action::AllIn : Action::None;
  }
  mHighestBet = 0;
  mFullRaise = mLeastBet;
  return sum;
}

Chips Betting::MostAnOpponentCanMatch(int chair) const {
  Chips most = 0;
  for (int other : Contenders()) {
    if (other != chair) most = std::max(most, mStakes[other].bet + mStacks[other]);
  }
  return most;
}

bool Betting::MustAct(int chair) const {
  const Stake& stake = mStakes[chair];
  if (!stake.IsContending() || mStacks[chair] == 0) return false;
  // With nobody able to put in more than this chair already has, there is nothing to decide. Once
  // all opponents are all in and the bets collected, both sides are 0 and the betting stops.
  if (stake.bet >= MostAnOpponentCanMatch(chair)) return false;
  return !stake.actedAt || stake.bet < mHighestBet;
}

int Betting::NextToAct(int chair) const {
  // The last step comes back to `chair` itself.
  for (int step = 1; step <= Chairs(); ++step) {
    const int next = (chair + step) % Chairs();
    if (MustAct(next)) return next;
  }
  return kNoChair;
}

// A chair that acted at 300, when the full raise was 200, may only call or fold after an all-in to
// 350. If another player then goes to 500, the difference reaches 200 and it may raise again. A
// chair that checked at 0 may always answer a bet with a raise, provided an opponent can match it.
Options Betting::OptionsOf(int chair) const {
  const Stake& stake = mStakes.at(chair);
  // An all-in below a full raise does not reopen the betting for those who have acted.
  const bool mayRaise = !stake.actedAt || *stake.actedAt == 0 || mHighestBet - *stake.actedAt >= mFullRaise;
  Options options{.bet = stake.bet,
                  .highestBet = mHighestBet,
                  .toCall = mHighestBet - stake.bet,
                  .ownMost = stake.bet + mStacks[chair],
                  .matchableMost = std::max(mHighestBet, mayRaise ? MostAnOpponentCanMatch(chair) : 0),
                  .pot = Total()};
  options.leastRaise = std::clamp(options.Most() - mHighestBet, Chips{0}, mFullRaise);
  return options;
}

std::vector<int> Betting::Contenders() const {
  std::vector<int> chairs;
  for (int chair = 0; chair < Chairs(); ++chair) {
    if (mStakes[chair].IsContending()) chairs.push_back(chair);
  }
  return chairs;
}

// Each distinct amount among the contenders closes one pot. With 100, 300 and 300 collected, and
// 200 from a chair that folded, the first pot is 400 for three chairs and the second 500 for two.
std::vector<Pot> Betting::Pots() const {
  std::set<Chips> levels;
  for (int chair : Contenders()) levels.insert(mStakes[chair].collected);

  std::vector<Pot> pots;
  Chips floor = 0;
  for (Chips level : levels) {
    // The last pot also takes whatever a leaver put in above everybody who stayed.
    const bool isLast = level == *levels.rbegin();
    Pot pot;
    std::multiset<Chips, std::greater<>> shares{0};
    for (int chair = 0; chair < Chairs(); ++chair) {
      const Stake& stake = mStakes[chair];
      const Chips share =
          std::max(Chips{0}, (isLast ? stake.collected : std::min(stake.collected, level)) - floor);
      shares.insert(share);
      pot.amount += share;
      if (stake.IsContending() && stake.collected >= level) pot.eligibleChairs.push_back(chair);
    }
    // The largest share less the second largest. If one player put in 300 and the other 100, the
    // second pot is 200, all of it uncalled. The 0 placed in `shares` at the start ensures a
    // second entry.
    pot.uncalled = *shares.begin() - *std::next(shares.begin());
    if (pot.amount > 0) pots.push_back(std::move(pot));
    floor = level;
  }
  return pots;
}

Chips Betting::Total() const {
  Chips total = 0;
  for (const Stake& stake : mStakes) total += stake.bet + stake.collected;
  return total;
}

}  // namespace quill::server
