/*
 * Takes a name and password, or a fresh registration, and sends the login request. OnCreated
 * connects the buttons, the fields and the registered event; OnStart then fills in what is
 * remembered and starts loading the logo. Signing in from the form and opening the register page
 * both pass EnsureConnected first. After a registration, willLogin fills the form and signs in by
 * itself.
 */
#include "signin/login_page.h"

#include "core/game_config.h"
#include "core/page.h"
#include "core/text/drop_down.h"
#include "engine/animation/animator.h"
#include "model/game_manager.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "platform/credentials.h"
#include "platform/settings.h"
#include "services/notices/web_picture.h"
#include "signin/lower_case_rule.h"
#include "signin/register_page.h"

namespace quill {
namespace {

/// Without a connection, a press only tries to get one.
bool EnsureConnected() {
  if (NetworkManager::GetNetStatus() == enConnectStatus_Connected) return true;
  UGUITools::Push(UGUITools::S_NETWORKPAGE);
  // When the lookup at the start failed, there is no address to go back to.
  NetworkManager::ServerIp().empty() ? NetworkManager::GetIPAndPort() : NetworkManager::ReConnect();
  // False even when an attempt has been started, so the player has to press again once connected.
  return false;
}

}  // namespace

QUILL_SCRIPT(UILoginPage)

void UILoginPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mUserNameInputField, mPasswordInputField, mRemembermeToggle, mRegisterButton,
             mLoginButton, mSettingDropdown, mVersionText, mPELKLogoImg, mOldLogoImg, m_URLLogo,
             mRegisterPage, mRegisterPageOtherFace);
}

void UILoginPage::OnCreated() {
  ShowEdition();
  KeepLowerCase(mUserNameInputField);
  mRegisterButton->onClick.Add(this, &UILoginPage::HandleRegisterEvent);
  mLoginButton->onClick.Add(this, &UILoginPage::HandleLoginEvent);
  // Enter in the name field moves on to the password, and Enter there signs in.
  mUserNameInputField->onSubmit.Add(this, [this] { mPasswordInputField->Focus(); });
  mPasswordInputField->onSubmit.Add(this, &UILoginPage::HandleLoginEvent);
  mSettingDropdown->onItemEvent.Add(this, &UILoginPage::HandleChangeLanguage);
  // A finished registration supplies the name and password for the login, and the register pages
  // built into this page are closed.
  LoginManager::GetInstance().onRegistered.Add(this,
                                               [this](const std::string& name, const std::string& password) {
                                                 willLogin(name, password);
                                                 CloseRegisterPage();
                                               });
}

void UILoginPage::ShowEdition() {
  const bool isLive = Editions::IsLiveOnDevice();
  // Exactly one of these two logos is switched on here; LoadLogo may hide both later.
  mPELKLogoImg->SetActive(!isLive);
  mOldLogoImg->SetActive(isLive);
  // Registering is offered only when none of the three edition checks holds.
  mRegisterButton->SetActive(!isLive && !Editions::IsSkin11() && !Editions::IsSkin12());
  mVersionText->SetText(
      fmt::format("1.0.{}{}", LoginManager::version, LoginManager::isDownLoadFromWebSite ? "p" : ""));
}

void UILoginPage::OnStart() {
  // The name comes from the settings but the password from the credential store. With the toggle
  // off, neither is filled in.
  if (mRemembermeToggle->IsOn()) {
    mUserNameInputField->SetText(GetPlatform().settings->GetString(GameConfig::LOGIN_USERNAME));
    mPasswordInputField->SetText(GetPlatform().credentials->Get(std::string(GameConfig::LOGIN_PASSWORD)));
  }
  // Taking the reason out of LoginManager makes the notice appear once instead of at every return
  // to this page.
  const std::string reason = std::exchange(LoginManager::GetInstance().mBackLoginReason, {});
  if (!reason.empty()) GameManager::ShowNotice(reason);
  mSettingDropdown->ShowLanguages();
  // Only a layout that has m_URLLogo loads a picture; the others keep the logo chosen by
  // ShowEdition.
  if (m_URLLogo) StartSequence(LoadLogo());
}

void UILoginPage::OnUpdate() {
  if (Controls::WasPressed(Key::Escape)) HandleBackKey();
  if (Controls::WasPressed(Key::Enter) || Controls::WasPressed(Key::Tab)) HandleKeyOutsideFields();
}

/// Enter signs in with what is remembered; otherwise the keyboard goes to the form.
void UILoginPage::HandleKeyOutsideFields() {
  if (!mUserNameInputField->IsReachable()) return;
  // Tab goes to the name field whatever it holds. Enter goes to the first empty field, and signs
  // in when both are filled.
  if (mUserNameInputField->GetText().empty() || Controls::WasPressed(Key::Tab))
    return mUserNameInputField->Focus();
  mPasswordInputField->GetText().empty() ? mPasswordInputField->Focus() : HandleLoginEvent();
}

