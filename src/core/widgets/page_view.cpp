/*
 * Turns at most one page per drag, judged at release by the speed and length of the swipe. The
 * base class moves the content; this class adds when a drag may go on and which neighbour it leads
 * to.
 */
#include "core/widgets/page_view.h"

#include <cmath>

#include "engine/templates.h"

namespace quill {
namespace {

constexpr float kFlickDistance = 50;
constexpr double kFlickTime = 0.2;

}  // namespace

QUILL_SCRIPT(PageView)

void PageView::Bind(Binder& binder) {
  PagedView::Bind(binder);
  QUILL_BIND(binder, dragEnableOutSide);
}

void PageView::GotoPage(int pageIndex, bool anim) {
  m_drag = false;
  if (pageIndex != m_currentPage && FindItemByIndex(pageIndex)) TurnTo(pageIndex, anim);
}

void PageView::OnBeginDrag(const PointerEvent& event) {
  m_isIn = true;
  m_dragEventData = event;
  PagedView::OnBeginDrag(event);
}

void PageView::OnDrag(const PointerEvent& event) {
  if (!dragEnableOutSide && !m_isIn) return;
  m_dragEventData = event;
  PagedView::OnDrag(event);
}

void PageView::OnFocusChanged(bool focused) {
  if (focused) return;
  m_isIn = false;
  // Losing focus ends the drag with the last event seen. A later `OnEndDrag` finds `m_drag`
  // cleared and releases nothing.
  if (m_drag) OnEndDrag(m_dragEventData);
}

void PageView::Release(const PointerEvent& event, float moved, double seconds) {
  const float swipe = AlongAxis(event.position - event.pressPosition);
  const bool isFlick = std::abs(swipe) > kFlickDistance && seconds < kFlickTime;
  // In a view 600 wide, a slow drag must move the content by more than 300 to turn the page.
  if (!isFlick && std::abs(moved) <= GetNode()->Size()[Axis()] / 2) return;
  // Later pages lie to the right, or below.
  const bool isRightOrUp = (isFlick ? swipe : moved) > 0;
  if (isRightOrUp == IsHorizontal()) {
    PrevPage();
  } else {
    NextPage();
  }
}

}  // namespace quill
