#include "lobby/service_pages.h"

#include "core/page.h"
#include "model/login_manager.h"
#include "services/cashier/cashier.h"

namespace quill::service_pages {

bool HasCashier() { return LoginManager::GetInstance().GetIsShowCashier() || Editions::IsShowStore(); }

void OpenCashier() { quill::OpenCashier(); }

void OpenMail() { UGUITools::Push(UGUITools::S_MAILPAGE()); }

void OpenSettings() { UGUITools::Push(UGUITools::S_SETTINGPAGE()); }

void OpenRecords() { UGUITools::Push(UGUITools::S_BANKRECORDPAGE()); }

void OpenHistory() { UGUITools::Push(UGUITools::S_HISTORYPAGE); }

void OpenJackpots() { UGUITools::Push(UGUITools::S_JACKPOTPAGE); }

void OpenBonus() { UGUITools::Push(UGUITools::S_BOUNSPAGE); }

void OpenTutorial() { UGUITools::Push(UGUITools::S_TUTORIALPAGE); }

}  // namespace quill::service_pages
