#include "tables/common/pages/rules_page.h"

#include "core/page.h"

namespace quill {

void RulesPage::WireLeaves(std::vector<Leaf> leaves, const Ref<Button>& close, std::string_view path,
                           const std::string& click) {
  const auto leadsTo = [&](const Ref<Button>& arrow, const Ref<Node>& page) {
    OnClick(
        arrow, this, [this, page] { SetPgAct(page); }, click);
  };
  mLeaves.clear();
  for (std::size_t index = 0; index < leaves.size(); ++index) {
    mLeaves.push_back(leaves[index].page);
    if (index > 0) leadsTo(leaves[index].previous, leaves[index - 1].page);
    if (index + 1 < leaves.size()) leadsTo(leaves[index].next, leaves[index + 1].page);
  }
  PopOnClick(close, path, click);
}

void RulesPage::SetPgAct(const Ref<Node>& shown) {
  for (const Ref<Node>& leaf : mLeaves) leaf->SetActive(leaf == shown);
}

}  // namespace quill
