#pragma once

#include <string>
#include <vector>

#include "engine/signal.h"
#include "net/protocol/client_services.h"
#include "platform/geometry.h"
#include "services/cashier/date_picker.h"

namespace quill {

/// What the cashier's form holds, once for every layout that shows it. `UIBankPage` fills it from the
/// server's answers; each layout (`BankForm`) draws it, and writes into it what the player enters there, so
/// that the other layout shows the same and a submit reads it from here.
class BankFormState {
 public:
  /// The part that changed, which each layout draws again.
  enum class Part {
    Tab,
    OnlyDeposit,
    Panel,
    Deposit,
    Withdraw,
    History,
    Bonus,
    BonusPage,
    AccountForm,
    Entries,
    Announcement,
    AnnouncementScroll
  };
  /// The three panels are numbered as their tabs are; at most one of them is shown.
  enum class Panel { None = -1, Deposit, Withdraw, Status };

  Signal<Part> onChanged;

  // From the page.

  /// Tabs are named by number: 0 deposit, 1 withdraw, 2 status.
  void MarkTab(int tab) { Change(mTab, tab, Part::Tab); }
  /// At a table a player may only deposit.
  void LeaveOnlyDeposit() { Change(mOnlyDeposit, true, Part::OnlyDeposit); }
  void ShowDeposit(const ClientProto::SC_CMD_QUERY_BANK_DEPOSIT_body& deposit);
  void ShowWithdraw(const ClientProto::SC_CMD_QUERY_BANK_WITHDRAW_body& withdraw);
  /// Keeps the rows where they are, in the server's answer.
  void ShowHistory(std::shared_ptr<const std::vector<ClientProto::bankStatusTran>> rows);
  void ShowBonus(std::vector<ClientProto::bankBonusRow> rows);
  /// Opening the bonus list empties it until the server sends one.
  void ShowBonusPage(bool shown);
  void ShowAccountForm(bool shown) { Change(mAccountFormShown, shown, Part::AccountForm); }
  /// Shown while it is not empty.
  void ShowAnnouncement(std::string text) { Change(mAnnouncement, std::move(text), Part::Announcement); }
  void SetDepositAmount(std::string amount) { Change(mDepositAmount, std::move(amount), Part::Deposit); }
  void SetWithdrawAmount(std::string amount) { Change(mWithdrawAmount, std::move(amount), Part::Withdraw); }

  // From the player, in either layout.

  void SetDepositDate(DatePicker::Date date) { Change(mDepositDate, date, Part::Deposit); }
  void SetBankName(std::string name) { Change(mTypedAccount.bankName, std::move(name), Part::Entries); }
  void SetAccountNumber(std::string number) {
    Change(mTypedAccount.accNumber, std::move(number), Part::Entries);
  }
  void SetAccountName(std::string name) { Change(mTypedAccount.accName, std::move(name), Part::Entries); }
  void SetWithdrawPassword(std::string password) {
    Change(mWithdrawPassword, std::move(password), Part::Entries);
  }
  void SetAnnouncementScroll(Vec2 position) {
    Change(mAnnouncementScroll, position, Part::AnnouncementScroll);
  }

  int Tab() const { return mTab; }
  bool OnlyDeposit() const { return mOnlyDeposit; }
  Panel ShownPanel() const { return mPanel; }
  const ClientProto::bankInfo& YourBank() const { return mYourBank; }
  const ClientProto::bankInfo& TransferTo() const { return mTransferTo; }
  DatePicker::Date DepositDate() const { return mDepositDate; }
  const std::string& DepositAmount() const { return mDepositAmount; }
  /// The last withdraw data, whose balance bounds a withdrawal; empty until they come.
  const ClientProto::SC_CMD_QUERY_BANK_WITHDRAW_body& Withdraw() const { return mWithdraw; }
  const std::string& WithdrawAmount() const { return mWithdrawAmount; }
  const std::vector<ClientProto::bankStatusTran>& History() const { return *mHistory; }
  const std::vector<ClientProto::bankBonusRow>& Bonus() const { return mBonus; }
  bool IsBonusPageShown() const { return mBonusPageShown; }
  bool IsAccountFormShown() const { return mAccountFormShown; }
  /// As it was typed, untrimmed.
  const ClientProto::bankInfo& TypedAccount() const { return mTypedAccount; }
  const std::string& WithdrawPassword() const { return mWithdrawPassword; }
  const std::string& Announcement() const { return mAnnouncement; }
  Vec2 AnnouncementScroll() const { return mAnnouncementScroll; }

 private:
  /// Setting an equal value raises nothing, so that a layout that draws what it has just entered ends there.
  template <class T, class U>
  void Change(T& field, U&& value, Part part) {
    if (field == value) return;
    field = std::forward<U>(value);
    onChanged(part);
  }
  void Show(Panel panel) { Change(mPanel, panel, Part::Panel); }

  int mTab = 0;
  bool mOnlyDeposit = false;
  Panel mPanel = Panel::None;
  ClientProto::bankInfo mYourBank;
  ClientProto::bankInfo mTransferTo;
  DatePicker::Date mDepositDate = DatePicker::Today();
  std::string mDepositAmount;
  ClientProto::SC_CMD_QUERY_BANK_WITHDRAW_body mWithdraw;
  std::string mWithdrawAmount;
  std::shared_ptr<const std::vector<ClientProto::bankStatusTran>> mHistory =
      std::make_shared<const std::vector<ClientProto::bankStatusTran>>();
  std::vector<ClientProto::bankBonusRow> mBonus;
  bool mBonusPageShown = false;
  bool mAccountFormShown = false;
  ClientProto::bankInfo mTypedAccount;
  std::string mWithdrawPassword;
  std::string mAnnouncement;
  Vec2 mAnnouncementScroll{0, 1};
};

}  // namespace quill
