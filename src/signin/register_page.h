#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/text/text_ids.h"
#include "engine/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

namespace quill {

/// The form for a new account, embedded in the login scene or pushed on the page stack.
class UIRegisterPage : public Component {
 public:
  /// Draws a new check code. `closeEvent` follows the close button.
  void OpenRegisterPage(std::function<void()> closeEvent);
  void CloseReigsterPage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void HandleCreateEvent();
  void HandleCloseEvent();
  std::array<Ref<InputField>, 6> Fields() const;
  /// The text of the first check that fails.
  std::optional<enLanguage> FindFault() const;

  Ref<Button> mCreateButton;
  Ref<Button> mCancelButton;
  Ref<Button> mCloseButton;
  Ref<InputField> mUserNameInputField;
  Ref<InputField> mPasswordInputField;
  Ref<InputField> mConfirmPasswordInputField;
  Ref<InputField> mEmailInputField;
  Ref<InputField> mPhoneInputField;
  Ref<InputField> mEnterTheCodeShowInputField;
  Ref<Text> mCodeText;
  std::function<void()> eventClose;
};

}  // namespace quill
