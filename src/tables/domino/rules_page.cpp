#include "tables/domino/rules_page.h"

#include "core/page.h"

namespace quill::Game5 {

QUILL_SCRIPT(UIGame5RulesPage)

void UIGame5RulesPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mPage1RightBtn, mPage2LeftBtn, mPage2RightBtn, mPage3LeftBtn, mPage3RightBtn,
             mPage4LeftBtn, mCloseButton, mPg1, mPg2, mPg3, mPg4);
}

void UIGame5RulesPage::OnCreated() {
  WireLeaves({{mPg1, {}, mPage1RightBtn},
              {mPg2, mPage2LeftBtn, mPage2RightBtn},
              {mPg3, mPage3LeftBtn, mPage3RightBtn},
              {mPg4, mPage4LeftBtn, {}}},
             mCloseButton, UGUITools::S_GAME5_RULESPAGE,
             LocManager::GetInstance().GetSoundName(enDominoSound::DOMINO_CLICK));
}

}  // namespace quill::Game5
