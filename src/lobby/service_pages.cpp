#include "lobby/service_pages.h"

#include "core/page.h"
#include "core/text/loc_text.h"
#include "model/login_manager.h"
#include "services/cashier/cashier.h"

namespace quill::service_pages {

void OfferCashier(const NodeArg& button) {
  button->SetActive(LoginManager::GetInstance().GetIsShowCashier() || Editions::IsShowStore());
  if (Editions::IsShowStore())
    button->GetComponentInChildren<UGUILocText>()->SetLocId(enLanguage::KEY_STORE_TITLE);
}

void OpenCashier() { quill::OpenCashier(); }

void OpenMail() { UGUITools::Push(UGUITools::S_MAILPAGE()); }

void OpenSettings() { UGUITools::Push(UGUITools::S_SETTINGPAGE()); }

void OpenRecords() { UGUITools::Push(UGUITools::S_BANKRECORDPAGE()); }

void OpenHistory() { UGUITools::Push(UGUITools::S_HISTORYPAGE); }

void OpenJackpots() { UGUITools::Push(UGUITools::S_JACKPOTPAGE); }

void OpenBonus() { UGUITools::Push(UGUITools::S_BOUNSPAGE); }

void OpenTutorial() { UGUITools::Push(UGUITools::S_TUTORIALPAGE); }

}  // namespace quill::service_pages
