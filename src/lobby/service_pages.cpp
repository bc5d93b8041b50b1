/*
 * Opens the account's pages for the lobby and its lists. Most go through one template that pushes
 * a page by path and then calls that page's own open method; the bonus and tutorial pages are
 * pushed and need no further call.
 */
#include "lobby/service_pages.h"

#include "core/page.h"
#include "core/text/loc_text.h"
#include "model/login_manager.h"
#include "services/cashier/cashier.h"
#include "services/jackpot/jackpot_winners_page.h"
#include "services/mail/mail_page.h"
#include "services/records/bank_record_page.h"
#include "services/settings/setting_page.h"
#include "tables/common/pages/history_page.h"

namespace quill::service_pages {
namespace {

template <class Page>
void Open(std::string_view path, void (Page::*open)()) {
  // The open method runs only if the push gave a page, so a failed push ends quietly.
  if (const Ref<Page> page = UGUITools::Push<Page>(path)) (*page.*open)();
}

}  // namespace

void OfferCashier(const NodeArg& button) {
  button->SetActive(LoginManager::GetInstance().GetIsShowCashier() || Editions::IsShowStore());
  // The store edition relabels the button, so the node passed in needs a UGUILocText on or below
  // it.
  if (Editions::IsShowStore())
    button->GetComponentInChildren<UGUILocText>()->SetLocId(enLanguage::KEY_STORE_TITLE);
}

// The qualifier matters: without it the function would call itself.
void OpenCashier() { quill::OpenCashier(); }

void OpenMail() { Open(UGUITools::S_MAILPAGE(), &UIMailPage::OpenMailPage); }

void OpenSettings() { Open(UGUITools::S_SETTINGPAGE(), &UISettingPage::OpenSettingPage); }

void OpenRecords() { Open(UGUITools::S_BANKRECORDPAGE(), &UIBankRecordPage::OpenBankRecordPage); }

void OpenHistory() { Open(UGUITools::S_HISTORYPAGE, &HistoryPage::OpenHistoryPage); }

void OpenJackpots() { Open(UGUITools::S_JACKPOTPAGE, &UIJackpotPage::OpenJackpotPage); }

void OpenBonus() { UGUITools::Push(UGUITools::S_BOUNSPAGE); }

void OpenTutorial() { UGUITools::Push(UGUITools::S_TUTORIALPAGE); }

}  // namespace quill::service_pages
