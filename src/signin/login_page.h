#pragma once

#include <string>

#include "engine/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"

namespace quill {

class UIDropDown;
class UIRegisterPage;

/// User name, password and language; the way to registration, and out of the application.
class UILoginPage : public Component {
 public:
  /// Signs in with a freshly registered account.
  void willLogin(const std::string& registerName, const std::string& registerPassword);
  void CloseRegisterPage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowEdition();
  Sequence LoadLogo();
  void HandleChangeLanguage(int index);
  void HandleRegisterEvent();
  void HandleLoginEvent();
  void HandleBackKey();
  void HandleKeyOutsideFields();

  Ref<InputField> mUserNameInputField;
  Ref<InputField> mPasswordInputField;
  Ref<Toggle> mRemembermeToggle;
  Ref<Button> mRegisterButton;
  Ref<Button> mLoginButton;
  Ref<UIDropDown> mSettingDropdown;
  Ref<Text> mVersionText;
  Ref<Node> mPELKLogoImg;
  Ref<Node> mOldLogoImg;
  /// Optional: takes the place of both logos, and shows the one that the last sign-in named.
  Ref<Image> m_URLLogo;
  /// Optional: without an embedded page, registration is pushed on the page stack.
  Ref<UIRegisterPage> mRegisterPage;
  Ref<UIRegisterPage> mRegisterPageOtherFace;
  Ref<Component> mEscapeMessageBox;
};

}  // namespace quill
