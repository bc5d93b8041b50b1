#pragma once

#include <string>

#include "engine/text.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"

namespace quill::Game5 {

/// A notice that slides down from the top edge, and offers a seat at another table.
class UIGame5TopTipsPage : public Component {
 public:
  void OpenTopTipsPage(std::string strContent);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  Tween SlideTo(bool intoView);
  void Close(bool wantsNewTable);

  Ref<Button> mNewTableButton;
  Ref<Button> mCloseButton;
  Ref<Text> mContentText;
  Ref<Node> mRootImage;

  Tween mSlide;
  bool mIsClosing = false;
};

}  // namespace quill::Game5
