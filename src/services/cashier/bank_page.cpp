/*
 * Runs the cashier on one BankFormState: button handlers change the state or send a request
 * through LobbyManager, and the layouts draw what the state holds. OnCreated wires the layouts,
 * and OpenBankPage stores where the page was opened from and subscribes to the answers. It must
 * run before the first query, because Query sends those values along. Answers to queries fill the
 * state, while an accepted deposit or withdrawal leads to the status tab and a fresh query.
 */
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
  // At least one form must be bound, since TakesDeposits looks at the first one and speaks for all
  // of them.
  mState.MarkTab(TakesDeposits() ? kDeposit : kWithdraw);
  for (const Ref<BankForm>& form : mForms) {
    Wire(*form);
    form->View(mState);
  }
  mInputNumPage->Init();
}

void UIBankPage::Wire(BankForm& form) {
  OnClick(form.mBackButton, this, &UIBankPage::HandleCloseEvent, SoundConfig::CLOSE);
  for (const Ref<Button>& button : form.mBankTapArray) {
    // The node of each tab button must be named by its number, 0 to 2; with a name that is no
    // number, value() throws here.
    const auto tab = static_cast<Tab>(ParseInt(button->GetNode()->Name()).value());
    OnClick(button, this, [this, tab] { HandleBankTapEvent(tab); });
  }
  OnClick(form.mHistoryRefreshBtn, this, &UIBankPage::OnHistoryRefreshClick);
  OnClick(form.mWithdrawAmountButton, this, [this] { AskForAmount(&BankFormState::SetWithdrawAmount); });
  OnClick(form.mWithdrawSubmit, this, &UIBankPage::HandleWithdrawSubmitEvent);
  // What follows belongs to the deposit panel, the account form and the bonus list, which a form
  // that only pays out does not have.
  if (!TakesDeposits()) return;
  OnClick(form.mDepositAmountButton, this, [this] { AskForAmount(&BankFormState::SetDepositAmount); });
  OnClick(form.mDepositSubmit, this, &UIBankPage::HandleDepositSubmitEvent);
  OnClick(form.mInsertBankSubmit, this, &UIBankPage::HandleInsertBankSubmitEvent);
  OnClick(form.mDepositBonusBtn, this, &UIBankPage::HandleDepositBonusEvent);
  OnClick(form.mBonusClose, this, &UIBankPage::HandleCloseBonusEvent, SoundConfig::CLOSE);
}

void UIBankPage::OpenBankPage(bool isFromGameIn, bool isLobby, const std::string& tbcode) {
  m_bIsFromGameIn = isFromGameIn;
  mIsLobby = isLobby;
  mTbcode = tbcode;
  if (isFromGameIn) mState.LeaveOnlyDeposit();
  Subscribe(EVENT_CMD_QUEYR_BANK_MSG, this, &UIBankPage::HandleQueryBankEvent);
  Subscribe(EVENT_CMD_DOING_BANK_MSG, this, &UIBankPage::HandleDoingBankEvent);
}

// The request counts the tabs from 1: deposit 0 goes out as 1, withdraw as 2, status as 3.
void UIBankPage::Query(Tab tab) { LobbyManager::GetInstance().SendQueryBank(tab + 1, mIsLobby, mTbcode); }

void UIBankPage::HandleBankTapEvent(Tab tab) {
  mState.MarkTab(tab);
  Query(tab);
}

// As if the status tab were tapped: the layouts show one form, so the status is asked for once.
void UIBankPage::OnHistoryRefreshClick() { HandleBankTapEvent(kStatus); }

void UIBankPage::HandleCloseEvent() {
  ClosePageOf(*this);
  // A deposit or withdrawal may have changed the balance, so it is asked for again on leaving.
  LobbyManager::GetInstance().SendCheckBalance();
}

void UIBankPage::HandleDepositBonusEvent() { mState.ShowBonusPage(true); }

void UIBankPage::HandleCloseBonusEvent() { mState.ShowBonusPage(false); }

// `enter` is the setter that receives the amount. One key pad serves both amounts, so its handler
// is set anew each time before it opens. The amount is stored as text with thousands separators,
// which the submit handlers later turn back into a number with checkIsLong.
void UIBankPage::AskForAmount(void (BankFormState::*enter)(std::string)) {
  mInputNumPage->onInputOk.Set(this, [this, enter](std::int64_t amount) {
    (mState.*enter)(MoneyConvert::GetThousandsSeparator(amount));
  });
  mInputNumPage->OpenPage();
}

