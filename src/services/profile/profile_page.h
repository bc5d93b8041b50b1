/*
 * Declares the profile page, whose widgets are bound from a template and whose displayed name and
 * avatar come from the login manager.
 */
#pragma once

#include "engine/graphic.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

namespace quill {

/// The player's own avatar, nickname and password.
class UIProfilePage : public Component {
 public:
  // Call this after pushing the page, since it fills the grid and subscribes to account changes.
  void OpenProfilePage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void HandleChangeHeadEvent();
  void HandleEditEvent();
  void HandleEndEditEvent(const std::string& content);
  void HandleSubmitEvent();

  Ref<Button> mBackButton;
  Ref<Button> mEditButton;
  Ref<Button> mSubmitButton;
  Ref<InputField> mOldPasswordInputField;
  Ref<InputField> mNewPasswordInputField;
  Ref<InputField> mConfirmPasswordInputField;
  Ref<InputField> mNameInputField;
  Ref<Image> mHeadImage;
  // Parent of the avatar cells that are cloned from mCellTemplate.
  Ref<Node> mRootObject;
  Ref<Node> mCellTemplate;
};

}  // namespace quill
