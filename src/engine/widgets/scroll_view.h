#pragma once

#include "engine/pointer.h"
#include "engine/signal.h"

namespace quill {

/// A window onto a larger child, moved by drag and wheel. Its own node is the view area. Code may move or
/// resize the content at any time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  /// What happens at the content's ends.
  enum class Movement { Elastic, Clamped, Unrestricted };

  /// The normalised position changed.
  Signal<Vec2> onValueChanged;

  Ref<Node> Content() const { return GetNode()->Child(0); }
  bool IsHorizontal() const { return mHorizontal; }
  bool IsVertical() const { return mVertical; }
  Movement GetMovement() const { return mMovement; }
  void SetMovement(Movement movement) { mMovement = movement; }

  /// x is 0 at the left end and 1 at the right; y is 1 at the top and 0 at the bottom. Content that fits
  /// reads as left and top.
  Vec2 NormalizedPosition() const;
  /// The setters first bring the content's layout up to date, and stop any movement.
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float position);
  void SetVerticalPosition(float position);
  void ScrollToStart() { SetNormalizedPosition({0, 1}); }
  void StopMovement();

  void Bind(Binder& binder) override;
  void OnMayDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnBound() override;
  void OnHidden() override;
  /// Inertia, the spring at the ends, the indicator and the change event. A subclass that moves the content
  /// by itself overrides this, and calls it only while dragging.
  void OnLateUpdate() override;

  /// How far the content's top left corner lies left of and above the view's.
  Vec2 Offset() const;
  /// The offset at the right and bottom ends.
  Vec2 MaxOffset() const;
  /// Called when the offset has changed, before `onValueChanged`.
  virtual void OnScrolled() {}

 private:
  bool Scrolls(int axis) const { return axis == 0 ? mHorizontal : mVertical; }
  bool IsMoving() const;
  float Confine(int axis, float offset) const;
  Vec2 PointerOffset(Vec2 screenPoint) const;
  void SetOffset(Vec2 offset);
  void Jump(Vec2 position, bool horizontally, bool vertically);
  float Restrain(int axis, float offset) const;
  float Coast(int axis, float offset, float seconds);
  void Report();
  void ShowIndicator();
  /// Whether it rests at the end of `axis`, where it stays while its content grows.
  bool RestsAtEnd(int axis) const;

  Ref<Node> mIndicator;
  Movement mMovement = Movement::Elastic;
  Vec2 mVelocity;
  Vec2 mWheelDebt;  ///< what the wheel has asked for and the content has yet to travel
  Vec2 mGrip;       ///< the point of the content that a drag holds
  Vec2 mFrameOffset;
  Vec2 mFrameMaxOffset;
  Vec2 mReportedOffset;
  Vec2 mReportedPosition{0, 1};
  std::pair<bool, bool> mAtEnd;  ///< by axis, as it was when last set or moved
  bool mHorizontal = false;
  bool mVertical = true;
  bool mInertia = true;
  bool mHasIndicator = true;
  bool mDragging = false;
};

}  // namespace quill
