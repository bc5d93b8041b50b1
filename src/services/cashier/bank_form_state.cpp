/*
 * Keeps the cashier's form and raises the changed part after each write, so that a layout that
 * draws on the signal reads the new value.
 */
#include "services/cashier/bank_form_state.h"

namespace quill {

using namespace ClientProto;

void BankFormState::ShowDeposit(const SC_CMD_QUERY_BANK_DEPOSIT_body& deposit) {
  mYourBank = deposit.yourBank;
  mTransferTo = deposit.transToBan;
  mDepositDate = DatePicker::Parse(deposit.date).value_or(DatePicker::Today());
  mDepositAmount = std::to_string(deposit.depositAmount);
  onChanged(Part::Deposit);
  Show(Panel::Deposit);
}

void BankFormState::ShowWithdraw(const SC_CMD_QUERY_BANK_WITHDRAW_body& withdraw) {
  mWithdraw = withdraw;
  mWithdrawAmount.clear();
  onChanged(Part::Withdraw);
  // A password typed for the former query must not outlast it.
  SetWithdrawPassword({});
  Show(Panel::Withdraw);
}

void BankFormState::ShowHistory(std::shared_ptr<const std::vector<bankStatusTran>> rows) {
  // A null answer keeps the former rows: mHistory must never be null, as History() dereferences
  // it.
  if (rows) mHistory = std::move(rows);
  onChanged(Part::History);
  Show(Panel::Status);
}

void BankFormState::ShowBonus(std::vector<bankBonusRow> rows) {
  mBonus = std::move(rows);
  onChanged(Part::Bonus);
}

void BankFormState::ShowBonusPage(bool shown) {
  Change(mBonusPageShown, shown, Part::BonusPage);
  if (shown) ShowBonus({});
}

}  // namespace quill
