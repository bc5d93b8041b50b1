/*
 * Lets the player change avatar, nickname and password, each through its own request to the lobby
 * manager. Opening subscribes to the account's change event, fills the grid and runs the handler
 * once by hand for the first display. The name field is unlocked by the edit button and locked
 * again when the edit ends.
 */
#include "services/profile/profile_page.h"

#include "core/page.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "services/profile/avatar_grid.h"

namespace quill {

QUILL_SCRIPT(UIProfilePage)

void UIProfilePage::Bind(Binder& binder) {
  QUILL_BIND(binder, mBackButton, mEditButton, mSubmitButton, mOldPasswordInputField, mNewPasswordInputField,
             mConfirmPasswordInputField, mNameInputField, mHeadImage, mRootObject, mCellTemplate);
}

void UIProfilePage::OnCreated() {
  PopOnClick(mBackButton, UGUITools::S_PRPFILEPAGE());
  OnClick(mEditButton, this, &UIProfilePage::HandleEditEvent);
  OnClick(mSubmitButton, this, &UIProfilePage::HandleSubmitEvent);
  mNameInputField->onEndEdit.Add(this, &UIProfilePage::HandleEndEditEvent);
}

void UIProfilePage::OpenProfilePage() {
  Subscribe(EVENT_CMD_CHANGE_HEAD, this, &UIProfilePage::HandleChangeHeadEvent);
  FillAvatarGrid(mRootObject, mCellTemplate);
  HandleChangeHeadEvent();
}

// Serves both the first display and later events, so the name and the picture are refreshed
// together from the login manager.
void UIProfilePage::HandleChangeHeadEvent() {
  mNameInputField->SetText(LoginManager::GetInstance().MyName());
  ShowOwnAvatar(mHeadImage);
}

void UIProfilePage::HandleEditEvent() {
  // The field must accept input before it takes the focus.
  mNameInputField->SetInteractable(true);
  mNameInputField->SetReadOnly(false);
  mNameInputField->Focus();
}

void UIProfilePage::HandleEndEditEvent(const std::string& content) {
  // Locked before the name is sent, so another change has to start from the edit button.
  mNameInputField->SetInteractable(false);
  mNameInputField->SetReadOnly(true);
  // A page that goes with its scene ends the edit too, and nobody has asked for that name.
  if (GetNode()->IsShown()) LobbyManager::GetInstance().SendChangeName(content);
}

void UIProfilePage::HandleSubmitEvent() {
  const std::string& oldPassword = mOldPasswordInputField->GetText();
  const std::string& newPassword = mNewPasswordInputField->GetText();
  const std::string& confirmation = mConfirmPasswordInputField->GetText();
  const std::pair<bool, enLanguage> checks[] = {
      {oldPassword.empty(), enLanguage::KEY_PROFILE_CHECK_OLDPASS},
      {newPassword.empty(), enLanguage::KEY_PROFILE_CHECK_NEWPASS},
      {confirmation.empty(), enLanguage::KEY_PROFILE_CHECK_CONFIRMPASS},
      {confirmation != newPassword, enLanguage::KEY_PROFILE_CHECK_OLD_AND_NEW}};
  // The order decides which tip is shown, and the first failure ends the submit. With an old
  // password, an empty new one and a filled confirmation, the second entry complains and the
  // mismatch in the fourth is not reached.
  for (const auto& [fails, complaint] : checks) {
    if (fails) return ShowTips(LocManager::GetInstance().GetText(complaint));
  }
  LobbyManager::GetInstance().SendModidyPassword(oldPassword, newPassword);
}

}  // namespace quill
