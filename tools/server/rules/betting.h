#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "server/basics.h"

namespace quill::server {

/// Numbered as on the wire. A domino ante travels as a small blind.
enum class Action { None, Fold, Check, AllIn, Call, Bet, BigBlind, SmallBlind, Raise };

struct Move {
  Action action = Action::None;
  /// The chips added by this move.
  Chips amount = 0;
};

/// What a chair has put into the hand.
struct Stake {
  bool isDealtIn = false;
  bool hasFolded = false;
  Action lastAction = Action::None;
  /// In this round, not yet collected.
  Chips bet = 0;
  /// In earlier rounds.
  Chips collected = 0;
  /// The highest bet when the chair last acted in this round.
  std::optional<Chips> actedAt;

  [[nodiscard]] bool IsContending() const { return isDealtIn && !hasFolded; }
};

/// What the chair in turn may do. All but `toCall` and `leastRaise` are totals for the round.
struct Options {
  Chips bet = 0;
  Chips highestBet = 0;
  Chips toCall = 0;
  /// The bet and the whole stack.
  Chips ownMost = 0;
  /// The most that any opponent could match; the highest bet when no raise is allowed.
  Chips matchableMost = 0;
  Chips leastRaise = 0;
  /// Everything on the table, bets included.
  Chips pot = 0;

  [[nodiscard]] Chips Least() const { return highestBet + leastRaise; }
  [[nodiscard]] Chips Most() const { return std::min(ownMost, matchableMost); }
  [[nodiscard]] bool CanRaise() const { return Most() > highestBet; }
  [[nodiscard]] bool Allows(Chips total) const { return CanRaise() && total >= Least() && total <= Most(); }
};

struct Pot {
  Chips amount = 0;
  /// The part that only one player put in, which is no winning.
  Chips uncalled = 0;
  std::vector<int> eligibleChairs;
};

/// No-limit betting for one hand: whose turn it is, what is legal, and how the pots divide.
class Betting {
 public:
  /// Bets come out of `stacks`, one for each chair; those with chips are dealt in.
  Betting(std::span<Chips> stacks, Chips leastBet);

  /// A blind or an ante, or as much of it as the stack holds.
  void Post(int chair, Action action, Chips amount);
  /// Makes the wished move if it is legal, and answers what it came to: a call may be an all-in.
  std::optional<Move> Play(int chair, Move wish);
  /// Gives up the hand, in turn or not.
  void Fold(int chair);
  /// Ends the round, and answers the sum of its bets.
  Chips Collect();

  /// The first chair after `chair` that must still act in this round, or `kNoChair`.
  [[nodiscard]] int NextToAct(int chair) const;
  [[nodiscard]] Options OptionsOf(int chair) const;
  [[nodiscard]] const Stake& StakeOf(int chair) const { return mStakes.at(chair); }
  [[nodiscard]] std::vector<int> Contenders() const;
  /// The collected chips, main pot first.
  [[nodiscard]] std::vector<Pot> Pots() const;
  [[nodiscard]] Chips Total() const;

 private:
  [[nodiscard]] int Chairs() const { return static_cast<int>(mStakes.size()); }
  [[nodiscard]] Chips MostAnOpponentCanMatch(int chair) const;
  [[nodiscard]] bool MustAct(int chair) const;
  Move BetUpTo(int chair, Chips total);

  std::span<Chips> mStacks;
  std::vector<Stake> mStakes;
  Chips mLeastBet;
  Chips mHighestBet = 0;
  Chips mFullRaise;
};

}  // namespace quill::server
