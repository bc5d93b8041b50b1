#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"

namespace quill {

class UIGame6Chips;

/// The machine's money: the credit on it, the player's cash beside it and the bets of the game, with the
/// labels that show them. Nothing else writes those labels, so a label that counts ends on the value held.
class MachineMoney {
 public:
  /// How the credit label stands to the credit.
  enum class Phase {
    Shown,   ///< it shows the credit, or counts toward it
    Held,    ///< the credit has moved on, and the label waits for the save or the next message
    Paying,  ///< a saved win counts into it, prize by prize, up to the credit
  };
  enum class Show { AtOnce, Counting };

  /// The display, which must not outlive this, counts the prizes of a payout in through `PayIn`.
  void Attach(Ref<UIGame6Chips> display);

  std::int64_t Credit() const { return mCredit; }
  std::int64_t Cash() const { return mCash; }
  const std::vector<std::int64_t>& Bets() const { return mBets; }
  Phase GetPhase() const { return mPhase; }

  void SetCredit(std::int64_t credit, Show show);
  /// Takes the credit, and leaves its label as it is.
  void HoldCredit(std::int64_t credit);
  /// Shows the credit held.
  void ShowCredit() { SetCredit(mCredit, Show::AtOnce); }
  void SetCash(std::int64_t cash, Show show);
  /// The cash that the server tells. Unless it is another player's, it is the account's balance as well,
  /// which the lobby shows and which stands in for a snapshot's cash of 0.
  void TakeCash(std::int64_t cash, Show show, bool isMine);
  void ShowCash(bool shown);
  void SetBets(std::vector<std::int64_t> bets) { mBets = std::move(bets); }

  /// The credit becomes the one that the win was saved on plus the win, however often the save is told;
  /// its label starts again from the first.
  void BeginPayout(std::int64_t before, std::int64_t total);
  /// Counts one prize of the payout into the credit label, and gives the seconds that it takes.
  float PayIn(std::int64_t amount);
  /// Ends a payout at once: the label shows the credit.
  void Settle();

 private:
  Ref<UIGame6Chips> mDisplay;
  std::int64_t mCredit = 0;
  std::int64_t mCash = 0;
  std::int64_t mPaid = 0;  ///< where the credit label stands once the prizes so far have counted
  std::vector<std::int64_t> mBets;
  Phase mPhase = Phase::Shown;
};

}  // namespace quill
