#include "server/tables/bot.h"

#include <algorithm>

namespace quill::server {
namespace {

constexpr int kRaisesFrom = 72;
constexpr int kReraisesFrom = 86;
constexpr int kBluffPercent = 7;

/// `part / whole`, and 0 of nothing.
Chips Ratio(Chips part, Chips whole) { return whole > 0 ? part / whole : 0; }

/// Between a third of the pot and all of it, in steps of the least raise.
Move Raise(const Options& options, Random& random) {
  const Chips wish = options.pot * random.Between(35, 100) / 100;
  const Chips step = std::max(Chips{1}, options.leastRaise);
  const Chips raise = std::max(Chips{1}, wish / step) * step;
  return {Action::Raise, std::min(options.highestBet + raise, options.Most()) - options.bet};
}

}  // namespace

Move ChooseBotMove(const Options& options, int confidence, RiggedDeal::Bots manner, Random& random) {
  using enum RiggedDeal::Bots;
  if (manner != PlayNaturally)
    return {manner == Fold ? Action::Fold : manner == Call ? Action::Call : Action::AllIn};

  const int mood = confidence + random.Between(-10, 10);
  const bool isFacingBet = options.toCall > 0;
  const bool wantsRaise = mood >= (options.bet > 0 && isFacingBet ? kReraisesFrom : kRaisesFrom) ||
                          (!isFacingBet && random.Percent(kBluffPercent));
  if (wantsRaise && options.CanRaise()) return Raise(options, random);
  if (!isFacingBet) return {Action::Check};

  // The dearer the call against the pot and against the stack, the better the cards must be.
  const Chips price = std::min(options.toCall, options.ownMost - options.bet);
  const Chips needed = 16 + Ratio(45 * price, options.pot + price) + Ratio(35 * price, options.ownMost);
  return {mood >= needed ? Action::Call : Action::Fold};
}

}  // namespace quill::server
