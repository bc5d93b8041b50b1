#include "services/cashier/bank_page.h"

#include "core/page.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "platform/settings.h"
#include "services/cashier/bank_checks.h"

namespace quill {
namespace {

using namespace ClientProto;

/// Shows a refusal's reason.
template <class Body>
bool IsGranted(const Body& answer) {
  if (!answer.result) GameManager::ShowReasonType(answer.errmsg, GameManager::enType_Box);
  return answer.result;
}

/// Shows the complaint, if there is one.
bool Passes(const std::string& complaint) {
  if (!complaint.empty()) ShowTips(complaint);
  return complaint.empty();
}

void ShowNotice(enLanguage text, std::function<void()> onOk = {}) {
  GameManager::ShowNotice(LocManager::GetInstance().GetText(text), std::move(onOk));
}

}  // namespace

QUILL_SCRIPT(UIBankPage)

void UIBankPage::Bind(Binder& binder) { QUILL_BIND(binder, mForms, mInputNumPage); }

void UIBankPage::OnCreated() {
  for (const Ref<BankForm>& form : mForms) Wire(*form);
  mInputNumPage->Init();
}

void UIBankPage::Wire(BankForm& form) {
  OnClick(form.mBackButton, this, &UIBankPage::HandleCloseEvent, SoundConfig::CLOSE);
  for (const Ref<Button>& button : form.mBankTapArray) {
    const auto tab = static_cast<Tab>(ParseInt(button->GetNode()->Name()).value());
    OnClick(button, this, [this, tab] { HandleBankTapEvent(tab); });
  }
  form.MarkTab(TakesDeposits() ? kDeposit : kWithdraw);
  OnClick(form.mHistoryRefreshBtn, this, &UIBankPage::OnHistoryRefreshClick);
  OnClick(form.mWithdrawAmountButton, this, [this] { AskForAmount(&BankForm::mWithdrawAmount); });
  OnClick(form.mWithdrawSubmit, this, &UIBankPage::HandleWithdrawSubmitEvent);
  if (!TakesDeposits()) return;
  OnClick(form.mDepositAmountButton, this, [this] { AskForAmount(&BankForm::mDepositAmount); });
  OnClick(form.mDepositSubmit, this, &UIBankPage::HandleDepositSubmitEvent);
  OnClick(form.mInsertBankSubmit, this, &UIBankPage::HandleInsertBankSubmitEvent);
  OnClick(form.mDepositBonusBtn, this, &UIBankPage::HandleDepositBonusEvent);
  OnClick(form.mBonusClose, this, &UIBankPage::HandleCloseBonusEvent, SoundConfig::CLOSE);
}

void UIBankPage::OpenBankPage(bool isFromGameIn, bool isLobby, const std::string& tbcode) {
  m_bIsFromGameIn = isFromGameIn;
  mIsLobby = isLobby;
  mTbcode = tbcode;
  if (isFromGameIn) {
    for (const Ref<BankForm>& form : mForms) form->LeaveOnlyDeposit();
  }
  Subscribe(EVENT_CMD_QUEYR_BANK_MSG, this, &UIBankPage::HandleQueryBankEvent);
  Subscribe(EVENT_CMD_DOING_BANK_MSG, this, &UIBankPage::HandleDoingBankEvent);
}

void UIBankPage::Query(Tab tab) { LobbyManager::GetInstance().SendQueryBank(tab + 1, mIsLobby, mTbcode); }

void UIBankPage::HandleBankTapEvent(Tab tab) {
  for (const Ref<BankForm>& form : mForms) form->MarkTab(tab);
  Query(tab);
}

void UIBankPage::OnHistoryRefreshClick() {
  // Each layout selects its own status tab, and so asks once.
  for (std::size_t layout = 0; layout < mForms.size(); ++layout) HandleBankTapEvent(kStatus);
}

void UIBankPage::HandleCloseEvent() {
  ClosePageOf(*this);
  LobbyManager::GetInstance().SendCheckBalance();
}

void UIBankPage::HandleDepositBonusEvent() {
  for (const Ref<BankForm>& form : mForms) {
    form->mDepositBonusPage->SetActive(true);
    form->ClearAllBonus();
  }
}

void UIBankPage::HandleCloseBonusEvent() {
  for (const Ref<BankForm>& form : mForms) form->mDepositBonusPage->SetActive(false);
}

void UIBankPage::AskForAmount(Ref<Text> BankForm::*label) {
  mInputNumPage->onInputOk.Set(this, [this, label](std::int64_t amount) {
    for (const Ref<BankForm>& form : mForms)
      ((*form).*label)->SetText(MoneyConvert::GetThousandsSeparator(amount));
  });
  mInputNumPage->OpenPage();
}

void UIBankPage::ShowAccountForm(bool show) {
  for (const Ref<BankForm>& form : mForms) form->mInsertBankPage->SetActive(show);
}

bool UIBankPage::ClickOutTime(std::string_view key) {
  Settings& settings = *GetPlatform().settings;
  const std::int64_t now = Time::LocalUnix();
  if (ParseInt64(settings.GetString(key)).value_or(0) >= now - m_LIntervalsTime) {
    ShowClosingBox(enMessageBoxType_OK, "Please wait",
                   "The interval between two clicks of the button is one minute.");
    return false;
  }
  settings.SetString(key, std::to_string(now));
  return true;
}

void UIBankPage::HandleDepositSubmitEvent() {
  const BankForm& form = *mForms.front();
  const std::string& amount = form.mDepositAmount->GetText();
  if (!ClickOutTime("TIME_CLICL_DEPOSIT") || !Passes(ComplaintAboutDeposit(amount))) return;
  LobbyManager::GetInstance().SendDoingDeposit(checkIsLong(amount), form.mDepositDate->GetText());
}

void UIBankPage::HandleWithdrawSubmitEvent() {
  const std::string& amount = mForms.front()->mWithdrawAmount->GetText();
  if (!ClickOutTime(WithdrawGuardKey()) ||
      !Passes(ComplaintAboutWithdrawal(amount, mQueryWithdrawCache.body.balance))) {
    return;
  }
  LobbyManager::GetInstance().SendDoingWithdraw(checkIsLong(amount));
}

void UIBankPage::HandleInsertBankSubmitEvent() {
  const bankInfo typed = mForms.front()->TypedAccount();
  if (!Passes(ComplaintAboutAccount(typed))) return;
  LobbyManager::GetInstance().SendInsertBank({typed.bankName, Trim(typed.accNumber), Trim(typed.accName)});
}

void UIBankPage::HandleQueryBankEvent(const EventArgs_QueryBank& answer) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  if (answer.mQueryBank) return ProcessQueryBank(answer.mQueryBank->body);
  if (answer.mBankWithDraw) mQueryWithdrawCache = *answer.mBankWithDraw;
  for (const Ref<BankForm>& form : mForms) {
    if (answer.mBankBonus) form->ProcessQueryBonus(answer.mBankBonus->body);
    if (answer.mBankDesposit) form->ProcessQueryDesposit(answer.mBankDesposit->body);
    if (answer.mBankWithDraw) form->ProcessQueryWithdraw(answer.mBankWithDraw->body);
    if (answer.mBankHistory) form->ProcessQueryHistory(answer.mBankHistory->body);
  }
}