Sequence UILoginPage::LoadLogo() {
  LogInfo("Logo load start");
  // Overrides the choice of ShowEdition, which ran earlier in OnCreated. With no stored address,
  // all three logos are left hidden.
  mPELKLogoImg->SetActive(false);
  mOldLogoImg->SetActive(false);
  m_URLLogo->SetActive(false);
  const std::string url = GetPlatform().settings->GetString(GameConfig::LOGIN_LOGOURL);
  if (!url.empty()) {
    auto load = LoadWebPicture(url, m_URLLogo);
    co_await load;
  }
  LogInfo("Logo load over");
}

void UILoginPage::HandleChangeLanguage(int index) {
  UIDropDown::ChooseLanguage(index);
  LoginManager::GetInstance().SendCurChoseLanguage();
}

void UILoginPage::HandleRegisterEvent() {
  if (!EnsureConnected()) return;
  PlaySound(SoundConfig::CLICK);
  // A layout without a register page of its own pushes one, which gets an empty callback because
  // there is nothing here to close.
  if (!mRegisterPage) {
    if (const auto page = UGUITools::Push<UIRegisterPage>(UGUITools::S_REGISTERPAGE))
      page->OpenRegisterPage({});
    return;
  }
  // Whichever of the two pages exist are opened together, and each gets the callback that closes
  // both, so they do not get out of step.
  for (const Ref<UIRegisterPage>& page : {mRegisterPage, mRegisterPageOtherFace}) {
    if (!page) continue;
    page->SetActive(true);
    page->GetComponent<Animator>()->Play("BoxShow");
    page->OpenRegisterPage([this] { CloseRegisterPage(); });
  }
}

void UILoginPage::CloseRegisterPage() {
  if (mRegisterPage) mRegisterPage->CloseReigsterPage();
  if (mRegisterPageOtherFace) mRegisterPageOtherFace->CloseReigsterPage();
}

void UILoginPage::HandleLoginEvent() {
  if (!EnsureConnected()) return;
  PlaySound(SoundConfig::CLICK);
  if (!mUserNameInputField || !mPasswordInputField) {
    return ShowClosingBox(enMessageBoxType_OK, "NOTICE", "App is Error !!!");
  }
  const std::string& name = mUserNameInputField->GetText();
  const std::string& password = mPasswordInputField->GetText();
  if (name.empty() || password.empty()) {
    return ShowClosingBox(enMessageBoxType_OK, "NOTICE",
                          LocManager::GetInstance().GetText(enLanguage::KEY_LOGIN_USENAMENULL));
  }
  // Stored before the request goes out, so the values are remembered whether or not the server
  // accepts them.
  if (mRemembermeToggle->IsOn()) LoginManager::RememberCredentials(name, password);
  LoginManager::GetInstance().SendLoginReq(name, password, false);
}

void UILoginPage::willLogin(const std::string& registerName, const std::string& registerPassword) {
  mUserNameInputField->SetText(registerName);
  mPasswordInputField->SetText(registerPassword);
  UGUITools::Push(UGUITools::S_WAITPAGE);
  // The strings are copied because the callback runs from After, when the references may no longer
  // be valid. The last argument of the request is true here and false for a login from the form.
  After(0, [registerName, registerPassword] {
    UGUITools::Pop(UGUITools::S_WAITPAGE);
    LoginManager::GetInstance().SendLoginReq(registerName, registerPassword, true);
  });
}

void UILoginPage::HandleBackKey() {
  // Pressing the key again while the box is shown quits without waiting for an answer.
  if (mEscapeMessageBox && mEscapeMessageBox->IsShown()) return Engine::Get().Quit();
  const auto box = UGUITools::Push<UIMessageBoxPage>(UGUITools::S_MESSAGEBOX());
  if (!box) return;
  // Kept so that the next press can tell whether the box is still shown.
  mEscapeMessageBox = box;
  const LocManager& texts = LocManager::GetInstance();
  // The callback holds the node of the box and tests it before popping, because the page may be
  // gone by the time it is called.
  box->OpenMessageBox(enMessageBoxType_OK_CACNEL, texts.GetText(enLanguage::KEY_NOTICE_TITLE),
                      texts.GetText(enLanguage::KEY_ESCAPE_GAME), [page = box->GetNode()](enBoxType pressed) {
                        if (pressed == enBoxType::OK) return Engine::Get().Quit();
                        if (page) UGUITools::PopPage(page);
                      });
}

}  // namespace quill
