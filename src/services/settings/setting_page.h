#pragma once

#include "core/text/drop_down.h"

namespace quill {

/// Music, sound, language and signing out. It keeps nothing: each choice goes to the settings at once.
class UISettingPage : public Component {
 public:
  void OpenSettingPage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void InitLanguageSetting();
  void ShowSwitches();
  void HandleMusicEvent();
  void HandleSoundEvent();
  static void HandleChangeLanguage(int index);
  static void HandleLogoutEvent();

  Ref<Button> mBackButton;
  Ref<Button> mMusicButton;
  Ref<Button> mSoundButton;
  Ref<Button> mLogoutButton;
  Ref<Image> mMusicImage;
  Ref<Image> mSoundImage;
  Ref<UIDropDown> mSettingDropdown;
  Sprite mOpenSprite;
  Sprite mCloseSprite;
};

}  // namespace quill
