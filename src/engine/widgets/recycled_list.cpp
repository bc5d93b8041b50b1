/*
 * Shows a long list with just enough row nodes to cover the view, moving and refilling them as it
 * scrolls. FitContent gives the content the length of all items, so the scroll view's limits are
 * right although few rows exist. ShowRows works out which items are in view and calls the fill
 * function for slots whose item has changed. Refresh forgets what the slots show, which makes each
 * visible row fill again.
 */
#include "engine/widgets/recycled_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/templates.h"

namespace quill {
namespace {

constexpr Vec2 kTopLeft{0, 1};

}  // namespace

QUILL_SCRIPT(RecycledList)

void RecycledList::Bind(Binder& binder) {
  ScrollView::Bind(binder);
  binder.Fields("spacing, columns, stretch", mSpacing, mColumns, mStretch);
}

void RecycledList::OnBound() {
  ScrollView::OnBound();
  // The pitch and the number of columns are divisors below, so neither may be zero. The base class
  // has already checked that there is a content to look in.
  if (!Pattern() || Pitch()[Axis()] <= 0 || mColumns < 1)
    throw std::runtime_error("a recycled list needs a row with a size in its content, and a column at least");
  Pattern()->SetActive(false);
  FitContent();
}

void RecycledList::SetItems(int count, Fill fill) {
  mCount = std::max(count, 0);
  mFill = std::move(fill);
  Refresh();
}

void RecycledList::Refresh() {
  FitContent();
  for (Slot& slot : mSlots) slot.index = kUnused;
  ShowRows();
}

void RecycledList::FitContent() {
  const int lines = (mCount + mColumns - 1) / mColumns;
  Vec2 size = GetNode()->Size();
  // No spacing follows the last line. An empty list would come out negative by one spacing, hence
  // the lower limit.
  size[Axis()] = std::max(static_cast<float>(lines) * Pitch()[Axis()] - mSpacing[Axis()], 0.0f);
  Node& content = *Content();
  content.SetAnchors(kTopLeft, kTopLeft);
  content.SetPivot(kTopLeft);
  content.SetSize(size);
  FitAcross(*Pattern());
  for (const Slot& slot : mSlots) FitAcross(*slot.row);
}

void RecycledList::FitAcross(Node& row) const {
  if (!mStretch || mColumns != 1) return;
  const int across = 1 - Axis();
  Vec2 size = row.Size();
  size[across] = Content()->Size()[across];
  row.SetSize(size);
}

void RecycledList::ShowRows() {
  const int axis = Axis();
  // Content pulled past its start has a negative offset, which would give negative indices.
  const float offset = std::clamp(Offset()[axis], 0.0f, MaxOffset()[axis]);
  const int first = static_cast<int>(offset / Pitch()[axis]) * mColumns;
  // The extra line covers rows cut at both edges: a view of 250 with a pitch of 100 shows four
  // rows at offset 90. Slots are added when needed and never removed.
  const auto lines = static_cast<int>(std::ceil(GetNode()->Size()[axis] / Pitch()[axis])) + 1;
  const int window = std::min(lines * mColumns, mCount);
  while (std::ssize(mSlots) < window) {
    // A clone is built from the template, so it starts at the template's size.
    mSlots.push_back({Clone(Pattern(), Content())});
    FitAcross(*mSlots.back().row);
  }

  // Item i always lands in slot i mod n, so a row that stays in view is never filled again.
  const auto slots = static_cast<int>(mSlots.size());
  for (int index = first; index < first + slots; ++index) {
    Slot& slot = mSlots[index % slots];
    const bool exists = index < mCount;
    slot.row->SetActive(exists);
    // Stores the new index and compares the old one in one step. Clearing it for a missing item
    // makes the row fill again when that item appears later.
    if (std::exchange(slot.index, exists ? index : kUnused) == index || !exists) continue;
    Place(*slot.row, index);
    mFill(Ref<Node>(slot.row), index);
  }
}

void RecycledList::Place(Node& row, int index) const {
  const int along = Axis();
  const int across = 1 - along;
  const Vec2 pitch = Pitch();
  const float spare =
      Content()->Size()[across] + mSpacing[across] - pitch[across] * static_cast<float>(mColumns);
  const auto line = index / mColumns;
  Vec2 corner;
  corner[along] = pitch[along] * static_cast<float>(line);
  // Centres the columns: three with a pitch of 110, 10 of it spacing, in a width of 330 leave 10
  // spare and start at 5, 115 and 225.
  corner[across] = pitch[across] * static_cast<float>(index % mColumns) + spare / 2;
  const Rect rect = row.LocalRect();
  row.SetLocalPosition({corner.x - rect.min.x, -corner.y - rect.max.y});
}

}  // namespace quill