// The time is kept in the settings under `key`, not in the page, so closing and reopening the
// cashier does not end the wait. Each key has its own time: a deposit does not hold up a
// withdrawal.
bool UIBankPage::ClickOutTime(std::string_view key) {
  Settings& settings = *GetPlatform().settings;
  const std::optional<std::int64_t> next =
      NextSubmitTime(settings.GetString(key), Time::LocalSeconds(), m_LIntervalsTime);
  if (!next) {
    ShowClosingBox(enMessageBoxType_OK, "Please wait",
                   "The interval between two clicks of the button is one minute.");
    return false;
  }
  settings.SetString(key, std::to_string(*next));
  return true;
}

void UIBankPage::HandleDepositSubmitEvent() {
  const std::string& amount = mState.DepositAmount();
  if (!ClickOutTime("TIME_CLICL_DEPOSIT") || !Passes(ComplaintAboutDeposit(amount))) return;
  // Converted only after ComplaintAboutDeposit has found nothing to complain about in the same
  // text.
  LobbyManager::GetInstance().SendDoingDeposit(checkIsLong(amount), DatePicker::Format(mState.DepositDate()));
}

void UIBankPage::HandleWithdrawSubmitEvent() {
  const std::string& amount = mState.WithdrawAmount();
  if (!ClickOutTime(WithdrawGuardKey()) ||
      !Passes(ComplaintAboutWithdrawal(amount, mState.Withdraw().balance))) {
    return;
  }
  LobbyManager::GetInstance().SendDoingWithdraw(checkIsLong(amount));
}

void UIBankPage::HandleInsertBankSubmitEvent() {
  const bankInfo typed = mState.TypedAccount();
  if (!Passes(ComplaintAboutAccount(typed))) return;
  // The bank's name goes out as it stands; only the number and the holder's name are trimmed, as
  // the state keeps them the way they were typed.
  LobbyManager::GetInstance().SendInsertBank({typed.bankName, Trim(typed.accNumber), Trim(typed.accName)});
}

void UIBankPage::HandleQueryBankEvent(const EventArgs_QueryBank& answer) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  // An answer of this kind ends here; the other kinds are looked at one by one below, and those
  // that are null are passed over.
  if (answer.mQueryBank) return ProcessQueryBank(answer.mQueryBank->body);
  // The live edition's form has neither a deposit panel nor a bonus list.
  if (answer.mBankBonus && TakesDeposits()) mState.ShowBonus(answer.mBankBonus->body.bonus);
  if (answer.mBankDesposit && TakesDeposits()) mState.ShowDeposit(answer.mBankDesposit->body);
  if (answer.mBankWithDraw) mState.ShowWithdraw(answer.mBankWithDraw->body);
  // The pointer shares ownership of the whole answer but points at its rows, so they live as long
  // as the state holds them and are not copied.
  if (const auto& status = answer.mBankHistory) mState.ShowHistory({status, &status->body.trans});
}

void UIBankPage::ProcessQueryBank(const SC_CMD_QUERY_BANK_body& answer) {
  if (!answer.result) UGUITools::Pop(UGUITools::S_WAITPAGE);
  // IsGranted comes first because it also shows the reason of a refusal, which must appear in a
  // form without deposits too.
  if (IsGranted(answer) && answer.isShowInsertBank && TakesDeposits()) mState.ShowAccountForm(true);
}

void UIBankPage::HandleDoingBankEvent(const EventArgs_DoingBank& answer) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  const auto showAccepted = [this](enLanguage text) {
    // The money has moved: the balance that every page shows is read again, as when the cashier closes.
    LobbyManager::GetInstance().SendCheckBalance();
    // Moves the player to the status tab and queries it, so that the list takes in the new
    // transaction.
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
    // The notice may be answered after the page has gone, so the handler holds a Ref and tests it
    // before use.
    ShowNotice(enLanguage::KEY_BANK_INSERT_BANK_OK, [page = Ref(this)] {
      if (page) page->HandleMessageBoxEventInsertBankOk();
    });
  }
}

void UIBankPage::HandleMessageBoxEventInsertBankOk() {
  mState.ShowAccountForm(false);
  // Queries the deposit data again, now that the account has been added.
  HandleBankTapEvent(kDeposit);
}

}  // namespace quill
