#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"

namespace quill {

/// A rules page of leaves, one shown at a time, each with an arrow to the leaf before it and one to the leaf
/// after it. A game's page binds its own leaves and arrows, and hands them over when it is created.
class RulesPage : public Component {
 protected:
  struct Leaf {
    Ref<Node> page;
    Ref<Button> previous;  ///< empty on the first leaf
    Ref<Button> next;      ///< empty on the last
  };

  /// Every press sounds `click`; the close button pops the page at `path`.
  void WireLeaves(std::vector<Leaf> leaves, const Ref<Button>& close, std::string_view path,
                  const std::string& click);

 private:
  void SetPgAct(const Ref<Node>& shown);

  std::vector<Ref<Node>> mLeaves;
};

}  // namespace quill
