/*
 * Sizes and positions a node's active children as a row, a column or a grid. OnLayout collects the
 * children and hands them to Arrange, which measures them, lets FitTo resize the node where the
 * template asks for it, and then places them one by one. Fitting has to come before placing,
 * because Room and Place read the node's current size. While Arrange runs, mArranging keeps the
 * changes it causes from requesting another layout. Axis 0 is x and axis 1 is y, and corners count
 * right and down from the padded top left.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(RowLayout)
QUILL_SCRIPT(ColumnLayout)
QUILL_SCRIPT(GridLayout)

void LayoutGroup::Bind(Binder& binder) {
  binder.Field("padding", mPadding);
  binder.Choice("fit", mFit,
                {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}});
  binder.Choice("justify", mJustify,
                {{"start", Align::Start}, {"center", Align::Center}, {"end", Align::End}});
}

void LayoutGroup::Changed() {
  if (!mArranging) RequestLayout();
}

void LayoutGroup::LayoutNow() {
  // A group measures its children, so nested groups need their final size first. The descent goes
  // from group to group: one below a plain child node is not reached.
  for (const auto& child : GetNode()->OwnedChildren()) {
    const auto nested = child->GetComponent<LayoutGroup>();
    if (nested && nested->IsEnabled() && child->IsActive()) nested->LayoutNow();
  }
  OnLayout();
}

void LayoutGroup::OnLayout() {
  std::vector<Node*> children;
  for (const auto& child : GetNode()->OwnedChildren()) {
    if (child->IsActive()) children.push_back(child.get());
  }
  mArranging = true;
  Arrange(children);
  mArranging = false;
}

bool LayoutGroup::Fits(int axis) const {
  return mFit == Fit::Both || mFit == (axis == 0 ? Fit::Width : Fit::Height);
}

Vec2 LayoutGroup::Room() const {
  return GetNode()->Size() - Vec2{mPadding.left + mPadding.right, mPadding.top + mPadding.bottom};
}

void LayoutGroup::FitTo(Vec2 content) {
  const Vec2 padded = content + Vec2{mPadding.left + mPadding.right, mPadding.top + mPadding.bottom};
  const Vec2 size = GetNode()->Size();
  GetNode()->SetSize({Fits(0) ? padded.x : size.x, Fits(1) ? padded.y : size.y});
}

void LayoutGroup::Place(Node& child, Vec2 corner) const {
  const Rect own = GetNode()->LocalRect();
  const Rect rect = child.LocalRect();
  // Taking off the child's own edges makes this work for any pivot. With the node's left edge at
  // -100, a padding of 10, a corner of 20 and a child from -20 to 20, x is -50 and the child's
  // left edge lies at -70.
  child.SetLocalPosition(
      {own.min.x + mPadding.left + corner.x - rect.min.x, own.max.y - mPadding.top - corner.y - rect.max.y});
}

// Start and Stretch lead by nothing. The spare room is negative when the content is too large;
// centred content then sticks out equally on both sides.
float LayoutGroup::Lead(Align align, float spare) {
  return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

void LinearLayout::Bind(Binder& binder) {
  LayoutGroup::Bind(binder);
  binder.Field("spacing", mSpacing);
  binder.Choice(
      "align", mAlign,
      {{"start", Align::Start}, {"center", Align::Center}, {"end", Align::End}, {"stretch", Align::Stretch}});
}

void LinearLayout::SetSpacing(float spacing) {
  mSpacing = spacing;
  Changed();
}

void LinearLayout::Arrange(const std::vector<Node*>& children) {
  const int across = 1 - mAxis;
  Vec2 content;
  for (Node* child : children) {
    // Before it is measured: a label that fits its height grows when it gets narrower.
    if (mAlign == Align::Stretch && !Fits(across)) {
      // Not done when the node fits its content across, as the room would then depend on the very
      // children it is to size.
      Vec2 size = child->Size();
      size[across] = Room()[across];
      child->SetSize(size);
    }
    content[mAxis] += child->Size()[mAxis] + (child == children.front() ? 0 : mSpacing);
    content[across] = std::max(content[across], child->Size()[across]);
  }
  FitTo(content);

  const Vec2 room = Room();
  Vec2 corner;
  // Children of 30, 50 and 20 with a spacing of 10 make a content of 120. Centred in a room of 200
  // they start at 40, 80 and 140.
  corner[mAxis] = Lead(Justify(), room[mAxis] - content[mAxis]);
  for (Node* child : children) {
    corner[across] = Lead(mAlign, room[across] - child->Size()[across]);
    Place(*child, corner);
    corner[mAxis] += child->Size()[mAxis] + mSpacing;
  }
}

void GridLayout::Bind(Binder& binder) {
  LayoutGroup::Bind(binder);
  binder.Fields("cell, spacing, columns, rows", mCell, mSpacing, mColumns, mRows);
}

void GridLayout::Arrange(const std::vector<Node*>& children) {
  if (children.empty()) return FitTo({});
  const Vec2 cell = mCell == Vec2{} ? children.front()->Size() : mCell;
  const Vec2 pitch = cell + mSpacing;
  const auto count = static_cast<int>(children.size());
  // The last cell needs no spacing behind it, so one is added to the room: 320 holds three cells
  // of 100 with gaps of 10, as 330 / 110 is 3.
  const int fitting = pitch.x > 0 ? static_cast<int>((Room().x + mSpacing.x) / pitch.x) : 1;
  // A line is a column when the rows are fixed, and toCells swaps the two counts for that case.
  // Fixed rows win over fixed columns; with neither, at least one cell goes in a line.
  const int perLine = mRows > 0 ? mRows : mColumns > 0 ? mColumns : std::max(fitting, 1);
  const auto toCells = [this](int inLine, int line) {
    const Vec2 cells{static_cast<float>(inLine), static_cast<float>(line)};
    return mRows > 0 ? Vec2{cells.y, cells.x} : cells;
  };

  // Seven children at three a line take three lines, the last one partly filled. It starts at the
  // same edge as the others, because only the whole grid is justified.
  const Vec2 content = toCells(std::min(count, perLine), (count + perLine - 1) / perLine) * pitch - mSpacing;
  FitTo(content);
  const Vec2 lead{Lead(Justify(), Room().x - content.x), 0};
  for (int i = 0; i < count; ++i) {
    children[i]->SetSize(cell);
    Place(*children[i], lead + toCells(i % perLine, i / perLine) * pitch);
  }
}

}  // namespace quill
