/*
 * Shows the cashier's state in one set of widgets and passes the player's entries back to it. View
 * ties the two together and has to come before Draw; from then on a change in the state names a
 * Part, and Draw refreshes the widgets of that part. The form keeps only a pointer to the state,
 * which must outlive its use here. Widgets that a layout may lack are tested before use, often one
 * on behalf of a whole group.
 */
#include "services/cashier/bank_form.h"

#include "core/page.h"
#include "engine/widgets/recycled_list.h"
#include "services/labels.h"

namespace quill {
namespace {

using namespace ClientProto;

// Tab nodes are named by their index, which MarkTab parses; this one is the deposit tab's.
constexpr std::string_view kDepositTabName = "0";

// The three labels share one type, so the compiler cannot catch a wrong order: bank, number, name.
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

void BankForm::View(BankFormState& state) {
  mState = &state;
  state.onChanged.Add(this, &BankForm::Draw);
  mWithdrawPassword->onValueChanged.Add(
      this, [this](const std::string& text) { mState->SetWithdrawPassword(text); });
  // Stands for all three fields of the account form, here and in DrawEntries: a layout has to bind
  // all of them or none.
  if (mInsertBankName) {
    mInsertAccountNumber->onValueChanged.Add(
        this, [this](const std::string& text) { mState->SetAccountNumber(text); });
    mInsertAccountName->onValueChanged.Add(this,
                                           [this](const std::string& text) { mState->SetAccountName(text); });
    mInsertBankName->onValueChange.Add(this, [this](const std::string& name) { mState->SetBankName(name); });
    // Until a bank is picked, the one that the drop-down shows first.
    if (state.TypedAccount().bankName.empty()) state.SetBankName(mInsertBankName->mCurText->GetText());
  }
  if (mDepositDate) {
    mDepositDate->onPicked.Add(this, [this](DatePicker::Date date) { mState->SetDepositDate(date); });
  }
  if (mAccounceScrollRect) {
    // Only from the layout that the player sees: the hidden one's limits are not up to date.
    mAccounceScrollRect->onValueChanged.Add(this, [this](Vec2 position) {
      if (IsShown()) mState->SetAnnouncementScroll(position);
    });
  }
  // Drawn at once, without waiting for the state to report a change.
  MarkTab(state.Tab());
}

void BankForm::Draw(Part part) {
  const BankFormState& state = *mState;
  switch (part) {
    case Part::Tab: return MarkTab(state.Tab());
    case Part::OnlyDeposit: return LeaveOnlyDeposit();
    case Part::Panel: {
      // Indexed by the value of ShownPanel, so the order matters: 1 shows the withdrawal panel and
      // hides the other two.
      const Ref<Node> panels[] = {mDepositPage, mWithdrawPage, mHistoryPage};
      for (std::size_t i = 0; i < std::size(panels); ++i) {
        if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == static_cast<int>(state.ShownPanel()));
      }
      return;
    }
    case Part::Deposit:
      // The page stands for the deposit widgets below, which are used without a test of their own.
      if (!mDepositPage) return;
      ShowAccount(state.YourBank(), mDepositYourBankName, mDepositYourAccountNumber, mDepositYourAccountName);
      ShowAccount(state.TransferTo(), mDepositTransToBankName, mDepositTransToAccountNumber,
                  mDepositTransToAccountName);
      mDepositDate->SetDate(state.DepositDate());
      mDepositAmount->SetText(state.DepositAmount());
      return;
    case Part::Withdraw:
      // The account labels may be missing, but the balance and the amount are needed in every
      // layout.
      if (mWithdrawBankName) {
        ShowAccount(state.Withdraw().bank, mWithdrawBankName, mWithdrawAccountNumber, mWithdrawAccountName);
      }
      mWithdrawBalance->SetText(MoneyConvert::GetThousandsSeparator(state.Withdraw().balance));
      mWithdrawAmount->SetText(state.WithdrawAmount());
      return;
    case Part::History: return DrawHistory();
    case Part::Bonus: return DrawBonus();
    case Part::BonusPage:
      if (mDepositBonusPage) mDepositBonusPage->SetActive(state.IsBonusPageShown());
      return;
    case Part::AccountForm:
      if (mInsertBankPage) mInsertBankPage->SetActive(state.IsAccountFormShown());
      return;
    case Part::Entries: return DrawEntries();
    case Part::Announcement:
      if (!mAnnouncePage) return;
      mAnnounceValueText->SetText(state.Announcement());
      // An empty text hides the page, so clearing the announcement in the state is enough to
      // dismiss it.
      mAnnouncePage->SetActive(!state.Announcement().empty());
      return;
    case Part::AnnouncementScroll:
      // Mirrors the test in View: the shown layout reports its position and the hidden one
      // follows, so the player's scrolling is not written back to the view being scrolled.
      if (mAccounceScrollRect && !IsShown())
        mAccounceScrollRect->SetNormalizedPosition(state.AnnouncementScroll());
      return;
  }
}

void BankForm::DrawEntries() {
  const BankFormState& state = *mState;
  mWithdrawPassword->SetText(state.WithdrawPassword());
  if (!mInsertBankName) return;
  // Sets the drop-down's label directly, the same one from which View takes the default bank.
  mInsertBankName->mCurText->SetText(state.TypedAccount().bankName);
  mInsertAccountNumber->SetText(state.TypedAccount().accNumber);
  mInsertAccountName->SetText(state.TypedAccount().accName);
}

void BankForm::DrawHistory() {
  const auto& rows = mState->History();
  mHistoryItemContent->GetComponentInParent<RecycledList>()->SetItems(
      static_cast<int>(rows.size()), [this](const Ref<Node>& item, int index) {
        // Looks the row up anew at each call, so a row filled after this method has returned shows
        // the history as it then is.
        const bankStatusTran& row = mState->History().at(static_cast<std::size_t>(index));
        FillLabels(item, {{"time", row.time},
                          {"depositWithdraw", row.ket},
                          {"amount", row.nominal},
                          {"status", row.status}});
      });
  mHistoryEmpty->SetActive(rows.empty());
}

void BankForm::DrawBonus() {
  if (!mDepositBonusPage) return;
  const auto& rows = mState->Bonus();
  mBonusItemContent->GetComponentInParent<RecycledList>()->SetItems(
      static_cast<int>(rows.size()), [this](const Ref<Node>& item, int index) {
        const bankBonusRow& row = mState->Bonus().at(static_cast<std::size_t>(index));
        FillLabels(item, {{"date", row.time},
                          {"amount", std::to_string(row.amount)},
                          {"bonus", std::to_string(row.bonus)}});
      });
  mBonusEmpty->SetActive(rows.empty());
}

void BankForm::MarkTab(int index) {
  for (const Ref<Button>& button : mBankTapArray) {
    const Node& tab = *button->GetNode();
    // Tabs are matched by name, not by their place in the array, and a name that is no number
    // matches no index.
    const bool chosen = ParseInt(tab.Name()) == index;
    tab.Find("Image")->SetActive(chosen);
    tab.Find("Text")->GetComponent<Text>()->SetColor(Color::Grey(chosen ? 1 : 0));
  }
}

// Works one way: nothing in this class brings the other tabs or the withdraw button back.
void BankForm::LeaveOnlyDeposit() {
  for (const Ref<Button>& tab : mBankTapArray) tab->SetActive(tab->GetNode()->Name() == kDepositTabName);
  // Reaches the tabs' shared parent through the first tab, so the array must not be empty.
  mBankTapArray.front()->GetNode()->Parent()->GetComponent<Image>()->SetEnabled(false);
  mWithdrawSubmit->SetActive(false);
}

}  // namespace quill
