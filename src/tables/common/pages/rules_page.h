#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"

namespace quill {

/// A rules page of leaves, one shown at a time, each with an arrow to the leaf before it and one to the leaf
/// after it. This binds the first three leaves, their arrows and the close button; a game's page binds any
/// further leaves, and hands them all over when it is created.
class RulesPage : public Component {
 public:
  void Bind(Binder& binder) override;

 protected:
  struct Leaf {
    Ref<Node> page;
    Ref<Button> previous;  ///< empty on the first leaf
    Ref<Button> next;      ///< empty on the last
  };

  /// Every press sounds `click`; the close button pops the page at `path`.
  void WireLeaves(std::vector<Leaf> leaves, std::string_view path, const std::string& click);

  Ref<Button> mPage1RightBtn;
  Ref<Button> mPage2LeftBtn;
  Ref<Button> mPage2RightBtn;
  Ref<Button> mPage3LeftBtn;
  Ref<Button> mCloseButton;
  Ref<Node> mPg1;
  Ref<Node> mPg2;
  Ref<Node> mPg3;

 private:
  void SetPgAct(const Ref<Node>& shown);

  std::vector<Ref<Node>> mLeaves;
};

}  // namespace quill
