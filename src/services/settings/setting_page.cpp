/*
 * Lets the player switch music and sound, choose a language and sign out. The platform settings
 * are the only state: a press flips the stored value, and ShowSwitches reads it back to pick the
 * pictures. OnCreated wires the buttons, while OpenSettingPage brings the language list and the
 * switches up to date whenever it is called.
 */
#include "services/settings/setting_page.h"

#include "core/game_config.h"
#include "core/page.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "platform/settings.h"

namespace quill {
namespace {

// The stored value is inverted: 0 or less means on, 1 means off.
bool IsOn(std::string_view setting) { return GetPlatform().settings->GetInt(setting) <= 0; }

// Stores 1 when the setting is on and 0 when it is off, so 0 becomes 1 and 1 becomes 0.
void Flip(std::string_view setting) { GetPlatform().settings->SetInt(setting, IsOn(setting) ? 1 : 0); }

}  // namespace

QUILL_SCRIPT(UISettingPage)

void UISettingPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mBackButton, mMusicButton, mSoundButton, mLogoutButton, mMusicImage, mSoundImage,
             mSettingDropdown, mOpenSprite, mCloseSprite);
}

void UISettingPage::OnCreated() {
  PopOnClick(mBackButton, UGUITools::S_SETTINGPAGE());
  OnClick(mLogoutButton, this, HandleLogoutEvent);
  // These two click afterwards, so that switching the sound on is heard and switching it off is not.
  mMusicButton->onClick.Add(this, &UISettingPage::HandleMusicEvent);
  mSoundButton->onClick.Add(this, &UISettingPage::HandleSoundEvent);
}

void UISettingPage::OpenSettingPage() {
  InitLanguageSetting();
  ShowSwitches();
}

void UISettingPage::InitLanguageSetting() {
  mSettingDropdown->ShowLanguages();
  mSettingDropdown->onItemEvent.Set(this, HandleChangeLanguage);
}

void UISettingPage::ShowSwitches() {
  mMusicImage->SetSprite(IsOn(GameConfig::SETTING_MUSIC) ? mOpenSprite : mCloseSprite);
  mSoundImage->SetSprite(IsOn(GameConfig::SETTING_SOUND) ? mOpenSprite : mCloseSprite);
}

void UISettingPage::HandleMusicEvent() {
  Flip(GameConfig::SETTING_MUSIC);
  ShowSwitches();
  SoundManager& sound = SoundManager::GetInstance();
  // IsOn reads what Flip has just stored, so this must stay below Flip; above it, the music would
  // do the opposite of the switch.
  IsOn(GameConfig::SETTING_MUSIC) ? sound.PlayBG(SoundConfig::BGM, false) : sound.StopBG();
  PlaySound(SoundConfig::CLICK);
}

void UISettingPage::HandleSoundEvent() {
  Flip(GameConfig::SETTING_SOUND);
  ShowSwitches();
  PlaySound(SoundConfig::CLICK);
}

void UISettingPage::HandleChangeLanguage(int index) {
  // The choice is made first, because SendCurChoseLanguage is given no index.
  UIDropDown::ChooseLanguage(index);
  LoginManager::GetInstance().SendCurChoseLanguage();
}

void UISettingPage::HandleLogoutEvent() {
  const LocManager& texts = LocManager::GetInstance();
  ShowClosingBox(enMessageBoxType_OK_CACNEL, texts.GetText(enLanguage::KEY_NOTICE_TITLE),
                 texts.GetText(enLanguage::KEY_REGISTER_LOCAL_TIPS_9), [] {
                   // The request goes out before the state changes, and neither happens until the
                   // box calls back.
                   LobbyManager::GetInstance().SendLoginOut();
                   CStateMachine::ChangeState(kStateLogin);
                 });
}

}  // namespace quill
