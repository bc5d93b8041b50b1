#pragma once

#include <vector>

#include "core/text/drop_down.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "services/cashier/bank_form_state.h"

namespace quill {

/// One set of the cashier's widgets, in one layout: a view of the form's state, which `UIBankPage` keeps.
class BankForm : public Component {
 public:
  /// Draws `state` from now on, and enters into it what the player enters here.
  void View(BankFormState& state);

  void Bind(Binder& binder) override;

  // What the page answers, and the root that it shows.
  Ref<Node> mBankRoot;
  Ref<Button> mBackButton;
  std::vector<Ref<Button>> mBankTapArray;
  Ref<Button> mHistoryRefreshBtn;
  Ref<Button> mWithdrawAmountButton;
  Ref<Button> mWithdrawSubmit;

  // The live edition's form has no deposit panel, account form or bonus list.
  Ref<Node> mDepositPage;
  Ref<Button> mDepositAmountButton;
  Ref<Button> mDepositSubmit;
  Ref<Button> mDepositBonusBtn;
  Ref<Button> mBonusClose;
  Ref<Button> mInsertBankSubmit;

  // Only the two-layout cashier shows the bank rules.
  Ref<Button> mAnnounceYesButton;
  Ref<Button> mAnnounceCloseButton;

 private:
  using Part = BankFormState::Part;

  void Draw(Part part);
  void DrawEntries();
  void DrawHistory();
  void DrawBonus();
  void MarkTab(int index);
  void LeaveOnlyDeposit();

  BankFormState* mState = nullptr;

  Ref<Text> mDepositYourBankName;
  Ref<Text> mDepositYourAccountNumber;
  Ref<Text> mDepositYourAccountName;
  Ref<Text> mDepositTransToBankName;
  Ref<Text> mDepositTransToAccountNumber;
  Ref<Text> mDepositTransToAccountName;
  Ref<DatePicker> mDepositDate;
  Ref<Text> mDepositAmount;
  Ref<Node> mDepositBonusPage;
  Ref<Node> mBonusItemTemplate;
  Ref<Node> mBonusItemContent;
  Ref<Node> mBonusEmpty;
  Ref<Node> mInsertBankPage;
  Ref<UIDropDown> mInsertBankName;
  Ref<InputField> mInsertAccountNumber;
  Ref<InputField> mInsertAccountName;
  Ref<Node> mWithdrawPage;
  Ref<Text> mWithdrawBankName;
  Ref<Text> mWithdrawAccountNumber;
  Ref<Text> mWithdrawAccountName;
  Ref<Text> mWithdrawBalance;
  Ref<InputField> mWithdrawPassword;  ///< hidden: nothing checks it, and no request carries it
  Ref<Text> mWithdrawAmount;
  Ref<Node> mHistoryPage;
  Ref<Node> mHistoryItemTemplate;
  Ref<Node> mHistoryItemContent;
  Ref<Node> mHistoryEmpty;
  Ref<Node> mAnnouncePage;
  Ref<Text> mAnnounceValueText;
  Ref<ScrollView> mAccounceScrollRect;
};

}  // namespace quill
