#include "tables/domino/rules_page.h"

#include "core/page.h"

namespace quill::Game5 {

QUILL_SCRIPT(UIGame5RulesPage)

void UIGame5RulesPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mPage1RightBtn, mPage2LeftBtn, mPage2RightBtn, mPage3LeftBtn, mPage3RightBtn,
             mPage4LeftBtn, mCloseButton, mPg1, mPg2, mPg3, mPg4);
}

void UIGame5RulesPage::OnCreated() {
  const std::string click = LocManager::GetInstance().GetSoundName(enDominoSound::DOMINO_CLICK);
  const std::pair<Ref<Button>, Ref<Node>> arrows[] = {{mPage1RightBtn, mPg2}, {mPage2LeftBtn, mPg1},
                                                      {mPage2RightBtn, mPg3}, {mPage3LeftBtn, mPg2},
                                                      {mPage3RightBtn, mPg4}, {mPage4LeftBtn, mPg3}};
  for (const auto& arrow : arrows) {
    const auto turn = [this, leaf = arrow.second] { SetPgAct(leaf); };
    OnClick(arrow.first, this, turn, click);
  }
  PopOnClick(mCloseButton, UGUITools::S_GAME5_RULESPAGE, click);
}

void UIGame5RulesPage::SetPgAct(const Ref<Node>& shown) {
  for (const Ref<Node>& leaf : {mPg1, mPg2, mPg3, mPg4}) leaf->SetActive(leaf == shown);
}

}  // namespace quill::Game5
