/*
 * Offers three stakes, sends the one that was tapped to the server, and moves the check mark only
 * when the server has answered. The same request buys a stake or cancels it, and the answer tells
 * which of the two happened. SetMoney supplies the amounts that both the taps and SetBuyChoose
 * rely on.
 */
#include "tables/common/bars/buy_jackpot.h"

#include "core/page.h"
#include "model/login_manager.h"
#include "net/network_manager.h"

namespace quill {

using namespace TexaspokerProto;

void BuyJackpot::Bind(Binder& binder) {
  // Bound by reference, so the binder fills the stakes themselves and not copies.
  auto& [first, second, third] = mStakes;
  binder.Fields("m500Button, m500CheckImg, m500Text", first.button, first.checkImg, first.text);
  binder.Fields("m1000Button, m1000CheckImg, m1000Text", second.button, second.checkImg, second.text);
  binder.Fields("m2000Button, m2000CheckImg, m2000Text", third.button, third.checkImg, third.text);
}

void BuyJackpot::OnShown() {
  NetworkManager::ListenGame<SC_SUBS_BUY_JACKPOT>(mGame.gameId, SUBS_BUY_JACKPOT, this,
                                                  &BuyJackpot::HandBuyJackpotEvent);
  for (const Stake& stake : mStakes) {
    // The reference points into the member array, so a tap reads the amount that SetMoney stored
    // last, even if it was set after this.
    const auto buy = [this, &stake] { HandleStakeEvent(stake); };
    OnClick(stake.button, this, buy, mGame.click);
  }
}

void BuyJackpot::OnHidden() { NetworkManager::RemoveGSListerner(mGame.gameId, SUBS_BUY_JACKPOT); }

void BuyJackpot::SetMoney(std::int64_t iMoney_1, std::int64_t iMoney_2, std::int64_t iMoney_3) {
  const std::array amounts{iMoney_1, iMoney_2, iMoney_3};
  for (std::size_t i = 0; i < mStakes.size(); ++i) {
    mStakes[i].money = amounts[i];
    mStakes[i].text->SetText(MoneyConvert::GetKg(amounts[i], 1));
    mStakes[i].button->SetActive(amounts[i] > 0);
  }
}

void BuyJackpot::SetBuyChoose(std::int64_t buyNumber) {
  const Stake* bought = nullptr;
  if (buyNumber > 0) {
    const auto found = std::ranges::find(mStakes, buyNumber, &Stake::money);
    // Leaves before any mark is touched. With stakes of 500, 1000 and 2000, the number 1000 marks
    // the second, while 700 keeps the marks as they were.
    if (found == mStakes.end()) return;
    bought = &*found;
  }
  // Compares addresses and not amounts, so two equal stakes are not both marked; the first one
  // found gets the mark.
  for (const Stake& stake : mStakes) ShowStake(stake, &stake == bought);
}

void BuyJackpot::ShowStake(const Stake& stake, bool isBought) { stake.checkImg->SetActive(isBought); }

void BuyJackpot::HandleStakeEvent(const Stake& stake) {
  const ClientProto::AccountBaseInfo* account = LoginManager::GetInstance().GetAccountBaseInfo();
  if (!account) return;
  // Asking for the bought stake again cancels it, which needs no chips.
  if (account->coin >= stake.money || stake.checkImg->IsActive()) {
    SendBuyJackpot(stake.money);
  } else {
    ShowTips(LocManager::GetInstance().GetText(mTips.notEnough));
  }
}

void BuyJackpot::SendBuyJackpot(std::int64_t iCoin) const {
  NetworkManager::SendGameRecord(mGame.gameId, SUBS_BUY_JACKPOT, CS_SUBS_BUY_JACKPOT{iCoin});
}

void BuyJackpot::HandBuyJackpotEvent(const SC_SUBS_BUY_JACKPOT& answer) {
  TextId tip = mTips.refused;
  if (answer.result) {
    // An accepted answer of 0 means that the bet was cancelled, and the same 0 then clears the
    // marks. A refusal leaves them alone.
    tip = answer.jackpotVal != 0 ? mTips.bought : mTips.cancelled;
    SetBuyChoose(answer.jackpotVal);
  }
  ShowTips(LocManager::GetInstance().GetText(tip, {{"{0}", answer.jackpotVal}}));
}

}  // namespace quill
