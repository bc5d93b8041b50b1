#pragma once

#include <string>

#include "core/pages/message_box_page.h"
#include "engine/tween.h"
#include "tables/common/pages/rules_page.h"

namespace quill {

/// The base of the machine's dialogs: it keeps their child "Root" turned like the machine's layout.
class UIGame6DialogBase : public Component {
 protected:
  /// An override calls it first.
  void OnCreated() override;

 private:
  void WhirlRoot(bool isPlayTween);

  Tween mRotateTweenBase;
};

/// A notice of one line, which unfolds and closes itself.
class UIGame6TipsPage : public UIGame6DialogBase {
 public:
  void OpenTipsPage(const std::string& strContent);

  void Bind(Binder& binder) override;

 private:
  Ref<Text> mContentText;
  Ref<Image> mContentImage;
};

/// The machine's message box.
class UIGame6TishiPage : public UIGame6DialogBase {
 public:
  /// OK and Cancel only call back: closing is up to `callback`. The close button closes without calling it.
  void OpenMessageBox(enMessageBoxType messageboxType, std::string strTitle, std::string strContent,
                      HandleMessageBoxDelegate callback);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void AnswerOnClick(const Ref<Button>& button, enBoxType answer);

  Ref<Text> mTitleText;
  Ref<Text> mContentText;
  Ref<Button> mOkButton;
  Ref<Button> mCancelButton;
  Ref<Button> mSingleOkButton;
  Ref<Button> mCloseButton;
  HandleMessageBoxDelegate mCallback;
};

/// Three pages of rules. Unlike the dialogs, it does not turn.
class UIGame6RulesPage : public RulesPage {
  void OnCreated() override;
};

}  // namespace quill
