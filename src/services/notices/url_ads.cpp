/*
 * Opens with an address, runs the download as a sequence, then swaps the circle for the picture or
 * the failure note. Both the button and the mask close the page.
 */
#include "services/notices/url_ads.h"

#include "core/page.h"
#include "engine/templates.h"
#include "services/notices/web_picture.h"

namespace quill {

QUILL_SCRIPT(UIUrlAds)

void UIUrlAds::Bind(Binder& binder) {
  QUILL_BIND(binder, mShowImg, mCloseBtn, mCloseMask, mCircle, mFailureNote);
}

void UIUrlAds::OnCreated() {
  mCloseBtn->onClick.Add(this, &UIUrlAds::ClosePage);
  mCloseMask->onClick.Add(this, &UIUrlAds::ClosePage);
}

void UIUrlAds::OpenPage(std::string url) { StartSequence(DownloadImage(std::move(url))); }

Sequence UIUrlAds::DownloadImage(std::string url) {
  auto load = LoadWebPicture(url, mShowImg);
  co_await load;
  mCircle->SetActive(false);
  // LoadWebPicture activates the image only on success, so this test needs the image to start
  // inactive.
  mFailureNote->SetActive(!mShowImg->IsActive());
}

void UIUrlAds::ClosePage() { ClosePageOf(*this); }

}  // namespace quill
