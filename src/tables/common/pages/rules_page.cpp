/*
 * Links a row of leaves by their arrows, so that a press shows the neighbour and hides the others.
 */
#include "tables/common/pages/rules_page.h"

#include "core/page.h"

namespace quill {

void RulesPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mPage1RightBtn, mPage2LeftBtn, mPage2RightBtn, mPage3LeftBtn, mCloseButton, mPg1, mPg2,
             mPg3);
}

void RulesPage::WireLeaves(std::vector<Leaf> leaves, std::string_view path, const std::string& click) {
  const auto leadsTo = [&](const Ref<Button>& arrow, const Ref<Node>& page) {
    // `page` is captured by value, because `leaves` is gone when a press comes.
    OnClick(
        arrow, this, [this, page] { SetPgAct(page); }, click);
  };
  mLeaves.clear();
  for (std::size_t index = 0; index < leaves.size(); ++index) {
    mLeaves.push_back(leaves[index].page);
    // The outer arrows may be empty: of three leaves, the first wires only `next`, the last only
    // `previous`.
    if (index > 0) leadsTo(leaves[index].previous, leaves[index - 1].page);
    if (index + 1 < leaves.size()) leadsTo(leaves[index].next, leaves[index + 1].page);
  }
  PopOnClick(mCloseButton, path, click);
}

void RulesPage::SetPgAct(const Ref<Node>& shown) {
  for (const Ref<Node>& leaf : mLeaves) leaf->SetActive(leaf == shown);
}

}  // namespace quill
