#pragma once

#include <array>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/text.h"
#include "tables/common/bars/sliding_bar.h"
#include "tables/common/bars/table_game.h"
#include "tables/common/table_records.h"

namespace quill {

class TableHand;

/// One button of the turn bar.
class TurnBarItem : public Component {
 public:
  void SetValue(std::int64_t iValue);
  void PlayAnimation();

  void Bind(Binder& binder) override;

 private:
  Ref<Text> mValueText;
  Ref<Animator> mAnimator;
};

/// The actions of the player's own turn. It acts at most once for each `Open`, and never after it was closed.
class TurnBar : public SlidingBar {
 public:
  /// Once it has slid in, the bar carries out the table's pre-selection. A raise goes by `raiseStep`.
  void Open(const TurnNotice& noticeBet, std::int64_t iTurnBet, std::int64_t iMyJetton,
            std::int64_t raiseStep);
  /// Whether the turn is still the player's.
  using SlidingBar::IsOpen;
  /// The hand whose pre-selection the bar carries out; it belongs to the table, as the bar does.
  void SetHand(TableHand& hand) { mHand = &hand; }

  void Bind(Binder& binder) override;

 protected:
  explicit TurnBar(TableGame game) : mGame(std::move(game)) {}
  void OnCreated() override;

 private:
  /// The order of `mTurnOperTapArray`.
  enum class Action { Bet, Check, Call, Fold, AllIn, Raise };

  Ref<Node> Panel() const override { return mTurnRootImage; }
  TurnBarItem& Item(Action action) const { return *mTurnOperTapArray.at(static_cast<std::size_t>(action)); }
  void ShowActions();
  void ShareWidth();
  std::optional<Action> ActionFor(int preSelection) const;
  void RunPreSelection();
  void HandleTurnTapEvent(Action action);
  /// Slides out, and then acts.
  void PClose(Action action);
  void Perform(Action action);
  void OpenConfirmPage(const std::string& strDes);

  Ref<Node> mTurnRootImage;
  std::array<Ref<TurnBarItem>, 6> mTurnOperTapArray;

  TableGame mGame;
  TableHand* mHand = nullptr;
  TurnNotice mNoticeBet;
  std::int64_t mTurnBet = 0;
  std::int64_t mMyJetton = 0;
  std::int64_t mRaiseStep = 0;
};

}  // namespace quill
