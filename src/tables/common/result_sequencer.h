#pragma once

#include <functional>

#include "engine/component.h"
#include "tables/common/table_records.h"

namespace quill {

/// Times the end of a hand: the cards, one pot every four seconds, the end, the jackpot and the final
/// stacks. What each step shows is up to the callbacks; an empty one is skipped.
class ResultSequencer : public Component {
 public:
  std::function<void(const SC_SUBS_COMP_CARDS_RES&)> OnShowPlayerCard;
  std::function<void(const PotCmpRes&, bool isLastOne)> OnShowPot;
  std::function<void()> OnEnd;
  std::function<void(const JackpotRes&, std::int64_t finalJetton)> OnShowJackPotWin;
  /// `didShowMeBecauseJackpot` is false when a jackpot page has opened, which then sets the own stack.
  std::function<void(const std::vector<CmpPlayer>&, bool didShowMeBecauseJackpot)> OnSetFinalJetton;

  /// Replaces a running sequence without finishing it.
  void SetResultData(SC_SUBS_COMP_CARDS_RES compCardsRes);
  /// The same in two steps, for a table that shows something first. A held sequence counts as running.
  void Hold(SC_SUBS_COMP_CARDS_RES compCardsRes);
  void Begin();
  /// Ends a running sequence at once, with every seat's final stack.
  void Stop();
  /// Ends it without them, for a table that has been sent newer figures.
  void Cancel() { mIsDoTing = false; }
  /// The player has bought chips since the result came, so its figure must not come back.
  void ReplaceFinalJetton(const std::string& playerId, std::int64_t jetton);

  /// How long ago a held result came. A client that was away gets it late, and the sequence catches up on
  /// what the server has shown meanwhile.
  double Behind() const { return mBehind; }
  /// Takes up to `seconds` of that delay, for what a table shows before `Begin`. Gives what is left to wait.
  double CatchUp(double seconds);

 protected:
  /// With the first pot.
  virtual void PlayWinSound() = 0;
  /// Asks for the jackpot page when the own chair has won it. True when that page sets the own stack.
  virtual bool ProcessJackpotWin() = 0;
  /// The first jackpot of the own chair, or null.
  const JackpotRes* MyJackpot() const;

  SC_SUBS_COMP_CARDS_RES mResultData;

 private:
  void OnUpdate() override;
  void Finish();

  bool mIsDoTing = false;
  double mNextToThingTime = -1;
  double mBehind = 0;
  double mLastFrame = -1;  ///< real time
  std::size_t mStepIndex = 0;
};

}  // namespace quill
