/*
 * Shows a notice with two buttons that both end in Close and differ only in the flag they pass.
 * Opening and closing share SlideTo, which replaces any slide still running.
 */
#include "tables/domino/top_tips_page.h"

#include "core/page.h"
#include "core/widgets/top_notice.h"
#include "tables/common/pages/back_page.h"
#include "tables/domino/bars.h"

namespace quill::Game5 {

QUILL_SCRIPT(UIGame5TopTipsPage)

void UIGame5TopTipsPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mNewTableButton, mCloseButton, mContentText, mRootImage);
}

void UIGame5TopTipsPage::OnCreated() {
  const auto closes = [this](bool wantsNewTable) { return [this, wantsNewTable] { Close(wantsNewTable); }; };
  const std::string sound = DominoGame().close;
  OnClick(mNewTableButton, this, closes(true), sound);
  OnClick(mCloseButton, this, closes(false), sound);
}

void UIGame5TopTipsPage::OpenTopTipsPage(std::string strContent) {
  mContentText->SetText(std::move(strContent));
  SlideTo(true);
}

Tween UIGame5TopTipsPage::SlideTo(bool intoView) {
  mSlide.Kill();
  mSlide = SlideTopNotice(Animate(), mRootImage, intoView);
  return mSlide;
}

void UIGame5TopTipsPage::Close(bool wantsNewTable) {
  // The first tap decides: a second one on either button during the slide out is ignored.
  if (std::exchange(mIsClosing, true)) return;
  // The page must outlive its slide, so the request for a new table and the closing both wait for
  // the end of it.
  SlideTo(false).OnComplete([this, wantsNewTable] {
    if (wantsNewTable) RequestNewTable(DominoGame().gameId);
    ClosePageOf(*this);
  });
}

}  // namespace quill::Game5
