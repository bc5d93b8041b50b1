/*
 * Adapts the cashier to two editions. The vertical page puts the bank's rules before the first
 * query: OpenBankPage asks for them, HandleQueryBankRule shows the layouts, and the deposit query
 * goes out at once or when the announcement is closed. The other page passes its opening on to the
 * base.
 */
#include "core/page.h"
#include "core/widgets/layout_switcher.h"
#include "model/game_manager.h"
#include "net/network_manager.h"
#include "services/cashier/bank_page.h"

namespace quill {

QUILL_SCRIPT(UIBankPageForVertical)
QUILL_SCRIPT(UIBankOrvanePage)

void UIBankPageForVertical::Bind(Binder& binder) {
  UIBankPage::Bind(binder);
  QUILL_BIND(binder, mSwitcher);
}

void UIBankPageForVertical::OnBound() {
  for (const Ref<BankForm>& form : mForms) {
    OnClick(form->mAnnounceYesButton, this, &UIBankPageForVertical::CloseAnnouncePage);
    OnClick(form->mAnnounceCloseButton, this, &UIBankPageForVertical::CloseAnnouncePage, SoundConfig::CLOSE);
  }
}

void UIBankPageForVertical::OpenBankPage(bool isFromGameIn, bool isLobby, const std::string& tbcode) {
  UIBankPage::OpenBankPage(isFromGameIn, isLobby, tbcode);
  Subscribe(EVENT_CMD_QUERY_BANK_RULES, this, &UIBankPageForVertical::HandleQueryBankRule);
  mSwitcher->SetEnabled(Editions::IsSkin12());
  NetworkManager::SendRecord(ClientProto::CS_CMD_BANK_RULE{});
}

void UIBankPageForVertical::OnHidden() {
  // A table is played in landscape, so a page opened from one allows that again when it goes.
  if (IsFromGameIn()) Screen::Allow(Screen::Orientations::Landscape);
}

void UIBankPageForVertical::HandleQueryBankRule(const EventArgs_BankRule& answer) {
  const auto& rules = answer.m_BankRule.body;
  if (!rules.result) return GameManager::ShowReasonType(rules.errmsg, GameManager::enType_Box);
  mForms.front()->mBankRoot->SetActive(true);
  // Front and back must be two different layouts: with a single one, this line would hide it again
  // outside skin 12.
  mForms.back()->mBankRoot->SetActive(Editions::IsSkin12());
  // With no rules to read there is nothing to close, so the query must start here.
  rules.content.empty() ? Query(kDeposit) : ShowAnnouncePage(rules.content);
}

void UIBankPageForVertical::ShowAnnouncePage(const std::string& content) { mState.ShowAnnouncement(content); }

void UIBankPageForVertical::CloseAnnouncePage() {
  // An empty text takes the announcement down.
  ShowAnnouncePage({});
  Query(kDeposit);
}

void UIBankOrvanePage::OpenBankPage(bool isFromGameIn, bool isLobby, const std::string& tbcode) {
  LogError("OpenBankPage");
  UIBankPage::OpenBankPage(isFromGameIn, isLobby, tbcode);
}

}  // namespace quill
