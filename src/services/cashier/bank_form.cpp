#include "services/cashier/bank_form.h"

#include "core/page.h"
#include "services/labels.h"

namespace quill {
namespace {

using namespace ClientProto;

constexpr std::string_view kDepositTabName = "0";

void ShowAccount(const bankInfo& account, const Ref<Text>& bank, const Ref<Text>& number,
                 const Ref<Text>& name) {
  bank->SetText(account.bankName);
  number->SetText(account.accNumber);
  name->SetText(account.accName);
}

}  // namespace

QUILL_SCRIPT(BankForm)

void BankForm::Bind(Binder& binder) {
  QUILL_BIND(binder, mBankRoot, mBackButton, mBankTapArray);
  QUILL_BIND(binder, mDepositPage, mDepositYourBankName, mDepositYourAccountNumber, mDepositYourAccountName,
             mDepositTransToBankName, mDepositTransToAccountNumber, mDepositTransToAccountName, mDepositDate,
             mDepositAmount, mDepositAmountButton, mDepositSubmit, mDepositBonusBtn);
  QUILL_BIND(binder, mDepositBonusPage, mBonusClose, mBonusItemTemplate, mBonusItemContent, mBonusEmpty);
  QUILL_BIND(binder, mInsertBankPage, mInsertBankName, mInsertAccountNumber, mInsertAccountName,
             mInsertBankSubmit);
  QUILL_BIND(binder, mWithdrawPage, mWithdrawBankName, mWithdrawAccountNumber, mWithdrawAccountName,
             mWithdrawBalance, mWithdrawPassword, mWithdrawAmount, mWithdrawAmountButton, mWithdrawSubmit);
  QUILL_BIND(binder, mHistoryPage, mHistoryItemTemplate, mHistoryItemContent, mHistoryEmpty,
             mHistoryRefreshBtn);
  QUILL_BIND(binder, mAnnouncePage, mAnnounceValueText, mAccounceScrollRect, mAnnounceYesButton,
             mAnnounceCloseButton);
}

void BankForm::ProcessQueryDesposit(const SC_CMD_QUERY_BANK_DEPOSIT_body& deposit) {
  if (!mDepositPage) return;
  ShowAccount(deposit.yourBank, mDepositYourBankName, mDepositYourAccountNumber, mDepositYourAccountName);
  ShowAccount(deposit.transToBan, mDepositTransToBankName, mDepositTransToAccountNumber,
              mDepositTransToAccountName);
  mDepositDate->SetDate(DatePicker::Parse(deposit.date).value_or(DatePicker::Today()));
  mDepositAmount->SetText(std::to_string(deposit.depositAmount));
  ShowPanel(mDepositPage);
}

void BankForm::ProcessQueryWithdraw(const SC_CMD_QUERY_BANK_WITHDRAW_body& withdraw) {
  if (mWithdrawBankName)
    ShowAccount(withdraw.bank, mWithdrawBankName, mWithdrawAccountNumber, mWithdrawAccountName);
  mWithdrawBalance->SetText(MoneyConvert::GetThousandsSeparator(withdraw.balance));
  mWithdrawPassword->SetText({});
  mWithdrawAmount->SetText({});
  ShowPanel(mWithdrawPage);
}

void BankForm::ProcessQueryHistory(const SC_CMD_QUERY_BANK_STATUS_body& history) {
  ClearAllHistory();
  for (const bankStatusTran& row : history.trans) {
    FillLabels(
        Clone(mHistoryItemTemplate, mHistoryItemContent),
        {{"time", row.time}, {"depositWithdraw", row.ket}, {"amount", row.nominal}, {"status", row.status}});
  }
  mHistoryEmpty->SetActive(history.trans.empty());
  ShowPanel(mHistoryPage);
}

void BankForm::ProcessQueryBonus(const SC_CMD_QUERY_BANK_BONUS_body& bonus) {
  if (!mDepositBonusPage) return;
  ClearAllBonus();
  for (const bankBonusRow& row : bonus.bonus) {
    FillLabels(
        Clone(mBonusItemTemplate, mBonusItemContent),
        {{"date", row.time}, {"amount", std::to_string(row.amount)}, {"bonus", std::to_string(row.bonus)}});
  }
  mBonusEmpty->SetActive(bonus.bonus.empty());
}

void BankForm::ClearAllHistory() { mHistoryItemContent->DestroyChildren(); }

void BankForm::ClearAllBonus() {
  mBonusItemContent->DestroyChildren();
  mBonusEmpty->SetActive(true);
}

void BankForm::MarkTab(int index) {
  for (const Ref<Button>& button : mBankTapArray) {
    const Node& tab = *button->GetNode();
    const bool chosen = ParseInt(tab.Name()) == index;
    tab.Find("Image")->SetActive(chosen);
    tab.Find("Text")->GetComponent<Text>()->SetColor(Color::Grey(chosen ? 1 : 0));
  }
}

void BankForm::LeaveOnlyDeposit() {
  for (const Ref<Button>& tab : mBankTapArray) tab->SetActive(tab->GetNode()->Name() == kDepositTabName);
  mBankTapArray.front()->GetNode()->Parent()->GetComponent<Image>()->SetEnabled(false);
  mWithdrawSubmit->SetActive(false);
}

// The echo ends by itself, because setting an equal value raises nothing.
void BankForm::MirrorInto(BankForm& other) {
  for (const auto field :
       {&BankForm::mInsertAccountNumber, &BankForm::mInsertAccountName, &BankForm::mWithdrawPassword}) {
    (this->*field)->onValueChanged.Add((other.*field).Get(), &InputField::SetText);
  }
  mInsertBankName->onValueChange.Add(other.mInsertBankName->mCurText.Get(), &Text::SetText);
  mDepositDate->onPicked.Add(other.mDepositDate.Get(), &DatePicker::SetDate);
  // Only from the layout that the player sees: the hidden one's limits are not up to date.
  mAccounceScrollRect->onValueChanged.Add(&other, [this, &other] {
    if (IsShown())
      other.mAccounceScrollRect->SetNormalizedPosition(mAccounceScrollRect->NormalizedPosition());
  });
}

bankInfo BankForm::TypedAccount() const {
  return {mInsertBankName->mCurText->GetText(), mInsertAccountNumber->GetText(),
          mInsertAccountName->GetText()};
}

void BankForm::ShowPanel(const Ref<Node>& panel) {
  for (const Ref<Node>& each : {mDepositPage, mWithdrawPage, mHistoryPage}) {
    if (each) each->SetActive(each == panel);
  }
}

}  // namespace quill
