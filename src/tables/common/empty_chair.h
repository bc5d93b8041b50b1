#pragma once

#include <functional>

#include "engine/binder.h"
#include "engine/widgets/button.h"

namespace quill {

class TableRoot;

/// What a place shows besides a player: the invite offer, which only clicks, or to a spectator the sit-down
/// offer, which opens the buy-in for the chair. "Shared/Table/EmptyChair" has the two offers.
class EmptyChair {
 public:
  void Bind(Binder& binder);
  /// `chair` tells the chair on offer, and `onOffered` runs once the buy-in dialog has opened; `owner` ends
  /// the subscriptions.
  void Wire(Component& owner, std::function<int()> chair, std::function<void()> onOffered);
  /// The table that the offers open the buy-in at; a place of a past hand has none.
  void SetTable(const Ref<TableRoot>& table) { mTable = table; }

  /// Shows the player's root, and neither offer.
  void ShowPlayer() { ShowOnly(mPokerRootObj); }
  void ShowInvite() { ShowOnly(mInviteRootObj); }
  /// The sit-down offer, whose arrow says whether the balance covers the big blind.
  void ShowSitDown();
  /// Turns an invite into a sit-down offer, or back.
  void UpdateSitdownShow(bool isShowSitDown);

 private:
  /// Of the player's root and the two offers.
  void ShowOnly(const Ref<Node>& root);

  Ref<Node> mPokerRootObj;
  Ref<Node> mInviteRootObj;
  Ref<Node> mSitdownRootObj;
  Ref<Button> mInviteButton;
  Ref<Button> mSitdownButton;
  Ref<TableRoot> mTable;
};

}  // namespace quill
