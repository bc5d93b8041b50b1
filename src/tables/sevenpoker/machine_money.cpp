/*
 * Keeps the credit and the cash as numbers and pushes them to the display's labels. Each change of
 * the credit sets the phase with it, so a later call can tell whether the label is current,
 * waiting or mid-payout. Attach comes before the calls that write a label, since they go straight
 * to the display.
 */
#include "tables/sevenpoker/machine_money.h"

#include <algorithm>

#include "model/login_manager.h"
#include "tables/sevenpoker/amounts.h"
#include "tables/sevenpoker/game6_chips.h"

namespace quill {

void MachineMoney::Attach(Ref<UIGame6Chips> display) {
  mDisplay = std::move(display);
  mDisplay->SetMoney(*this);
}

void MachineMoney::SetCredit(std::int64_t credit, Show show) {
  mCredit = credit;
  mPhase = Phase::Shown;
  mDisplay->SetTFCrditValue(mCredit, show == Show::Counting);
}

void MachineMoney::HoldCredit(std::int64_t credit) {
  mCredit = credit;
  mPhase = Phase::Held;
}

void MachineMoney::SetCash(std::int64_t cash, Show show) {
  mCash = cash;
  mDisplay->SetCash(mCash, show == Show::Counting);
}

void MachineMoney::TakeCash(std::int64_t cash, Show show, bool isMine) {
  SetCash(cash, show);
  if (isMine) LoginManager::GetInstance().SetMyCoin(cash);
}

void MachineMoney::ShowCash(bool shown) { shown ? mDisplay->ShowCash() : mDisplay->HideCash(); }

void MachineMoney::BeginPayout(std::int64_t before, std::int64_t total) {
  // Whatever the label showed, the win counts up from the credit that it was won on.
  mPaid = before;
  mCredit = AddAmounts(before, total);
  mPhase = Phase::Paying;
  mDisplay->SetTFCrditValue(mPaid, false);
}

// On a credit of 1000 and a win of 300, prizes of 200 and 100 take the label to 1200 and 1300,
// where the phase becomes Shown. A larger prize is cut to the credit, and one that comes after
// SetCredit has ended the payout moves nothing and takes 0 seconds.
float MachineMoney::PayIn(std::int64_t amount) {
  if (mPhase != Phase::Paying) return 0;
  mPaid = std::min(AddAmounts(mPaid, amount), mCredit);
  if (mPaid == mCredit) mPhase = Phase::Shown;
  return mDisplay->CountCreditTo(mPaid);
}

void MachineMoney::Settle() {
  if (mPhase == Phase::Paying) ShowCredit();
}

}  // namespace quill
