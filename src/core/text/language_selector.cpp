/*
 * Settles which language code counts and lets a drop-down change it. The stored setting wins over
 * the device's language and is read again at every call. The options follow the order of
 * `GetAllLanguageList`, which is what lets a picked index lead back to its row.
 */
#include "core/game_config.h"
#include "core/global_events.h"
#include "core/text/drop_down.h"
#include "core/text/loc_text.h"
#include "net/protocol/client_envelope.h"
#include "platform/settings.h"

namespace quill {

std::string UIDropDown::GetLanguageName() {
  const Platform& platform = GetPlatform();
  std::string stored = platform.settings->GetString(GameConfig::LANGUAGE_TAG);
  if (!stored.empty()) return stored;
  if (platform.device.language == SystemLanguage::Indonesian) return "IN";
  return platform.device.language == SystemLanguage::Thai ? "TH" : "EN";
}

ClientProto::enLanguageType UIDropDown::GetLanguageType() {
  const std::string code = GetLanguageName();
  if (code == "EN") return ClientProto::enLanguage_EN;
  return code == "TH" ? ClientProto::enLanguage_TH : ClientProto::enLanguage_IN;
}

void UIDropDown::ShowLanguages() {
  const std::string current = GetLanguageName();
  valueLists.clear();
  for (const QuillGame::LocalizationItem& language : LocManager::GetInstance().GetAllLanguageList()) {
    AddOneOption(language.mLanguageDes);
    // `AddOneOption` fills an empty label with the first language, so the current one is set over
    // it; if no row has the code, the label keeps what it had.
    if (language.mLanguage == current) mCurText->SetText(language.mLanguageDes);
  }
}

void UIDropDown::ChooseLanguage(int index) {
  GetPlatform().settings->SetString(GameConfig::LANGUAGE_TAG,
                                    LocManager::GetInstance().GetAllLanguageList().at(index).mLanguage);
  // Comes after the setting is stored, because the labels look up their texts through
  // `LocManager::GetLanguage`, which reads it anew.
  RaiseEvent(EVENT_CMD_LANGUAGE_CHANGE);
  LocText::ChangeAllTexts();
}

}  // namespace quill
