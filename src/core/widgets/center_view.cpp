/*
 * Drives the carousel on top of PagedView. OrderPages gives each item a number that lasts, because
 * OnContentMoved reorders the children by scale, after which a child's place says nothing of its
 * page. Release turns the end of a drag into an aim, NearestTo picks the page for it and TurnTo
 * goes there; CenterViewItem turns a tap into a selection or a GotoPage.
 */
#include "core/widgets/center_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/templates.h"
#include "engine/widgets/layout.h"

namespace quill {
namespace {

constexpr double kFlickTime = 0.4;
constexpr float kFlickReach = 2;
/// A slow drag whose last movement is no more than this has come to rest.
constexpr float kStill = 5;
/// The curve reaches zero this many item sizes from the middle.
constexpr float kCurveSpan = 4;

// An item without a mark sorts behind those already numbered.
int IndexOf(const Ref<Node>& item) {
  const Ref<CenterViewItem> mark = item->GetComponent<CenterViewItem>();
  return mark ? mark->index : std::numeric_limits<int>::max();
}

}  // namespace

QUILL_SCRIPT(CenterView)

void CenterView::Bind(Binder& binder) {
  PagedView::Bind(binder);
  QUILL_BIND(binder, maxScale, minScale, muliScale, clickItemToCenter);
}

/// The children lie in the order of their scales, so only those that are new are numbered by their place.
void CenterView::OrderPages(std::vector<Ref<Node>>& items) {
  // Scrolling changes the order of the children, and a layout left on would place them anew by it.
  if (const Ref<LayoutGroup> layout = Content()->GetComponent<LayoutGroup>()) layout->SetEnabled(false);
  std::ranges::stable_sort(items, {}, IndexOf);
  int index = 0;
  for (const Ref<Node>& item : items) {
    Ref<CenterViewItem> mark = item->GetComponent<CenterViewItem>();
    if (!mark) mark = item->AddComponent<CenterViewItem>();
    mark->index = index++;
    mark->clickToCenter = clickItemToCenter;
  }
  m_centerItem = FindItemByIndex(std::max(0, std::min(m_currentPage, totalPage())));
}

void CenterView::GotoPage(int pageIndex, bool anim) {
  if (pageIndex == m_currentPage) return;
  m_currentPage = pageIndex;
  const Ref<Node> item = FindItemByIndex(pageIndex);
  if (!item) return;
  m_centerItem = item;
  TurnTo(pageIndex, anim);
}

std::optional<int> CenterView::NearestTo(float position) const {
  std::optional<int> nearest;
  float shortest = std::numeric_limits<float>::infinity();
  for (int index = 0; index <= totalPage(); ++index) {
    if (!Pages()[index]) continue;
    const float distance = std::abs(RestPosition(*Pages()[index])[Axis()] - position);
    // At equal distance the lower index stays.
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = index;
  }
  return nearest;
}

// A quick drag carries further. For a drag of -120 whose last movement was -10, a release within
// 0.4 s aims at m_end - 260; a slower one that is still moving aims at m_end - 130, and one at
// rest aims at where the content stands.
void CenterView::Release(const PointerEvent& event, float moved, double seconds) {
  const float lastMove = AlongAxis(event.delta);
  float aim = Position()[Axis()];
  if (seconds < kFlickTime) {
    aim = m_end[Axis()] + kFlickReach * (lastMove + moved);
  } else if (std::abs(lastMove) > kStill) {
    aim = m_end[Axis()] + lastMove + moved;
  }
  const std::optional<int> index = NearestTo(aim);
  if (!index) return;
  m_centerItem = FindItemByIndex(*index);
  m_end = RestPosition(*m_centerItem);
  if (*index != m_currentPage || std::abs((m_end - Position())[Axis()]) > 1) TurnTo(*index, true);
}

// At the defaults a horizontal item in the middle gets sin(1), about 0.84, and one an item size
// away sin(0.75), about 0.68. minScale serves items beyond the view's length or without a size; it
// is no floor for the curve.
float CenterView::ScaleOf(const Node& item) const {
  const float distance = std::abs((item.LocalPosition() + Position())[Axis()]);
  const float size = item.Size()[Axis()];
  if (size <= 0 || distance > GetNode()->Size()[Axis()]) return minScale;
  const float divisor = IsHorizontal() ? muliScale : kCurveSpan;
  return std::abs(std::sin((kCurveSpan - distance / size) / divisor) * maxScale);
}

void CenterView::OnContentMoved() {
  std::vector<Ref<Node>> items = Content()->Children();
  for (const Ref<Node>& item : items) item->SetScale(ScaleOf(*item));
  // The larger are drawn over the smaller.
  std::ranges::stable_sort(items, {}, [](const Ref<Node>& item) { return item->Scale().x; });
  for (int place = 0; place < std::ssize(items); ++place) {
    // Filling from the bottom keeps the places already set, since each move takes an item from
    // further up.
    if (items[place]->SiblingIndex() != place) items[place]->SetSiblingIndex(place);
  }
}

void CenterViewItem::OnPointerClick(const PointerEvent& event) {
  const Ref<CenterView> view = GetNode()->GetComponentInParent<CenterView>();
  if (!view || event.button != PointerButton::Primary || Controls::TouchCount() > 1) return;
  if (view->CenterItem() == GetNode()) {
    view->onSelect();
  } else if (clickToCenter) {
    view->GotoPage(index, true);
  }
}

}  // namespace quill
