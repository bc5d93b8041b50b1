/*
 * Runs a dialog in which one rank at a time can be chosen. Select keeps the choice in mRank and
 * redraws the buttons, first for the rank passed on opening and then for each click.
 * HandleConfirmEvent closes the page and hands a chosen rank to the root.
 */
#include "tables/sevenpoker/pages/game6_edit_ful_page.h"

#include "core/page.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/game6_root.h"

namespace quill {

QUILL_SCRIPT(UIGame6EditFULPage)

void UIGame6EditFULPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mCloseButton, mBkgButton, mConfirmButton, mSelectButton, mSelectSp, mUnSelectSp);
}

void UIGame6EditFULPage::OnCreated() {
  UIGame6DialogBase::OnCreated();
  const std::string click = MachineClip(enSound_SevenPoker::SevenPoker_CLICK);
  mCloseButton->onClick.Add(this, &UIGame6EditFULPage::HandleCloseEvent);
  mBkgButton->onClick.Add(this, &UIGame6EditFULPage::HandleCloseEvent);
  OnClick(mConfirmButton, this, &UIGame6EditFULPage::HandleConfirmEvent, click);
  // Ranks start at 1 and the buttons at index 0, so button 0 selects rank 1.
  for (int rank = 1; rank <= std::ssize(mSelectButton); ++rank) {
    const auto select = [this, rank] { Select(rank); };
    OnClick(mSelectButton[rank - 1], this, select, click);
  }
}

void UIGame6EditFULPage::Select(int rank) {
  // An out-of-range rank becomes 0, which matches no i + 1 below, so all the buttons get the
  // unselected sprite.
  mRank = rank >= 1 && rank <= std::ssize(mSelectButton) ? rank : 0;
  for (int i = 0; i < std::ssize(mSelectButton); ++i) {
    mSelectButton[i]->GetComponent<Image>()->SetSprite(i + 1 == mRank ? mSelectSp : mUnSelectSp);
  }
}

void UIGame6EditFULPage::HandleCloseEvent() {
  PlayMachineSound(enSound_SevenPoker::SevenPoker_CLOSE);
  ClosePageOf(*this);
}

void UIGame6EditFULPage::HandleConfirmEvent() {
  HandleCloseEvent();
  // Confirming without a selection just closes the page.
  if (mRank != 0) mRoot->SendFulText(mRank);
}

}  // namespace quill
