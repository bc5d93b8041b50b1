/*
 * Moves the cover of a domino with the pointer. StartDrag allows dragging, OnDrag turns the
 * pointer's way into a smaller displacement, OnFixedUpdate brings the cover back after release,
 * and StopDrag puts it aside and ends both. Cover, hand and thumb move by one shared displacement
 * from their starts.
 */
#include "tables/domino/drag_card.h"

#include <cmath>

#include "engine/ui.h"
#include "tables/domino/domino_sound.h"

namespace quill::Game5 {
namespace {

constexpr float kReach = 65;
/// Beyond this corner, up and to the left, the hand can go no further.
constexpr Vec2 kStuckCorner{-10, 15};
constexpr float kAtRest = 0.1f;

Vec2 Damped(Vec2 way, float modulus) {
  const float length = std::hypot(way.x, way.y);
  // Without this a drag that has not moved would divide by zero.
  if (length == 0) return {};
  // The pull grows with the square root: at a modulus of 20, 80 units move the cover 40 and 180
  // move it 60. Straight down it takes about 211 to reach 65.
  const Vec2 damped = way * (std::sqrt(length * modulus) / length);
  return {std::clamp(damped.x, -kReach, kReach), std::clamp(damped.y, -kReach, kReach)};
}

}  // namespace

QUILL_SCRIPT(UIGame5DragCard)

void UIGame5DragCard::Bind(Binder& binder) {
  QUILL_BIND(binder, mHandGo, mThumbGo, mHandStartTf, mThumbStartTf, mBackSpeed, mMoveModulus, mDragStartPtn,
             mDragBackPtn, mHandBackPtn, mThumbBackPtn);
}

void UIGame5DragCard::ThisClick() {
  // A copy, as the handler may remove itself.
  if (const auto onClick = mOnClick; onClick && !mIsDragNow) onClick();
}

void UIGame5DragCard::Cover() {
  mIsDragCard = mIsDragBack = mIsDragNow = false;
  Displace({});
}

void UIGame5DragCard::StartDrag() {
  Displace({});
  mIsDragCard = true;
  PlayClip(DOMINO_PEEP_CARD);
}

void UIGame5DragCard::StopDrag() {
  // With the flags cleared, later moves of the same drag are ignored and its release does not
  // spring the cover back.
  mIsDragCard = mIsDragBack = mIsDragNow = false;
  GetNode()->SetAnchoredPosition(mDragBackPtn);
  mHandGo->SetAnchoredPosition(mHandBackPtn);
  mThumbGo->SetAnchoredPosition(mThumbBackPtn);
}

Vec2 UIGame5DragCard::PointOf(const PointerEvent& event) const {
  // Measured in the parent, because the cover's own space moves along with the drag.
  return GetNode()->Parent()->ScreenToLocal(event.position);
}

void UIGame5DragCard::OnBeginDrag(const PointerEvent& event) {
  moveOffset = {};
  mIsDragNow = true;
  mMoucePtn = PointOf(event);
}

void UIGame5DragCard::OnDrag(const PointerEvent& event) {
  // The drag has still set mIsDragNow, so a tap is not reported during it even while the cover is
  // fixed.
  if (!mIsDragCard) return;
  mIsDragBack = false;
  const Vec2 way = PointOf(event) - mMoucePtn;
  const Vec2 place = GetNode()->AnchoredPosition();
  const bool isTurningBack = way.x > moveOffset.x && way.y < moveOffset.y;
  if (!isTurningBack && place.x < kStuckCorner.x && place.y > kStuckCorner.y) {
    // The anchor moves along with the blocked pointer and keeps the way at moveOffset. Turning
    // back then moves the cover at once, with no lost distance to make up first.
    mMoucePtn = PointOf(event) - moveOffset;
    return;
  }
  moveOffset = way;
  Displace(Damped(way, mMoveModulus));
  // Left, right and down can put the cover aside; up cannot.
  if (std::abs(mDisplacement.x) >= kReach || mDisplacement.y <= -kReach) StopDrag();
}

void UIGame5DragCard::OnEndDrag(const PointerEvent& /*event*/) {
  mIsDragBack = mIsDragCard;
  mIsDragNow = false;
}

void UIGame5DragCard::OnFixedUpdate() {
  if (!mIsDragBack) return;
  mIsDragBack = std::hypot(mDisplacement.x, mDisplacement.y) > kAtRest;
  const float kept = 1 - mBackSpeed * static_cast<float>(Engine::kFixedStep);
  // Each step keeps a fixed share of the displacement, so the return slows down near its end.
  // Within 0.1 of the start the cover is set exactly on it and the steps stop.
  Displace(mIsDragBack ? mDisplacement * kept : Vec2{});
}

void UIGame5DragCard::Displace(Vec2 by) {
  mDisplacement = by;
  GetNode()->SetAnchoredPosition(mDragStartPtn + by);
  mHandGo->SetAnchoredPosition(mHandStartTf->AnchoredPosition() + by);
  mThumbGo->SetAnchoredPosition(mThumbStartTf->AnchoredPosition() + by);
}

}  // namespace quill::Game5
