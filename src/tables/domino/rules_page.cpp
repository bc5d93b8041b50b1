/*
 * Adds a fourth leaf to the common rules page and links the leaves in a row.
 */
#include "tables/domino/rules_page.h"

#include "core/page.h"

namespace quill::Game5 {

QUILL_SCRIPT(UIGame5RulesPage)

void UIGame5RulesPage::Bind(Binder& binder) {
  RulesPage::Bind(binder);
  QUILL_BIND(binder, mPage3RightBtn, mPage4LeftBtn, mPg4);
}

void UIGame5RulesPage::OnCreated() {
  // The empty buttons mark the two ends: there is no way left from the first leaf or right from
  // the last.
  WireLeaves({{mPg1, {}, mPage1RightBtn},
              {mPg2, mPage2LeftBtn, mPage2RightBtn},
              {mPg3, mPage3LeftBtn, mPage3RightBtn},
              {mPg4, mPage4LeftBtn, {}}},
             UGUITools::S_GAME5_RULESPAGE,
             LocManager::GetInstance().GetSoundName(enDominoSound::DOMINO_CLICK));
}

}  // namespace quill::Game5
