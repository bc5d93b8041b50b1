#pragma once

#include <functional>

#include "engine/pointer.h"

namespace quill::Game5 {

/// The cover of the fourth domino, held by a hand. It gives way to a drag reluctantly, springs back when it
/// is let go, and is put aside once it has been pulled far enough.
class UIGame5DragCard : public Component, public PressHandler, public DragHandler {
 public:
  /// Taps go to `onClick` until `RemoveAllClick`.
  void StartClick(std::function<void()> onClick) { mOnClick = std::move(onClick); }
  void RemoveAllClick() { mOnClick = nullptr; }
  void ThisClick();
  /// Back over the domino, where it cannot be dragged yet.
  void Cover();
  void StartDrag();
  /// Puts it aside.
  void StopDrag();

  void Bind(Binder& binder) override;
  void OnPointerClick(const PointerEvent& /*event*/) override { ThisClick(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnFixedUpdate() override;
  /// Moves cover, hand and thumb by so much from their start.
  void Displace(Vec2 by);
  Vec2 PointOf(const PointerEvent& event) const;

  Ref<Node> mHandGo;
  Ref<Node> mThumbGo;
  Ref<Node> mHandStartTf;
  Ref<Node> mThumbStartTf;
  float mBackSpeed = 10;
  float mMoveModulus = 20;
  Vec2 mDragStartPtn{0, 5};
  Vec2 mDragBackPtn{220, 5};
  Vec2 mHandBackPtn{197, -200};
  Vec2 mThumbBackPtn{197, -200};

  std::function<void()> mOnClick;
  bool mIsDragCard = false;
  bool mIsDragBack = false;
  bool mIsDragNow = false;
  Vec2 mMoucePtn;   ///< where the drag is anchored
  Vec2 moveOffset;  ///< the pointer's way from there, at the last move that counted
  Vec2 mDisplacement;
};

}  // namespace quill::Game5
