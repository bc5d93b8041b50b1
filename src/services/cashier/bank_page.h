#pragma once

#include <string>
#include <vector>

#include "model/event_args.h"
#include "services/buy_in/input_num_page.h"
#include "services/cashier/bank_form.h"

namespace quill {

class UIWhirlScp;

/// The cashier: deposits, withdrawals, their status, and the player's bank account. It keeps the form's
/// state, of which each of its one or two sets of widgets is a view.
class UIBankPage : public Component {
 public:
  /// `tbcode` is the room from which it is opened.
  virtual void OpenBankPage(bool isFromGameIn, bool isLobby, const std::string& tbcode);

  void Bind(Binder& binder) override;

 protected:
  enum Tab { kDeposit, kWithdraw, kStatus };

  void Query(Tab tab);
  virtual void SendFirstQuery() { Query(kDeposit); }
  virtual std::string_view WithdrawGuardKey() const { return "TIME_CLICL_WITHDRAW"; }
  bool IsFromGameIn() const { return m_bIsFromGameIn; }

  std::vector<Ref<BankForm>> mForms;  ///< the layouts
  BankFormState mState;

 private:
  static constexpr std::int64_t m_LIntervalsTime = 60;

  void OnCreated() override;
  void OnStart() override { SendFirstQuery(); }
  void Wire(BankForm& form);
  bool TakesDeposits() const { return static_cast<bool>(mForms.front()->mDepositPage); }

  void HandleBankTapEvent(Tab tab);
  void OnHistoryRefreshClick();
  void HandleCloseEvent();
  void HandleDepositBonusEvent();
  void HandleCloseBonusEvent();
  /// Opens the key pad for that amount.
  void AskForAmount(void (BankFormState::*enter)(std::string));

  /// Whether a submit of this kind may go; if so, the next must wait.
  bool ClickOutTime(std::string_view key);
  void HandleDepositSubmitEvent();
  void HandleWithdrawSubmitEvent();
  void HandleInsertBankSubmitEvent();

  void HandleQueryBankEvent(const EventArgs_QueryBank& answer);
  void ProcessQueryBank(const ClientProto::SC_CMD_QUERY_BANK_body& answer);
  void HandleDoingBankEvent(const EventArgs_DoingBank& answer);
  void HandleMessageBoxEventInsertBankOk();

  Ref<UITakeCoinInputNumPage> mInputNumPage;
  std::string mTbcode;
  bool mIsLobby = true;
  bool m_bIsFromGameIn = false;
};

/// The cashier in two layouts, which shows the bank's rules first.
class UIBankPageForVertical final : public UIBankPage {
 public:
  void OpenBankPage(bool isFromGameIn, bool isLobby, const std::string& tbcode) override;

  void Bind(Binder& binder) override;

 private:
  void OnBound() override;
  void OnHidden() override;
  /// It waits for the rules.
  void SendFirstQuery() override {}
  void HandleQueryBankRule(const EventArgs_BankRule& answer);
  void ShowAnnouncePage(const std::string& content);
  void CloseAnnouncePage();

  Ref<UIWhirlScp> mSwitcher;
};

/// The live edition's cashier, which only pays out.
class UIBankOrvanePage final : public UIBankPage {
 public:
  void OpenBankPage(bool isFromGameIn, bool isLobby, const std::string& tbcode) override;

 private:
  void SendFirstQuery() override { Query(kWithdraw); }
  std::string_view WithdrawGuardKey() const override { return "TIME_CLICL_WITHDRAW_ORVANE"; }
};

}  // namespace quill
