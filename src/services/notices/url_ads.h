#pragma once

#include <string>

#include "engine/graphic.h"
#include "engine/widgets/button.h"

namespace quill {

/// The advert that the server may show before sign-in: one downloaded picture.
class UIUrlAds : public Component {
 public:
  void OpenPage(std::string url);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  Sequence DownloadImage(std::string url);
  void ClosePage();

  Ref<Image> mShowImg;
  Ref<Button> mCloseBtn;
  Ref<Button> mCloseMask;
  Ref<Node> mCircle;
  Ref<Node> mFailureNote;
};

}  // namespace quill
