/*
 * Checks a nickname, sends it, and closes when the avatar event arrives for an account that has a
 * name. OpenInputNamePage subscribes to that event and HandleCloseEvent unsubscribes, so the two
 * belong together.
 */
#include "signin/input_name_page.h"

#include "core/page.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "services/profile/avatar_grid.h"
#include "signin/lower_case_rule.h"

namespace quill {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 12;

/// The server counts in 16-bit units, of which a four-byte character takes two.
std::size_t Utf16Length(std::string_view text) {
  // In UTF-8 only the first byte of a four-byte character is 0xF0 or more, so each such character
  // adds one: two letters and one four-byte emoji give 3 + 1 = 4.
  return Utf8Length(text) + std::ranges::count_if(text, [](unsigned char byte) { return byte >= 0xF0; });
}

std::optional<enLanguage> FindFault(std::string_view name) {
  const std::size_t length = Utf16Length(name);
  // Zero is tested before the minimum, which would otherwise catch an empty name and give the
  // message for a short one.
  if (length == 0) return enLanguage::KEY_GAME4_INPUTNAME_CHECK_NAME_NOT_NULL;
  if (length < kShortestName) return enLanguage::KEY_GAME4_INPUTNAME_CHECK_NAME_LENGTH_MIN;
  if (length > kLongestName) return enLanguage::KEY_GAME4_INPUTNAME_CHECK_NAME_LENGTH;
  return std::nullopt;
}

}  // namespace

QUILL_SCRIPT(UIInputNamePage)

void UIInputNamePage::Bind(Binder& binder) {
  QUILL_BIND(binder, mSubmitButton, mHeadImage, mRootObject, mCellTemplate, mNameInputField);
}

void UIInputNamePage::OnCreated() {
  KeepLowerCase(mNameInputField);
  OnClick(mSubmitButton, this, &UIInputNamePage::HandleSubmitEvent);
  // Goes through the button's own event, so that submitting from the field runs everything a click
  // runs.
  mNameInputField->onSubmit.Add(this, [this] { mSubmitButton->onClick(); });
}

void UIInputNamePage::OpenInputNamePage() {
  Subscribe(EVENT_CMD_CHANGE_HEAD, this, &UIInputNamePage::HandleChangeHeadEvent);
  ShowOwnAvatar(mHeadImage);
  FillAvatarGrid(mRootObject, mCellTemplate);
  mNameInputField->SetText(LoginManager::GetInstance().MyName());
  if (!GetPlatform().device.isPhone) mNameInputField->Focus();
}

void UIInputNamePage::HandleSubmitEvent() {
  const std::string& name = mNameInputField->GetText();
  if (const std::optional<enLanguage> fault = FindFault(name)) {
    return ShowTips(LocManager::GetInstance().GetText(*fault));
  }
  LobbyManager::GetInstance().SendChangeName(name);
}

void UIInputNamePage::HandleChangeHeadEvent() {
  // The event can also come while the account has no name yet. Then only the picture is renewed,
  // and the page stays open.
  LoginManager::GetInstance().MyName().empty() ? ShowOwnAvatar(mHeadImage) : HandleCloseEvent();
}

void UIInputNamePage::HandleCloseEvent() {
  PlaySound(SoundConfig::CLOSE);
  Unsubscribe(EVENT_CMD_CHANGE_HEAD, this);
  if (!Editions::IsShowStore()) LobbyManager::GetInstance().SendQueryMailIsRead();
  ClosePageOf(*this);
}

}  // namespace quill
