#pragma once

#include <vector>

#include "engine/node.h"

namespace quill {

/// Places its node's active children whenever they change. Disabled, it leaves them where they are.
class LayoutGroup : public Component {
 public:
  /// Lays out without waiting for the frame's layout stage, nested groups first; also on a hidden node.
  void LayoutNow();

  void Bind(Binder& binder) override;

 protected:
  enum class Align { Start, Center, End, Stretch };

  virtual void Arrange(const std::vector<Node*>& children) = 0;
  /// Gives the node the size of `content` with the padding, along the axes that it fits.
  void FitTo(Vec2 content);
  bool Fits(int axis) const;
  Align Justify() const { return mJustify; }
  /// The node's size less the padding.
  Vec2 Room() const;
  /// Puts the child's top left corner `corner` right of and below that of the room.
  void Place(Node& child, Vec2 corner) const;
  static float Lead(Align align, float spare);

  void OnBound() override { RequestLayout(); }
  void OnShown() override { RequestLayout(); }
  void OnResized() override { Changed(); }
  void OnChildrenChanged() override { Changed(); }
  void OnLayout() override;
  void Changed();

 private:
  enum class Fit { None, Width, Height, Both };

  Insets mPadding;
  Fit mFit = Fit::None;
  Align mJustify = Align::Start;
  bool mArranging = false;
};

/// Children in one line, each at its own size.
class LinearLayout : public LayoutGroup {
 public:
  void SetSpacing(float spacing);

  void Bind(Binder& binder) override;

 protected:
  explicit LinearLayout(int axis) : mAxis(axis) {}

 private:
  void Arrange(const std::vector<Node*>& children) override;

  int mAxis;
  float mSpacing = 0;
  Align mAlign = Align::Center;
};

/// From left to right.
class RowLayout : public LinearLayout {
 public:
  RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(1) {}
};

/// Children in equal cells: row by row, or column by column when the template fixes the number of rows.
class GridLayout : public LayoutGroup {
 public:
  void Bind(Binder& binder) override;

 private:
  void Arrange(const std::vector<Node*>& children) override;

  Vec2 mCell;
  Vec2 mSpacing;
  int mColumns = 0;
  int mRows = 0;
};

}  // namespace quill
