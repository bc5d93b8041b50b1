#pragma once

#include <initializer_list>
#include <vector>

#include "core/text/drop_down.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "net/protocol/client_services.h"
#include "services/cashier/date_picker.h"

namespace quill {

/// One set of the cashier's widgets, in one layout. It shows what it is told; `UIBankPage` decides.
class BankForm : public Component {
 public:
  void ProcessQueryDesposit(const ClientProto::SC_CMD_QUERY_BANK_DEPOSIT_body& deposit);
  void ProcessQueryWithdraw(const ClientProto::SC_CMD_QUERY_BANK_WITHDRAW_body& withdraw);
  void ProcessQueryHistory(const ClientProto::SC_CMD_QUERY_BANK_STATUS_body& history);
  void ProcessQueryBonus(const ClientProto::SC_CMD_QUERY_BANK_BONUS_body& bonus);
  void ClearAllHistory();
  void ClearAllBonus();

  /// Tabs are named by number: 0 deposit, 1 withdraw, 2 status.
  void MarkTab(int index);
  /// At a table a player may only deposit.
  void LeaveOnlyDeposit();
  /// Copies whatever the player enters here into `other`.
  void MirrorInto(BankForm& other);
  ClientProto::bankInfo TypedAccount() const;

  void Bind(Binder& binder) override;

  Ref<Node> mBankRoot;
  Ref<Button> mBackButton;
  std::vector<Ref<Button>> mBankTapArray;

  // The live edition's form has no deposit panel, account form or bonus list.
  Ref<Node> mDepositPage;
  Ref<DatePicker> mDepositDate;
  Ref<Text> mDepositAmount;
  Ref<Button> mDepositAmountButton;
  Ref<Button> mDepositSubmit;
  Ref<Button> mDepositBonusBtn;
  Ref<Node> mDepositBonusPage;
  Ref<Button> mBonusClose;
  Ref<Node> mInsertBankPage;
  Ref<Button> mInsertBankSubmit;

  Ref<Text> mWithdrawAmount;
  Ref<Button> mWithdrawAmountButton;
  Ref<Button> mWithdrawSubmit;
  Ref<Button> mHistoryRefreshBtn;

  // Only the two-layout cashier shows the bank rules.
  Ref<Node> mAnnouncePage;
  Ref<Text> mAnnounceValueText;
  Ref<ScrollView> mAccounceScrollRect;
  Ref<Button> mAnnounceYesButton;
  Ref<Button> mAnnounceCloseButton;

 private:
  void ShowPanel(const Ref<Node>& panel);

  Ref<Text> mDepositYourBankName;
  Ref<Text> mDepositYourAccountNumber;
  Ref<Text> mDepositYourAccountName;
  Ref<Text> mDepositTransToBankName;
  Ref<Text> mDepositTransToAccountNumber;
  Ref<Text> mDepositTransToAccountName;
  Ref<UIDropDown> mInsertBankName;
  Ref<InputField> mInsertAccountNumber;
  Ref<InputField> mInsertAccountName;
  Ref<Node> mWithdrawPage;
  Ref<Text> mWithdrawBankName;
  Ref<Text> mWithdrawAccountNumber;
  Ref<Text> mWithdrawAccountName;
  Ref<Text> mWithdrawBalance;
  Ref<InputField> mWithdrawPassword;  ///< hidden: nothing checks it, and no request carries it
  Ref<Node> mHistoryPage;
  Ref<Node> mHistoryItemTemplate;
  Ref<Node> mHistoryItemContent;
  Ref<Node> mHistoryEmpty;
  Ref<Node> mBonusItemTemplate;
  Ref<Node> mBonusItemContent;
  Ref<Node> mBonusEmpty;
};

}  // namespace quill
