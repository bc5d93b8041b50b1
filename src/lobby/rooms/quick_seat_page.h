#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/widgets/button.h"

namespace quill {

/// Asks for a seat at any table of the chosen stakes, size and speed, and offers only what the server lists.
/// The choices carry over to the next opening, for either game.
class UIQuickSeatPage : public Component {
 public:
  void OpenQuickSeatPage(const std::string& gameId);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnTableLimitClick(int iBtnIndex);
  void OnPlayerLimitClick(int iBtnIndex);
  void OnSpeedLimitClick(int iBtnIndex);
  void HandleSearchEvent();
  /// Shows the sizes and speeds on offer, and moves a choice that is not among them.
  void SetLimitSpeedAndPlayerActive();
  void MarkChoices();

  Ref<Button> mSearchBtn;
  Ref<Button> mCloseButton;
  std::vector<Ref<Button>> mTableLimitTapBar;
  std::vector<Ref<Button>> mPlayerLimitTapBar;
  std::vector<Ref<Button>> mSpeedLimitTapBar;
  Ref<Node> mEmptyState;

  std::string mGameId;
  /// On the real-time clock.
  std::optional<double> mNextShowSearchButtonTime;
};

}  // namespace quill
