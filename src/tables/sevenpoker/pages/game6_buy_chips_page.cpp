/*
 * Lets the player pick a number of whole units and sends it to the root as coin in or coin out.
 * OpenBuyChipPage sets the prices and resets the choice, the step buttons change only mUnits, and
 * both amounts on show are worked out from it again each time. Confirming sends the request and
 * closes the page without waiting for an answer.
 */
#include "tables/sevenpoker/pages/game6_buy_chips_page.h"

#include <algorithm>

#include "core/page.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/game6_root.h"

namespace quill {

using enum enLanguage_7Poker;

QUILL_SCRIPT(UIGame6ButChipsPage)

void UIGame6ButChipsPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mCloseButton, mMaskButton, mConfirmButton, mAddOneButton, mAddTenButton,
             mReduceOneButton, mReduceTenButton, mTitleText, mCashText, mBuyCountText, mRatioText);
}

void UIGame6ButChipsPage::OnCreated() {
  UIGame6DialogBase::OnCreated();
  mCloseButton->onClick.Add(this, &UIGame6ButChipsPage::HandleCloseEvent);
  mMaskButton->onClick.Add(this, &UIGame6ButChipsPage::HandleCloseEvent);
  mConfirmButton->onClick.Add(this, &UIGame6ButChipsPage::HandleConfirmEvent);
  mAddOneButton->onClick.Add(this, [this] { HandleAddChipsEvent(1); });
  mAddTenButton->onClick.Add(this, [this] { HandleAddChipsEvent(10); });
  mReduceOneButton->onClick.Add(this, [this] { HandleAddChipsEvent(-1); });
  mReduceTenButton->onClick.Add(this, [this] { HandleAddChipsEvent(-10); });
}

void UIGame6ButChipsPage::OpenBuyChipPage(std::int64_t ratio, std::int64_t unit, std::int64_t allValue,
                                          int buyChipsType, Ref<UIGame6Root> root) {
  mRoot = std::move(root);
  bili = ratio;
  oneCashCoin = unit;
  AllValue = allValue;
  mUnits = 0;
  enCurType = static_cast<ENCurType>(buyChipsType);
  const bool out = enCurType == ENCurType::CoinOut;
  countText = MachineText(out ? KEY_GAME6_BUYCHIPS_COIN : KEY_GAME6_BUYCHIPS_CASH);
  mTitleText->SetText(MachineText(out ? KEY_GAME6_BUYCHIPS_TITLE_COINOUT : KEY_GAME6_BUYCHIPS_TITLE_COININ));
  mRatioText->SetText(fmt::format("{} = {}: 1", MachineText(KEY_GAME6_BUYCHIPS_COIN), bili));
  ShowAmounts();
}

void UIGame6ButChipsPage::HandleAddChipsEvent(int units) {
  // A ratio or unit of zero would make the division below divide by zero, and a negative amount
  // could put the clamp's upper bound under its lower one.
  if (bili <= 0 || oneCashCoin <= 0 || AllValue <= 0) return;
  // With a ratio of 10, a unit of 100 and 5500 to spend, a unit costs 1000. A step of +10
  // therefore stops at 5 units and leaves 500, and a step of -10 stops at 0.
  mUnits = std::clamp<std::int64_t>(mUnits + units, 0, AllValue / UnitCost());
  ShowAmounts();
}

std::int64_t UIGame6ButChipsPage::ChosenAmount() const {
  return mUnits * (enCurType == ENCurType::CoinIn ? oneCashCoin : UnitCost());
}

void UIGame6ButChipsPage::ShowAmounts() {
  mBuyCountText->SetText(std::to_string(ChosenAmount()));
  mCashText->SetText(countText + MoneyConvert::GetThousandsSeparator(AllValue - mUnits * UnitCost()));
}

void UIGame6ButChipsPage::HandleConfirmEvent() {
  // Units above zero also prove that HandleAddChipsEvent found oneCashCoin positive, so the next
  // division has a valid divisor.
  if (mUnits == 0) return;
  // The root gets a multiple of oneCashCoin, not the amount. In the example above, 5 units send 5
  // for coin in, but 50 for coin out, where the chosen amount is 5 * 1000.
  const std::int64_t beishu = ChosenAmount() / oneCashCoin;
  enCurType == ENCurType::CoinOut ? mRoot->SendCoinOut(beishu) : mRoot->SendCoinIn(beishu);
  HandleCloseEvent();
}

void UIGame6ButChipsPage::HandleCloseEvent() {
  ClosePageOf(*this);
  PlayMachineSound(enSound_SevenPoker::SevenPoker_CLOSE);
}

}  // namespace quill
