#pragma once

#include "core/widgets/paged_view.h"

namespace quill {

/// Pages side by side, of which a swipe turns one.
class PageView : public PagedView, public HoverHandler {
 public:
  /// Nothing happens when there is no such page.
  void GotoPage(int pageIndex, bool anim) override;

  void Bind(Binder& binder) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& /*event*/) override { m_isIn = false; }

  /// Whether a drag goes on when the pointer leaves the view.
  bool dragEnableOutSide = true;

 private:
  void Release(const PointerEvent& event, float moved, double seconds) override;
  void OnFocusChanged(bool focused) override;

  PointerEvent m_dragEventData;
  bool m_isIn = false;
};

}  // namespace quill
