#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphic.h"
#include "tables/common/bars/sliding_bar.h"
#include "tables/common/bars/table_game.h"

namespace quill {

class TableHand;

/// One toggle of the pre-selection bar.
class UserBarItem : public Component {
 public:
  bool IsSelect() const { return mIsSelected; }
  void Selcet() { Mark(true); }
  virtual void UnSelcet() { Mark(false); }
  void PlayAnimation();

  void Bind(Binder& binder) override;

 protected:
  Ref<Animator> mAnimator;

 private:
  void Mark(bool isSelected);

  Ref<Graphic> mButtonImage;
  Ref<Graphic> mButtonText;
  Ref<Graphic> mMarkImage;
  Ref<Node> mTick;
  bool mIsSelected = false;
};

/// Lets the player choose an action while others act. The choice is kept by the table, and never sent.
class UserBar : public SlidingBar {
 public:
  static constexpr int TYPE_OPEN_BET = 0;
  static constexpr int TYPE_OPEN_CALL = 1;
  static constexpr int TYPE_OPEN_ALLIN = 2;

  /// Offers the toggles of that type, and adjusts a choice that no longer fits.
  void Open(int iType);
  /// Drops a pre-selected call.
  void UnSelectCallBtn();
  /// The hand that keeps the choice; it belongs to the table, as the bar does.
  void SetHand(TableHand& hand) { mHand = &hand; }

  void Bind(Binder& binder) override;

 protected:
  explicit UserBar(TableGame game) : mGame(std::move(game)) {}
  void OnCreated() override;

 private:
  Ref<Node> Panel() const override { return mRootImage; }
  const Ref<UserBarItem>& Item(int value) const {
    return mUserBarItemArray.at(static_cast<std::size_t>(value));
  }
  void HandleTurnTapEvent(int value);
  void Choose(int chosen);

  Ref<Node> mRootImage;
  std::vector<Ref<UserBarItem>> mUserBarItemArray;  ///< by `enPreSelection`; slot 0 is empty

  TableGame mGame;
  TableHand* mHand = nullptr;
};

}  // namespace quill
