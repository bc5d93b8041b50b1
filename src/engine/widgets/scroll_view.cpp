/*
 * Scrolls a content node inside a view by dragging, wheel, momentum or direct calls. The content's
 * own position is the scroll state: Offset reads it from the rectangles and SetOffset moves the
 * node, so changes made elsewhere are noticed too. Dragging moves the content at once, while the
 * wheel leaves a debt and a released drag a velocity, which OnLateUpdate works off each frame
 * through Coast. It then records the frame's offset and limits, which the next frame compares
 * with, and reports what changed.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/templates.h"
#include "engine/widgets/layout.h"

namespace quill {
namespace {

// Distances are design units, and rates are per second.
constexpr float kTolerance = 0.125f;  // the rounding error of a position far down a long list
constexpr float kArrived = 0.5f;
constexpr float kRestSpeed = 12;
constexpr float kFriction = 2.6f;
constexpr float kSpringRate = 15;
constexpr float kStretchResistance = 0.55f;
constexpr float kVelocityRate = 25;
constexpr float kWheelNotch = 90;
constexpr float kWheelRate = 22;

constexpr float kIndicatorThickness = 4;
constexpr float kIndicatorMargin = 3;
constexpr float kIndicatorMinLength = 32;
constexpr Color kIndicatorColor = kWhite.WithAlpha(0.25f);

/// An offset grows to the right and downwards; a position does so to the right and upwards.
constexpr Vec2 FlipY(Vec2 v) { return {v.x, -v.y}; }

/// The share of the way that an exponential approach at `rate` covers in `seconds`.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

Rect RectInParent(const Node& node) { return node.LocalToParent().Bounds(node.LocalRect()); }

}  // namespace

QUILL_SCRIPT(ScrollView)

void ScrollView::Bind(Binder& binder) {
  binder.Fields("inertia, indicator", mInertia, mHasIndicator);
  binder.Choice("movement", mMovement,
                {{"elastic", Movement::Elastic},
                 {"clamped", Movement::Clamped},
                 {"unrestricted", Movement::Unrestricted}});
  std::pair axes{mHorizontal, mVertical};
  binder.Choice("direction", axes,
                {{"horizontal", {true, false}}, {"vertical", {false, true}}, {"both", {true, true}}});
  std::tie(mHorizontal, mVertical) = axes;
}

void ScrollView::OnBound() {
  if (!Content()) throw std::runtime_error("a scroll view needs a child as its content");
}

// Otherwise the view would still count as dragged, or coast on, when it is shown again.
void ScrollView::OnHidden() {
  mDragging = false;
  StopMovement();
}

Vec2 ScrollView::Offset() const {
  const Rect view = GetNode()->LocalRect();
  const Rect content = RectInParent(*Content());
  // Zero when the top left corners meet. Content whose top is 300 above the view's top has a
  // vertical offset of 300.
  return {view.min.x - content.min.x, content.max.y - view.max.y};
}

Vec2 ScrollView::MaxOffset() const {
  const Vec2 excess = Content()->Size() * Content()->Scale() - GetNode()->Size();
  return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

void ScrollView::SetOffset(Vec2 offset) {
  // Going from offset 20 to 50 vertically moves the content up by 30. Without a change the node is
  // not touched.
  const Vec2 shift = FlipY(Offset() - offset);
  if (shift != Vec2{}) Content()->SetAnchoredPosition(Content()->AnchoredPosition() + shift);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 offset = Offset();
  const Vec2 max = MaxOffset();
  const auto share = [&](int axis) {
    // Near either end the share snaps to exactly 0 or 1, so rounding does not show as movement.
    // Content that fits the view reports 0 across and 1 down, where 1 is the top.
    if (offset[axis] < kTolerance || max[axis] < kTolerance) return 0.0f;
    return offset[axis] > max[axis] - kTolerance ? 1 : offset[axis] / max[axis];
  };
  return {share(0), 1 - share(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) { Jump(position, mHorizontal, mVertical); }
void ScrollView::SetHorizontalPosition(float position) { Jump({position, 1}, true, false); }
void ScrollView::SetVerticalPosition(float position) { Jump({0, position}, false, true); }

void ScrollView::Jump(Vec2 position, bool horizontally, bool vertically) {
  // A layout that is still waiting would leave the content at its old size, and the position would
  // be turned into an offset with the wrong limits.
  if (const auto layout = Content()->GetComponent<LayoutGroup>(); layout && layout->IsEnabled())
    layout->LayoutNow();
  const auto share = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0; };
  const Vec2 max = MaxOffset();
  Vec2 offset = Offset();
  // Where the content would be without its stretch. An echo that asks for about this place is
  // ignored while the view moves.
  const Vec2 confined{Confine(0, offset.x), Confine(1, offset.y)};
  if (horizontally) offset.x = share(position.x) * max.x;
  if (vertically) offset.y = (1 - share(position.y)) * max.y;
  // Two views that mirror each other echo every position, which must not brake the one that moves.
  if (IsMoving() && (offset - confined).Length() < kArrived) return;
  StopMovement();
  if ((offset - Offset()).Length() > kTolerance) SetOffset(offset);
  // Brought up to date here, or the next OnLateUpdate could take a view that has just left its end
  // back to it.
  mAtEnd = {RestsAtEnd(0), RestsAtEnd(1)};
  Report();
}

bool ScrollView::RestsAtEnd(int axis) const {
  const float max = MaxOffset()[axis];
  // Content that fits the view is never at its end, so it is not drawn to the bottom when it first
  // outgrows the view.
  return Scrolls(axis) && max > kTolerance && Offset()[axis] > max - kTolerance;
}

bool ScrollView::IsMoving() const { return mDragging || mVelocity != Vec2{} || mWheelDebt != Vec2{}; }

void ScrollView::StopMovement() {
  mVelocity = {};
  mWheelDebt = {};
}

Vec2 ScrollView::PointerOffset(Vec2 screenPoint) const {
  return FlipY(GetNode()->ScreenToLocal(screenPoint));
}

void ScrollView::OnMayDrag(const PointerEvent& event) {
  if (event.button == PointerButton::Primary) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (event.button != PointerButton::Primary) return;
  StopMovement();
  mDragging = true;
  mFrameOffset = Offset();
  // The point of the content that was under the pointer at the press; dragging keeps it there.
  // With offset 100 and a press at 40 the grip is 140, so a pointer at 10 wants offset 130. Using
  // the press position makes up for the way moved before the drag began.
  mGrip = mFrameOffset + PointerOffset(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!mDragging) return;
  const Vec2 wanted = mGrip - PointerOffset(event.position);
  Vec2 offset = Offset();
  for (int axis : {0, 1}) {
    // Worked out from the fixed grip and not from the last offset, so the resistance does not add
    // up over events and pulling back retraces the same way.
    if (Scrolls(axis)) offset[axis] = Restrain(axis, wanted[axis]);
  }
  SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  mDragging = false;
  // With inertia, the velocity that OnLateUpdate measured during the drag stays and carries the
  // content on.
  if (!mInertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (mDragging) return;
  // An ordinary wheel also moves a view that only scrolls sideways.
  const Vec2 notches{mVertical ? event.wheel.x : event.wheel.x - event.wheel.y, -event.wheel.y};
  const Vec2 offset = Offset();
  mVelocity = {};
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // The debt is the way still to go, so quick notches add up. At offset 100 with a debt of 30,
    // one notch aims at 220; if the limit is 200, the debt becomes 100.
    const float target = offset[axis] + mWheelDebt[axis] + notches[axis] * kWheelNotch;
    mWheelDebt[axis] = Confine(axis, target) - offset[axis];
  }
}

float ScrollView::Confine(int axis, float offset) const {
  if (mMovement == Movement::Unrestricted || !Scrolls(axis)) return offset;
  return std::clamp(offset, 0.0f, MaxOffset()[axis]);
}

float ScrollView::Restrain(int axis, float offset) const {
  const float end = Confine(axis, offset);
  const float view = GetNode()->Size()[axis];
  if (mMovement != Movement::Elastic || view <= 0) return end;
  // The further the pull, the less the content follows, and never by more than the view's length.
  const float pull = (offset - end) * kStretchResistance;
  // In a view of 110, pulling 200 past the end gives a pull of 110, halved to 55 by the division.
  // However far the pull, the result stays below 110.
  return end + pull / (1 + std::abs(pull) / view);
}

// Returns the offset for the next frame and updates the axis's velocity or debt. A wheel debt goes
// first, then free movement within the limits, then the way back from beyond them.
float ScrollView::Coast(int axis, float offset, float seconds) {
  float& velocity = mVelocity[axis];
  float& debt = mWheelDebt[axis];
  if (debt != 0) {
    // The last half unit is taken in one step, since an exponential approach would never finish.
    // At 60 frames a second, about 31 percent of the debt goes in each frame.
    const float step = std::abs(debt) < kArrived ? debt : debt * Approach(kWheelRate, seconds);
    debt -= step;
    return Confine(axis, offset + step);
  }

  const float end = Confine(axis, offset);
  const float excess = offset - end;
  if (std::abs(excess) <= kTolerance) {
    velocity *= 1 - Approach(kFriction, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    const float next = offset + velocity * seconds;
    // Elastic content may run past the end, where the spring takes over in a later frame; clamped
    // content stops there. Content at rest is returned as it is, so a rounding error within the
    // tolerance does not nudge it.
    if (mMovement == Movement::Elastic || Confine(axis, next) == next || velocity == 0) return next;
    velocity = 0;
    return Confine(axis, next);
  }

  // A critically damped spring pulls the content back; after the content has shrunk it jumps.
  const float decay = std::exp(-kSpringRate * seconds);
  // The exact solution for a critically damped spring, so the path does not depend on the frame
  // rate. From rest at 100 past the end, 1/15 second gives a drift of 100 and leaves 200 / e,
  // about 74.
  const float drift = (velocity + kSpringRate * excess) * seconds;
  const float left = (excess + drift) * decay;
  velocity = (velocity - kSpringRate * drift) * decay;
  // A change of sign means the end was crossed within this step, which counts as arrived so that
  // the content does not swing to the other side.
  const bool arrived = left * excess < 0 || (std::abs(left) < kArrived && std::abs(velocity) < kRestSpeed);
  if (!arrived && mMovement == Movement::Elastic && MaxOffset()[axis] >= mFrameMaxOffset[axis])
    return end + left;
  velocity = 0;
  return end;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::Delta();
  Vec2 offset = Offset();
  // A log that is added to, or a long text that is laid out from its top, keeps its end in view.
  if (!IsMoving()) {
    // The flags are from the previous frame, before the content grew. Taking the larger value only
    // ever moves towards the end, and a view that is being moved is left alone.
    if (mAtEnd.first) offset.x = std::max(offset.x, MaxOffset().x);
    if (mAtEnd.second) offset.y = std::max(offset.y, MaxOffset().y);
  }
  if (!mDragging) {
    for (int axis : {0, 1}) {
      if (Scrolls(axis)) offset[axis] = Coast(axis, offset[axis], seconds);
    }
    SetOffset(offset);
  } else if (seconds > 0) {
    // Follows the drag's speed with some smoothing, so one uneven frame does not decide the
    // momentum: at 60 frames a second about 34 percent of the new speed enters. A frame without
    // duration is skipped, as it would divide by zero.
    mVelocity = Lerp(mVelocity, (offset - mFrameOffset) / seconds, Approach(kVelocityRate, seconds));
  }
  mFrameOffset = offset;
  // Set after Coast, which needs the previous frame's limit to see that the content has shrunk,
  // and before ShowIndicator, which reads both recorded values.
  mFrameMaxOffset = MaxOffset();
  mAtEnd = {RestsAtEnd(0), RestsAtEnd(1)};
  ShowIndicator();
  Report();
}

void ScrollView::Report() {
  if (const Vec2 offset = Offset(); offset != mReportedOffset) {
    // Stored before the call, so that a handler that sets the position again does not get the same
    // change reported once more. The position below is read after OnScrolled, which may have
    // changed the content.
    mReportedOffset = offset;
    OnScrolled();
  }
  if (const Vec2 position = NormalizedPosition(); position != mReportedPosition) {
    mReportedPosition = position;
    onValueChanged(position);
  }
}

void ScrollView::ShowIndicator() {
  const int axis = mVertical ? 1 : 0;
  const float max = mFrameMaxOffset[axis];
  const bool wanted = mHasIndicator && max > kArrived;
  // Created when first needed, and from then on only switched on and off.
  if (wanted && !mIndicator) {
    mIndicator = Node::Create("ScrollIndicator", GetNode());
    mIndicator->AddComponent<Image>()->SetShape(
        {.top = kIndicatorColor, .bottom = kIndicatorColor, .radius = kIndicatorThickness / 2});
  }
  if (mIndicator) mIndicator->SetActive(wanted);
  if (!wanted) return;

  // It runs along the right or the bottom edge.
  const Vec2 view = GetNode()->Size();
  const float way = view[axis] - 2 * kIndicatorMargin;
  Vec2 size{kIndicatorThickness, kIndicatorThickness};
  // The bar's share of the way is the view's share of the content. A view of 306 with 306 more to
  // scroll has a way of 300 and a bar of 150; very long content stops at the minimum length.
  size[axis] = std::max(way * view[axis] / (view[axis] + max), kIndicatorMinLength);
  Vec2 corner = view - size - Vec2{kIndicatorMargin, kIndicatorMargin};
  corner[axis] = kIndicatorMargin + (way - size[axis]) * std::clamp(mFrameOffset[axis] / max, 0.0f, 1.0f);
  mIndicator->SetSize(size);
  // Turns the top left corner into the distance between the centres of bar and view. In a view of
  // 306, a bar of 150 at 153 is centred at 228, 75 from the middle.
  mIndicator->SetAnchoredPosition(FlipY(corner + (size - view) / 2));
}

}  // namespace quill
