#pragma once

#include <optional>

#include "core/widgets/paged_view.h"

namespace quill {

/// The carousel: items grow towards the middle, a drag glides on to the nearest, and a tap on the centred
/// one selects it. Its first `Init` switches off the layout that placed them.
class CenterView : public PagedView {
 public:
  void GotoPage(int pageIndex, bool anim) override;
  /// Empty before `Init`, and without items.
  const Ref<Node>& CenterItem() const { return m_centerItem; }

  void Bind(Binder& binder) override;

  Signal<> onSelect;
  float maxScale = 1;
  float minScale = 0.2f;
  float muliScale = 4;
  /// Whether a tap on an item at the side brings it to the middle.
  bool clickItemToCenter = false;

 private:
  void OrderPages(std::vector<Ref<Node>>& items) override;
  void Release(const PointerEvent& event, float moved, double seconds) override;
  void OnContentMoved() override;
  float ScaleOf(const Node& item) const;
  std::optional<int> NearestTo(float position) const;

  Ref<Node> m_centerItem;
};

/// Takes the taps on one item of a carousel, which adds it.
class CenterViewItem : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  int index = 0;
  bool clickToCenter = false;
};

}  // namespace quill
