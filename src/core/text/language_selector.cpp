#include "core/text/drop_down.h"
#include "core/text/loc_text.h"
#include "net/protocol/client_envelope.h"
#include "platform/settings.h"

namespace quill {
namespace {

constexpr std::string_view kLanguageTag = "_LANGUAGE_TAG_";

}  // namespace

std::string UIDropDown::GetLanguageName() {
  const Platform& platform = GetPlatform();
  std::string stored = platform.settings->GetString(kLanguageTag);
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
    if (language.mLanguage == current) mCurText->SetText(language.mLanguageDes);
  }
}

void UIDropDown::ChooseLanguage(int index) {
  GetPlatform().settings->SetString(kLanguageTag,
                                    LocManager::GetInstance().GetAllLanguageList().at(index).mLanguage);
  LocText::ChangeAllTexts();
}

}  // namespace quill
