#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace quill {

/// A scroll view over any number of equal rows, of which only those in view exist. The content's first child
/// is the pattern that they are cloned from. With `stretch`, a single column of rows takes the list's width.
class RecycledList : public ScrollView {
 public:
  /// Makes `row` show item `index`. The row may have shown another item before.
  using Fill = std::function<void(const Ref<Node>& row, int index)>;

  /// Fills the rows in view at once, and keeps the scroll position as far as the new length allows.
  void SetItems(int count, Fill fill);
  /// The same for rows with a script: `SetItems<MailRow>(count, [this](MailRow& row, int index) {...})`.
  template <class Row, class FillRow>
  void SetItems(int count, FillRow fill) {
    SetItems(count, [fill](const Ref<Node>& row, int index) { fill(*row->GetComponent<Row>(), index); });
  }
  int Count() const { return mCount; }
  /// Fills the rows in view again.
  void Refresh();

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;
  void OnResized() override { RequestLayout(); }
  void OnLayout() override { Refresh(); }
  void OnScrolled() override { ShowRows(); }

 private:
  static constexpr int kUnused = -1;
  struct Slot {
    Ref<Node> row;
    int index = kUnused;
  };

  int Axis() const { return IsVertical() ? 1 : 0; }
  Ref<Node> Pattern() const { return Content()->Child(0); }
  Vec2 Pitch() const { return Pattern()->Size() + mSpacing; }
  void FitContent();
  /// With `stretch`, gives the row the list's width.
  void FitAcross(Node& row) const;
  void ShowRows();
  void Place(Node& row, int index) const;

  std::vector<Slot> mSlots;
  Fill mFill;
  Vec2 mSpacing;
  int mColumns = 1;
  int mCount = 0;
  bool mStretch = false;
};

}  // namespace quill
