#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

namespace quill {

/// Writes a mail to the house. The mailbox below it takes the answer.
class UISendMailPage : public Component {
 public:
  void OpenSendMailPage(std::string_view strTitle) { mTitleInputField->SetText(strTitle); }

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void HandleSendEvent();

  Ref<Button> mBackButton;
  Ref<Button> mSendButton;
  Ref<InputField> mTitleInputField;
  Ref<InputField> mContentField;
};

}  // namespace quill
