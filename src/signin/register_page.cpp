/*
 * Runs the registration form: opening it draws a check code, and the create button validates the
 * fields and sends the request. Validation stops at the first fault and shows its text as a
 * notice, so nothing reaches LoginManager until all checks pass. Both ways of closing empty the
 * fields, but only the close button goes on to the stored callback.
 */
#include "signin/register_page.h"

#include "core/page.h"
#include "model/game_manager.h"
#include "model/login_manager.h"
#include "signin/lower_case_rule.h"

namespace quill {
namespace {

constexpr std::size_t kShortestUserName = 5;
constexpr int kFirstCode = 1000;
constexpr int kEndOfCodes = 9999;

}  // namespace

QUILL_SCRIPT(UIRegisterPage)

void UIRegisterPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mCreateButton, mCancelButton, mCloseButton, mUserNameInputField, mPasswordInputField,
             mConfirmPasswordInputField, mEmailInputField, mPhoneInputField, mEnterTheCodeShowInputField,
             mCodeText);
}

void UIRegisterPage::OnCreated() {
  KeepLowerCase(mUserNameInputField);
  OnClick(mCreateButton, this, &UIRegisterPage::HandleCreateEvent);
  OnClick(mCancelButton, this, &UIRegisterPage::CloseReigsterPage, SoundConfig::CLOSE);
  OnClick(mCloseButton, this, &UIRegisterPage::HandleCloseEvent, SoundConfig::CLOSE);
  // Enter moves on through the form, and submits from its last field.
  const auto fields = Fields();
  // Stops one short of the end, because each field hands the focus to the one after it and the
  // last has no successor.
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    fields[i]->onSubmit.Add(this, [next = fields[i + 1]] { next->Focus(); });
  }
  // Goes through the button's own click event, so Enter runs whatever a click on the button runs.
  fields.back()->onSubmit.Add(this, [this] { mCreateButton->onClick(); });
}

void UIRegisterPage::OpenRegisterPage(std::function<void()> closeEvent) {
  eventClose = std::move(closeEvent);
  // The code is kept nowhere but in this text, which FindFault later compares with the input. A
  // failed attempt leaves it unchanged.
  mCodeText->SetText(std::to_string(Random::Range(kFirstCode, kEndOfCodes)));
  if (!GetPlatform().device.isPhone) mUserNameInputField->Focus();
}

void UIRegisterPage::CloseReigsterPage() {
  for (const Ref<InputField>& field : Fields()) field->SetText({});
  SetActive(false);
  ClosePageOf(*this);
}

void UIRegisterPage::HandleCloseEvent() {
  CloseReigsterPage();
  if (eventClose) eventClose();
}

void UIRegisterPage::HandleCreateEvent() {
  if (const std::optional<enLanguage> fault = FindFault()) {
    return GameManager::ShowNotice(LocManager::GetInstance().GetText(*fault));
  }
  // The confirmation and the check code are compared here in the client only and are not part of
  // the request. The form stays open after sending.
  LoginManager::GetInstance().SendRegisterReq(mUserNameInputField->GetText(), mPasswordInputField->GetText(),
                                              mEmailInputField->GetText(), mPhoneInputField->GetText());
}

std::array<Ref<InputField>, 6> UIRegisterPage::Fields() const {
  return {mUserNameInputField, mPasswordInputField, mConfirmPasswordInputField,
          mEmailInputField,    mPhoneInputField,    mEnterTheCodeShowInputField};
}

std::optional<enLanguage> UIRegisterPage::FindFault() const {
  using enum enLanguage;
  // Must come first, since the checks below dereference the fields.
  for (const Ref<InputField>& field : Fields()) {
    if (!field) return KEY_REGISTER_LOCAL_TIPS_0;
  }
  const std::string& name = mUserNameInputField->GetText();
  const std::string& password = mPasswordInputField->GetText();
  const std::string& confirmation = mConfirmPasswordInputField->GetText();
  const std::string& code = mEnterTheCodeShowInputField->GetText();
  // The order decides which fault is reported: empty fields come before mismatches, and the length
  // of the name comes last. With all else in order, the name "anna" has 4 characters, fewer than
  // 5, and gives KEY_REGISTER_LOCAL_TIPS_11; if the confirmation differs as well,
  // KEY_REGISTER_LOCAL_TIPS_10 is returned instead.
  const std::pair<bool, enLanguage> checks[] = {
      {name.empty(), KEY_REGISTER_LOCAL_TIPS_1},
      {password.empty(), KEY_REGISTER_LOCAL_TIPS_2},
      {mEmailInputField->GetText().empty(), KEY_REGISTER_LOCAL_TIPS_3},
      {mPhoneInputField->GetText().empty(), KEY_REGISTER_LOCAL_TIPS_4},
      {confirmation.empty(), KEY_REGISTER_LOCAL_TIPS_5},
      {code.empty(), KEY_REGISTER_LOCAL_TIPS_6},
      {confirmation != password, KEY_REGISTER_LOCAL_TIPS_10},
      {code != mCodeText->GetText(), KEY_REGISTER_LOCAL_TIPS_8},
      {Utf8Length(name) < kShortestUserName, KEY_REGISTER_LOCAL_TIPS_11}};
  for (const auto& [fails, text] : checks) {
    if (fails) return text;
  }
  return std::nullopt;
}

}  // namespace quill
