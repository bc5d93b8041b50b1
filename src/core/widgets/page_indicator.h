#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

namespace quill {

class IPage {
 public:
  virtual ~IPage() = default;
  virtual void ShowPage(int index) = 0;
};

/// A row of dots, one for each page of a view. A tap on a dot shows its page.
class PageIndicator : public Component {
 public:
  template <class View>
  void Link(View* view) {
    m_IPage = view;
    mLinked = view;
  }
  /// Replaces the dots; without both pictures there are none.
  void Build(int count);
  void ShowPage(int pageIndex);
  void OnPageItemClick(const Ref<Node>& dot);

  void Bind(Binder& binder) override;

  Sprite defaultState;
  Sprite selectedState;
  bool interactive = true;
  float space = 0;

 private:
  void ShowDot(int index, const Sprite& picture);

  IPage* m_IPage = nullptr;
  Ref<Object> mLinked;  ///< empty once `m_IPage` is gone
  int m_prevPage = 0;
};

}  // namespace quill
