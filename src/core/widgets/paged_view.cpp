/*
 * Moves a scroll view's content so that one page rests in the middle. `Init` collects the pages
 * and must run before any page can be found. A drag moves the content directly, `Release` in the
 * derived class may pick a new page through `TurnTo`, and `OnLateUpdate` then glides to `m_end`.
 * `m_drag` holds the glide back while the pointer is in charge.
 */
#include "core/widgets/paged_view.h"

#include <algorithm>
#include <cmath>

#include "engine/binder.h"
#include "engine/engine.h"
#include "engine/widgets/layout.h"

namespace quill {
namespace {

constexpr float kArrived = 1;
/// The share of the pointer's way that the content follows beyond its ends.
constexpr float kGiveBeyondEnds = 0.35f;

bool IsOnePointer(const PointerEvent& event) {
  return event.button == PointerButton::Primary && Controls::TouchCount() <= 1;
}

}  // namespace

void PagedView::Bind(Binder& binder) {
  ScrollView::Bind(binder);
  QUILL_BIND(binder, pageIndicator, pageDamp, autoInit);
}

void PagedView::OnBound() {
  ScrollView::OnBound();
  // The ends are where the first and the last page are centred, not the content's edges.
  mEnds = GetMovement();
  // Only after `mEnds` has kept the old setting; from here on `HeldBack` limits the drag.
  SetMovement(Movement::Unrestricted);
}

void PagedView::OnHidden() {
  ScrollView::OnHidden();
  m_drag = false;
}

void PagedView::OnAfterLayout() {
  if (autoInit) Init();
}

void PagedView::Init() {
  Content()->SetPivot(IsHorizontal() ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
  const Ref<LayoutGroup> layout = Content()->GetComponent<LayoutGroup>();
  // The layout has to be done now, because `RestPosition` reads the pages' places below.
  if (layout && layout->IsEnabled()) layout->LayoutNow();

  mPages = Content()->Children();
  // Indices count active children only, so showing or hiding a child calls for another `Init`.
  std::erase_if(mPages, [](const Ref<Node>& page) { return !page->IsActive(); });
  OrderPages(mPages);
  // Without pages `totalPage()` is -1; the outer `max` still gives 0, and `FindItemByIndex` then
  // finds nothing.
  m_currentPage = std::max(0, std::min(m_currentPage, totalPage()));
  if (const Ref<Node> page = FindItemByIndex(m_currentPage)) {
    m_end = RestPosition(*page);
    MoveTo(m_end);
  }
  if (!pageIndicator) return;
  pageIndicator->Link(this);
  pageIndicator->Build(totalPage() + 1);
  pageIndicator->ShowPage(m_currentPage);
}

Ref<Node> PagedView::FindItemByIndex(int index) const {
  return index >= 0 && index <= totalPage() ? mPages[index] : nullptr;
}

void PagedView::NextPage() {
  if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void PagedView::PrevPage() {
  if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

// The index must be one that `FindItemByIndex` finds. Page and goal are set before the signal, so
// listeners already see the new page.
void PagedView::TurnTo(int pageIndex, bool anim) {
  m_currentPage = pageIndex;
  m_end = RestPosition(*FindItemByIndex(pageIndex));
  _enableUpdate = anim;
  onPageChange();
  if (pageIndicator) pageIndicator->ShowPage(m_currentPage);
  if (!anim) MoveTo(m_end);
}

Vec2 PagedView::Position() const { return Content()->LocalPosition() - GetNode()->LocalRect().Center(); }

void PagedView::MoveTo(Vec2 position) {
  Content()->SetLocalPosition(position + GetNode()->LocalRect().Center());
  OnContentMoved();
}

float PagedView::AlongAxis(Vec2 screenDelta) const {
  return GetNode()->LocalToScreen().Inverse().Direction(screenDelta)[Axis()];
}

float PagedView::HeldBack(float position) const {
  if (mEnds == Movement::Unrestricted || mPages.empty() || !mPages.front() || !mPages.back()) return position;
  const float first = RestPosition(*mPages.front())[Axis()];
  const float last = RestPosition(*mPages.back())[Axis()];
  const float inside = std::clamp(position, std::min(first, last), std::max(first, last));
  // With the last page at rest at -600, an elastic view turns -700 into -635; a view that is
  // neither elastic nor unrestricted stops at -600.
  return Lerp(inside, position, mEnds == Movement::Elastic ? kGiveBeyondEnds : 0);
}

void PagedView::OnBeginDrag(const PointerEvent& event) {
  if (!IsOnePointer(event)) return;
  // `_enableUpdate` is set here too, so that a release which turns no page still glides back to
  // `m_end`.
  m_drag = _enableUpdate = true;
  m_contentPos = Position();
  m_dragTime = Time::Real();
  ScrollView::OnBeginDrag(event);
}

void PagedView::OnDrag(const PointerEvent& event) {
  if (!m_drag || !IsOnePointer(event)) return;
  ScrollView::OnDrag(event);
  Vec2 position = Position();
  position[Axis()] = HeldBack(position[Axis()]);
  MoveTo(position);
}

void PagedView::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  StopMovement();
  // A drag that `OnBeginDrag` refused, or that was already ended, must not choose a page.
  if (!std::exchange(m_drag, false)) return;
  Release(event, (Position() - m_contentPos)[Axis()], Time::Real() - m_dragTime);
}

void PagedView::OnLateUpdate() {
  if (m_drag || !_enableUpdate) return;
  // With a damp of 0.2, a way of 100 shrinks to 80, then 64. Such steps only approach the goal, so
  // the last unit is jumped.
  if (std::abs((Position() - m_end)[Axis()]) >= kArrived) return MoveTo(Lerp(Position(), m_end, pageDamp));
  // Cleared before the signal, so that a listener can start the next glide.
  _enableUpdate = false;
  MoveTo(m_end);
  onScrollOver();
}

}  // namespace quill
