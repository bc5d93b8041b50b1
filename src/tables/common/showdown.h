#pragma once

#include <functional>

#include "tables/common/seating.h"
#include "tables/common/table_records.h"

namespace quill {

/// What a result shows at the seats: the turned cards, the winners' chips and best cards, and the final
/// stacks. `ResultSequencer` times these steps; the table wires them here and to its game.
class Showdown {
 public:
  explicit Showdown(const Seating& seating) : mSeating(seating) {}

  /// Clears the round's bets from the seats; the result shows until `Forget`.
  void Begin();
  /// The next hand has begun.
  void Forget() { mIsStartPlayResult = false; }
  /// From the showdown until the next hand.
  bool IsShowing() const { return mIsStartPlayResult; }

  /// Turns the other players' cards; `onRevealed` runs after each seat.
  void ShowPlayerCard(const SC_SUBS_COMP_CARDS_RES& compCardsRes,
                      const std::function<void()>& onRevealed) const;
  /// Plays the win effects and flies the chips; `takeFromPot` runs for each winner who is still seated.
  void PayWinners(const PotCmpRes& potCmpRes, const std::function<void(const CmpPlayer&)>& takeFromPot) const;
  static bool IsWonByFolds(const PotCmpRes& potCmpRes);
  /// Greys every hand but the winners' best cards.
  void MarkWinningHands(const PotCmpRes& potCmpRes) const;
  /// The own stack only when `didShowMeBecauseJackpot`: a jackpot page sets it otherwise.
  void SetResultFinalJetton(const std::vector<CmpPlayer>& allPlayerCmpRes,
                            bool didShowMeBecauseJackpot) const;

 private:
  const Seating& mSeating;
  bool mIsStartPlayResult = false;
};

}  // namespace quill
