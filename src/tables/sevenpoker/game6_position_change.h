#pragma once

#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "platform/device.h"

namespace quill {

/// Moves the machine's parts between its landscape layout and its portrait one, which lies on its side in the
/// same screen; a desktop window turns its presentation to show it upright. It is part of the machine's
/// scene, and ends with it.
class UIGame6PositionChange : public QuillMonoSingleton<UIGame6PositionChange> {
 public:
  enum class enPositionType { HorizontalScreen, VerticalScreen };
  static constexpr float TIME_TWEEN = 0.5f;

  /// The layout has changed; the parts are on their way.
  Signal<> onWhirlEvent;

  void UIPositionChange(enPositionType positionType);
  bool IsPortrait() const { return curPositionType == enPositionType::VerticalScreen; }
  /// On a phone, the layout of the way the phone is tilted; landscape where both axes tilt.
  void FollowTilt(const Device& device);

  void Bind(Binder& binder) override;

 private:
  void OnShown() override;
  void OnDestroyed() override;
  void TurnDesktopWindow(bool upright);
  void HandleChangeButtonClick();
  void DoPositionChange(std::string_view pathStr, const Ref<Node>& anchor);
  void ResetJackpotTextColumn();
  void StopTween();

  Ref<Button> mChangeButton;
  /// Each has a top, a middle and a bottom group of empty nodes, which stand where the parts go.
  Ref<Node> mHorizontalTf;
  Ref<Node> mVerticalTf;
  std::vector<Tween> tweenerLst;
  enPositionType curPositionType = enPositionType::HorizontalScreen;
  bool mWindowTurned = false;
};

}  // namespace quill
