/*
 * Writes the numbers on the machine's panel: credit, cash, bets, prizes, bonuses and the pay
 * table. SetChipsInfo fills it from a status message, while SetChipsCount derives the bonus and
 * the pays from the bets of the hand. Values are either written at once or counted up to through
 * mCounter. Pays are kept as base amounts in mBasePay and multiplied anew in ShowPay. Labels that
 * flash are listed in mFlashing, so that Init can stop them all.
 */
#include "tables/sevenpoker/game6_chips.h"

#include <algorithm>
#include <numeric>

#include "core/page.h"
#include "tables/sevenpoker/amounts.h"

namespace quill {
namespace {

using enum enLanguage_7Poker;

constexpr Color TextColor_Yellow{1, 0.8f, 0.2f, 1};
// The room's own mint green.
constexpr Color kMurniColor = Color::FromRgb(0x5fe08f);
constexpr Color kBetColor = Color::FromBytes(233, 179, 5);
constexpr float kLitMask = 0.5f;
constexpr int kFulBonusPerBet = 10;

// Ranks repeat every 13 codes: 1 and 14 give "A", 10 gives "10", and 13 gives "K" because its
// remainder is 0.
std::string RankText(int card) {
  constexpr int kRanks = 13;
  switch (const int rank = card % kRanks) {
    case 0: return "K";
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    default: return std::to_string(rank);
  }
}

// Relies on the caption's first child being the text that holds its number.
Ref<Text> NumberOf(const Ref<Text>& caption) { return caption->GetNode()->Child(0)->GetComponent<Text>(); }

}  // namespace

QUILL_SCRIPT(UIGame6Chips)

void UIGame6Chips::Bind(Binder& binder) {
  QUILL_BIND(binder, mTFCrditText, mTFBetText, mTFFULText, mCashText, mBonusCountText, mBonusShadowText,
             mJappyPointText, mChipsCountTexts, mChipsValueTexts, mJappyValueTexts, mJackPotRoot);
}

// Rows run against card types: type kRows lies in row 0 and type 1 in the last row. Types outside
// that range land on the nearest end.
int UIGame6Chips::NearestRow(int cardType) { return kRows - std::clamp(cardType, 1, kRows); }

Ref<Text> UIGame6Chips::RowName(int row) const {
  return mJackPotRoot->Child(row)->Find("Name")->GetComponent<Text>();
}

Ref<Text> UIGame6Chips::CreditLabel() const { return NumberOf(mTFCrditText); }

void UIGame6Chips::Init(bool clearGame) {
  mCounter.FinishAll();
  // Loops over a copy, because StopFlashing erases from mFlashing and would invalidate the
  // iteration.
  for (const Ref<Text>& label : std::vector(mFlashing)) StopFlashing(label);
  StopJappyTween();
  if (clearGame) SetChipsCount(Poker7Proto::enGameState_noStart, false, {});
  for (const Ref<Text>& label : mChipsCountTexts) label->SetColor(kMurniColor);
  for (const Ref<Text>& label : mChipsValueTexts) label->SetColor(kBetColor);
  mTFFULText->SetColor(kWhite);
  mBonusCountText->SetColor(kWinColor);
}

void UIGame6Chips::SetChipsInfo(const Poker7Proto::SC_SUBS_GAME_STATUS& status) {
  // Has to come before SetChipsCount, whose ShowPay multiplies these base pays.
  mBasePay = status.mWinGet;
  SetFulShow(1);
  SetChipsPrize(status.bBet);
  SetChipsCount(status.gameStatus, false, status.nowPlayer.betLists);
  SetShadowBonusValue(0);
}

void UIGame6Chips::SetChipsCount(int gameState, bool animate, std::span<const std::int64_t> bets) {
  for (std::size_t i = 0; i < mChipsValueTexts.size(); ++i) {
    mChipsValueTexts[i]->SetText(i < bets.size() ? MoneyConvert::GetThousandsSeparator(bets[i]) : "");
  }
  const bool inHand = gameState >= Poker7Proto::enGameState_sendCard_1 &&
                      gameState <= Poker7Proto::enGameState_waitCompareCard;
  const std::int64_t staked = std::accumulate(bets.begin(), bets.end(), std::int64_t{0});
  // The number of bets times the last one. Bets of 100, 200 and 300 give 3 * 300 = 900, while
  // their sum of 600 gives a bonus of 6000. A hand without bets has multiplier 0, so its pays show
  // 0.
  const std::int64_t multiplier = bets.empty() ? 0 : std::ssize(bets) * bets.back();
  ShowFulBonus(inHand ? staked * kFulBonusPerBet : 0, animate);
  // Outside a hand the multiplier is 1, which shows the base pays themselves.
  ShowPay(inHand ? multiplier : 1, animate);
}

void UIGame6Chips::SetJappyValue(std::vector<std::int64_t> basePay) {
  mBasePay = std::move(basePay);
  ShowPay(1, false);
}

void UIGame6Chips::ShowPay(std::int64_t multiplier, bool animate) {
  for (int row = 0; row < kRows; ++row) {
    const int cardType = kRows - row;
    // Index 0 of mBasePay is never shown, as card types here run from kRows down to 1. A type
    // beyond the list pays 0, and a product too large for 64 bits stops at the limit.
    const std::int64_t pay =
        cardType < std::ssize(mBasePay) ? MultiplyAmounts(multiplier, mBasePay[cardType]) : 0;
    const Color color = row % 2 == 0 ? TextColor_Yellow : kWhite;
    const Ref<Text>& value = mJappyValueTexts[row];
    value->SetColor(color);
    if (animate) {
      mCounter.LetNumberJump(pay, value, Digits::Grouped);
    } else {
      RowName(row)->SetColor(color);
      mCounter.Write(value, MoneyConvert::GetThousandsSeparator(pay));
    }
  }
}

void UIGame6Chips::ShowFulBonus(std::int64_t bonus, bool animate) {
  if (bonus <= 0) return mCounter.Write(mBonusCountText, "");
  if (!animate) return mCounter.Write(mBonusCountText, std::to_string(bonus));
  // A bonus of 0 or less leaves the label blank, so it gets a number again before the count
  // starts.
  if (mBonusCountText->GetText().empty()) mBonusCountText->SetText("0");
  mCounter.LetNumberJump(bonus, mBonusCountText, Digits::Plain);
}

void UIGame6Chips::SetChipsPrize(std::span<const std::int64_t> prizes) {
  for (std::size_t row = 0; row < mChipsCountTexts.size(); ++row) {
    // Fills the rows from the end of the list: prizes 5, 10 and 20 put 20 in row 0 and 5 in row 2.
    // Rows past the list go blank.
    mCounter.Write(mChipsCountTexts[row], row < prizes.size() ? std::to_string(prizes.rbegin()[row]) : "");
  }
}

void UIGame6Chips::SetTFCrditValue(std::int64_t credit, bool count) {
  mTFCrditText->SetText(MachineText(KEY_GAME6_TEXT_CRDIT));
  if (count) return mCounter.LetNumberJump(credit, CreditLabel(), Digits::Grouped);
  mCounter.Write(CreditLabel(), MoneyConvert::GetThousandsSeparator(credit));
}

void UIGame6Chips::SetCash(std::int64_t cash, bool count) {
  // A negative balance shows as 0, counted or not.
  cash = std::max<std::int64_t>(cash, 0);
  if (count) return mCounter.LetNumberJump(cash, mCashText, Digits::Grouped);
  mCounter.Write(mCashText, "CASH: " + MoneyConvert::GetThousandsSeparator(cash));
}

void UIGame6Chips::SetTFBetValue(const std::string& scale) {
  mTFBetText->SetText(MachineText(KET_GAME6_TEXT_BET));
  // A scale of "2" reads "2X"; an empty one shows "error" in its place.
  NumberOf(mTFBetText)->SetText(scale.empty() ? "error" : scale + "X");
}

void UIGame6Chips::SetFulShow(int card) {
  mTFFULText->SetText(MachineText(KEY_GAME6_TEXT_FUL) + " " + RankText(card));
}

void UIGame6Chips::SetShadowBonusValue(std::int64_t value) {
  mCounter.Write(mBonusShadowText, value == 0 ? "" : std::to_string(value));
  // Zero both blanks the label and ends its flashing; another value starts the flashing afresh.
  value == 0 ? StopFlashing(mBonusShadowText) : ControlTextFlashing(mBonusShadowText);
}

void UIGame6Chips::Highlight(int row, bool lit) {
  mJackPotRoot->Child(row)->Find("Mask")->GetComponent<Image>()->SetColor(
      kWhite.WithAlpha(lit ? kLitMask : 0));
}

void UIGame6Chips::ControlTextFlashing(const Ref<Text>& label, float seconds) {
  // Stopping first keeps the label to one entry in mFlashing and one fade, however often this is
  // called.
  StopFlashing(label);
  label->SetAlpha(0);
  Animate().Fade(label, 1, seconds).SetLoops(Tween::kEndless, LoopType::Yoyo);
  mFlashing.push_back(label);
}

void UIGame6Chips::StopFlashing(const Ref<Text>& label) {
  KillTweensOf(label);
  // The fade can be cut off at any alpha, so the label is made fully visible again. For a label
  // that was not flashing, the erase below does nothing.
  label->SetAlpha(1);
  std::erase(mFlashing, label);
}

void UIGame6Chips::OnlyJPTextFlash() {
  ControlTextFlashing(mJappyPointText, UIGame6Config::TWEEN_JPTEXT_TIME);
}

void UIGame6Chips::StopJappyTween() {
  mJappyAniCor.Stop();
  for (int row = 0; row < kRows; ++row) {
    StopFlashing(RowName(row));
    StopFlashing(mJappyValueTexts[row]);
    Highlight(row, false);
  }
  StopFlashing(mJappyPointText);
  // StopFlashing leaves a label visible, but this one stays hidden between flashes, so its alpha
  // goes back to 0 afterwards.
  mJappyPointText->SetAlpha(0);
}

}  // namespace quill
