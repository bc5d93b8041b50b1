/*
 * Moves the machine's parts to the places that the chosen layout's empty nodes mark out. A change
 * comes from the button or from the phone's tilt, and both end in UIPositionChange. That method
 * finishes the running tweens, starts new ones for each part and for the lower half of the pay
 * table, and then tells the listeners. On a desktop it also turns the window, and the turn is
 * undone when the component is destroyed.
 */
#include "tables/sevenpoker/game6_position_change.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/templates.h"
#include "platform/window.h"

namespace quill {
namespace {

/// In g, along one of the screen's axes.
constexpr float kTiltThreshold = 0.8f;

constexpr std::string_view kPayTable = "Mid/BetAndJackpotText/JackpotText";
constexpr Vec2 kFirstPayRow{-156, 95};
constexpr int kRowsPerColumn = 5;

// `group` and `anchor` are child indexes in both layout nodes. The children there must keep this
// order, or parts go to each other's places.
struct Part {
  std::string_view path;
  int group;
  int anchor;
};

constexpr Part kParts[] = {
    {"Top", 0, 0},
    {"Top/Broadcast/Icon", 0, 1},
    {"Mid/BetAndJackpotText/BetText", 1, 0},
    {kPayTable, 1, 1},
    {"Mid/Center", 1, 2},
    {"Down/DoubleButton", 2, 0},
    {"Down/CoinButton", 2, 1},
    {"Down/DownBar/DownBg", 2, 2},
    {"Down/DownBar/RoomIdText", 2, 3},
    {"Down/DownBar/PlayerNameText", 2, 4},
    {"Down/DownBar/CashText", 2, 5},
    {"Down/DownBar/RoomUniqueIdText", 2, 6},
    {"Down/GameButton", 2, 7},
};

}  // namespace

QUILL_SCRIPT(UIGame6PositionChange)

void UIGame6PositionChange::Bind(Binder& binder) {
  QUILL_BIND(binder, mChangeButton, mHorizontalTf, mVerticalTf);
}

void UIGame6PositionChange::OnShown() {
  mChangeButton->onClick.Set(this, &UIGame6PositionChange::HandleChangeButtonClick);
  StopTween();
}

void UIGame6PositionChange::OnDestroyed() { TurnDesktopWindow(false); }

void UIGame6PositionChange::HandleChangeButtonClick() {
  UIPositionChange(IsPortrait() ? enPositionType::HorizontalScreen : enPositionType::VerticalScreen);
}

// The tilt is checked in every frame, so a call for the layout that already stands must end here,
// or the tweens would restart all the time. The old tweens are completed before the new ones
// start, so each move begins at a finished layout. The type is set before the layout is picked,
// because IsPortrait reads it.
void UIGame6PositionChange::UIPositionChange(enPositionType positionType) {
  if (positionType == curPositionType) return;
  StopTween();
  curPositionType = positionType;
  const Ref<Node>& layout = IsPortrait() ? mVerticalTf : mHorizontalTf;
  for (const Part& part : kParts) DoPositionChange(part.path, layout->Child(part.group)->Child(part.anchor));
  ResetJackpotTextColumn();
  onWhirlEvent();
  TurnDesktopWindow(IsPortrait());
}

// With both axes below the threshold, as on a phone lying flat, the layout stays as it is.
void UIGame6PositionChange::FollowTilt(const Device& device) {
  if (!device.isPhone) return;
  if (std::abs(device.acceleration.y) >= kTiltThreshold)
    return UIPositionChange(enPositionType::HorizontalScreen);
  if (std::abs(device.acceleration.x) >= kTiltThreshold) UIPositionChange(enPositionType::VerticalScreen);
}

void UIGame6PositionChange::TurnDesktopWindow(bool upright) {
  // A phone is held the other way; a desktop window takes the other shape to stand the layout upright.
  if (upright == mWindowTurned || GetPlatform().device.isPhone) return;
  mWindowTurned = upright;
  GetPlatform().window->TurnPresentation(upright);
}

void UIGame6PositionChange::DoPositionChange(std::string_view pathStr, const Ref<Node>& anchor) {
  const Ref<Node> part = GetNode()->Find(pathStr);
  // A part that the scene lacks is skipped, and the others still move.
  if (!part) return;
  tweenerLst.push_back(Animate().Move(part, anchor->WorldPosition(), TIME_TWEEN));
  tweenerLst.push_back(Animate().Rotate(part, anchor->WorldAngle(), TIME_TWEEN));
  // Size and scale change at once; only the position and the angle glide.
  part->SetSize(anchor->Size());
  part->SetScale(anchor->Scale());
}

// Children 5 to 9 move, while 0 to 4 stay. With rows of 300 by 40, child 5 goes to (144, 95) in
// landscape and to (-156, -105) in portrait, and each next one stands 40 lower.
void UIGame6PositionChange::ResetJackpotTextColumn() {
  const Ref<Node> table = GetNode()->Find(kPayTable);
  const Vec2 row = table->Child(0)->Size();
  // The lower five rows stand beside the upper five, or in portrait below them.
  const Vec2 first = kFirstPayRow + (IsPortrait() ? Vec2{0, -kRowsPerColumn * row.y} : Vec2{row.x, 0});
  for (int i = 0; i < kRowsPerColumn; ++i) {
    const Vec2 target = first - Vec2{0, row.y * static_cast<float>(i)};
    tweenerLst.push_back(Animate().LocalMove(table->Child(kRowsPerColumn + i), target, TIME_TWEEN));
  }
}

// The list is emptied before the tweens are completed, so a tween added meanwhile goes into the
// new list and does not disturb this loop.
void UIGame6PositionChange::StopTween() {
  for (const Tween& tween : std::exchange(tweenerLst, {})) tween.Complete();
}

}  // namespace quill