void UIBankPage::ProcessQueryBank(const SC_CMD_QUERY_BANK_body& answer) {
  if (!answer.result) UGUITools::Pop(UGUITools::S_WAITPAGE);
  if (IsGranted(answer) && answer.isShowInsertBank && TakesDeposits()) ShowAccountForm(true);
}

void UIBankPage::HandleDoingBankEvent(const EventArgs_DoingBank& answer) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  const auto showAccepted = [this](enLanguage text) {
    OnHistoryRefreshClick();
    ShowNotice(text);
  };
  if (answer.mBankWithDraw && IsGranted(answer.mBankWithDraw->body)) {
    showAccepted(enLanguage::KEY_BANK_DOING_WITHDRAW_OK);
  }
  if (!TakesDeposits()) return;
  if (answer.mBankDesposit && IsGranted(answer.mBankDesposit->body)) {
    showAccepted(enLanguage::KEY_BANK_DOING_DEPOSIT_OK);
  }
  if (answer.mInsertBank && IsGranted(answer.mInsertBank->body)) {
    ShowNotice(enLanguage::KEY_BANK_INSERT_BANK_OK, [page = Ref(this)] {
      if (page) page->HandleMessageBoxEventInsertBankOk();
    });
  }
}

void UIBankPage::HandleMessageBoxEventInsertBankOk() {
  ShowAccountForm(false);
  HandleBankTapEvent(kDeposit);
}

}  // namespace quill
