#pragma once

#include <vector>

#include "core/widgets/page_indicator.h"
#include "engine/widgets/scroll_view.h"

namespace quill {

/// What the carousel and the page view share: a scroll view that comes to rest with one of its content's
/// active children in the middle. It runs along x when it scrolls horizontally, else along y.
class PagedView : public ScrollView, public IPage {
 public:
  /// Takes stock of the pages. It may be repeated: the current page stays.
  void Init();
  virtual void GotoPage(int pageIndex, bool anim) = 0;
  void ShowPage(int index) override { GotoPage(index, true); }
  bool HasNextPage() const { return m_currentPage < totalPage(); }
  bool HasPrevPage() const { return m_currentPage > 0; }
  void NextPage();
  void PrevPage();
  /// The highest index, not the number of pages.
  int totalPage() const { return static_cast<int>(mPages.size()) - 1; }
  int currentPage() const { return m_currentPage; }
  /// Empty when there is no such page.
  Ref<Node> FindItemByIndex(int index) const;

  void Bind(Binder& binder) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& /*event*/) override {}

  /// A glide has ended.
  Signal<> onScrollOver;
  Signal<> onPageChange;
  Ref<PageIndicator> pageIndicator;
  /// The share of the remaining way that a glide covers in a frame.
  float pageDamp = 0.2f;
  /// Whether `Init` follows every layout of the view.
  bool autoInit = true;

 protected:
  /// Puts the content's active children into the order of their pages.
  virtual void OrderPages(std::vector<Ref<Node>>& /*pages*/) {}
  /// Chooses where to come to rest. `moved` is the content's way along the axis, `seconds` the drag's time.
  virtual void Release(const PointerEvent& event, float moved, double seconds) = 0;
  virtual void OnContentMoved() {}

  int Axis() const { return IsHorizontal() ? 0 : 1; }
  const std::vector<Ref<Node>>& Pages() const { return mPages; }
  /// Of the content, from the middle of the view.
  Vec2 Position() const;
  /// The content's position with that page in the middle.
  static Vec2 RestPosition(const Node& page) { return -page.LocalPosition(); }
  /// A way on the screen, as design units along the axis.
  float AlongAxis(Vec2 screenDelta) const;
  /// Makes an existing page the current one, and moves there.
  void TurnTo(int pageIndex, bool anim);

  Vec2 m_end;
  int m_currentPage = 0;
  bool m_drag = false;

 private:
  void OnBound() override;
  void OnShown() override { RequestLayout(); }
  void OnHidden() override;
  void OnResized() override { RequestLayout(); }
  void OnAfterLayout() override;
  void OnLateUpdate() override;
  void MoveTo(Vec2 position);
  float HeldBack(float position) const;

  std::vector<Ref<Node>> mPages;
  Movement mEnds = Movement::Elastic;
  Vec2 m_contentPos;  ///< when the drag began
  double m_dragTime = 0;
  bool _enableUpdate = false;  ///< gliding towards `m_end`
};

}  // namespace quill
