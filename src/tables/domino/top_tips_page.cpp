#include "tables/domino/top_tips_page.h"

#include "core/page.h"
#include "tables/common/pages/back_page.h"
#include "tables/domino/bars.h"

namespace quill::Game5 {
namespace {

constexpr float kShownY = 278;
constexpr float kHiddenY = 368;
constexpr float kSlideDelay = 0.1f;
constexpr float kSlideTime = 0.4f;

}  // namespace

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
  SlideTo(kShownY);
}

Tween UIGame5TopTipsPage::SlideTo(float y) {
  mSlide.Kill();
  mSlide = Animate().LocalMoveY(mRootImage, y, kSlideTime).SetDelay(kSlideDelay);
  return mSlide;
}

void UIGame5TopTipsPage::Close(bool wantsNewTable) {
  if (std::exchange(mIsClosing, true)) return;
  SlideTo(kHiddenY).OnComplete([this, wantsNewTable] {
    if (wantsNewTable) RequestNewTable(DominoGame().gameId);
    ClosePageOf(*this);
  });
}

}  // namespace quill::Game5
