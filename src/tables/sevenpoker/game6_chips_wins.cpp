// UIGame6Chips: presenting the prizes of a result, and draining them into the credit.

#include <algorithm>

#include "core/page.h"
#include "tables/sevenpoker/amounts.h"
#include "tables/sevenpoker/game6_chips.h"

namespace quill {
namespace {

using enum enSound_SevenPoker;

constexpr int kRows = UIGame6Chips::kRows;

// Hand types count from 1, so 0, negative numbers and anything above 10 have no row. NearestRow
// still gives a row for those, so callers ask here first where a wrong row must not be marked.
bool HasRow(int cardType) { return cardType >= 1 && cardType <= kRows; }

}  // namespace

// A light that is still running is stopped first, so two sweeps cannot light rows at the same
// time.
void UIGame6Chips::PlayJappyBonus(int startRow, int endRow, std::int64_t amount) {
  StopJappyTween();
  mJappyAniCor = StartSequence(RunJackpotLight(startRow, endRow, amount));
  OnlyJPTextFlash();
}

Sequence UIGame6Chips::RunJackpotLight(int startRow, int endRow, std::int64_t amount) {
  constexpr int kFullTurnSteps = UIGame6Config::TWEEN_JAPPY_COUNT * kRows;
  const float stepSeconds =
      UIGame6Config::TWEEN_JAPPY_TIME_ALL / static_cast<float>(kFullTurnSteps + kRows - startRow + endRow);
  // Two full turns, then the way up from startRow to endRow, and one more so that the light also
  // stands on endRow. From row 9 to row 3 that is 20 + 6 + 1 = 27 steps; from a row to itself it
  // is 21. Adding kRows before the remainder keeps it from going negative when endRow is the
  // larger.
  const int steps = kFullTurnSteps + (startRow - endRow + kRows) % kRows + 1;
  FlashRow(startRow);
  PlayMachineSound(SevenPoker_JIPPY_LOOP);

  // The light climbs the table, and comes in again at the bottom.
  for (int step = 0, row = startRow; step < steps; ++step, row = (row + kRows - 1) % kRows) {
    Highlight(row, true);
    co_await Seconds{stepSeconds};
    Highlight(row, false);
  }
  // The loop has just put out the last row it lit, which is endRow, so it is lit again here and
  // stays lit.
  Highlight(endRow, true);
  FlashRow(endRow);
  StopFlashing(RowName(startRow));
  StopFlashing(mJappyValueTexts[startRow]);

  // The amount counts up on the row where the light set out, not on the one where it stopped.
  mJappyValueTexts[startRow]->SetColor(kWinColor);
  mCounter.LetNumberJump(amount, mJappyValueTexts[startRow], Digits::Grouped);
  PlayMachineSound(SevenPoker_JIPPY_WIN);
  // Raised last, when the row is marked and the count has been started; the root answers with
  // SAVE.
  mJappyStopped();
}

void UIGame6Chips::FlashRow(int row) {
  ControlTextFlashing(RowName(row));
  ControlTextFlashing(mJappyValueTexts[row]);
}

void UIGame6Chips::SetFullWin(std::int64_t amount) {
  mCounter.Write(mBonusCountText, MoneyConvert::GetThousandsSeparator(amount));
  ControlTextFlashing(mTFFULText);
  ControlTextFlashing(mBonusCountText);
}

// Empty for a type outside 1 to 10, and for a row beyond the murni labels, which may be fewer than
// the rows of the pay table.
Ref<Text> UIGame6Chips::MurniLabel(int cardType) const {
  const int row = NearestRow(cardType);
  return HasRow(cardType) && row < std::ssize(mChipsCountTexts) ? mChipsCountTexts[row] : nullptr;
}

void UIGame6Chips::SetMurinWin(std::int64_t amount, int cardType, std::int64_t plainWin) {
  LogInfo("murni win {}", amount);
  const int row = NearestRow(cardType);
  // The row's name turns red only if the row still shows half the plain win: with a plain win of
  // 400 it must read 200. A label without a number reads as empty, which equals no amount.
  if (HasRow(cardType) && NumberCounter::Read(mJappyValueTexts[row]) == plainWin / 2) {
    RowName(row)->SetColor(kWinColor);
  }
  if (const Ref<Text> label = MurniLabel(cardType)) ControlTextFlashing(label);
}

void UIGame6Chips::SetShadowWin(std::int64_t amount) {
  LogInfo("shadow bonus win");
  SetShadowBonusValue(amount);
}

void UIGame6Chips::SetOnlyWin(std::int64_t amount, int cardType) {
  if (!HasRow(cardType)) return;
  SetValueRed(NearestRow(cardType), amount);
  ControlTextFlashing(RowName(NearestRow(cardType)));
}

void UIGame6Chips::SetJappyValue(int row) {
  OnlyJPTextFlash();
  mJappyValueTexts.at(row)->SetColor(kWinColor);
}

// The checked at() comes first, so a row outside the table throws here before the unchecked
// accesses in this method and in EndJappyWin.
void UIGame6Chips::SetValueRed(int row, std::int64_t amount) {
  mJappyValueTexts.at(row)->SetColor(kWinColor);
  mCounter.Write(mJappyValueTexts[row], MoneyConvert::GetThousandsSeparator(amount));
}

float UIGame6Chips::EndJappyWin(int amountRow, int markedRow, std::int64_t amount) {
  SetValueRed(amountRow, amount);
  Highlight(markedRow, true);
  ControlTextFlashing(RowName(markedRow));
  return Drain(mJappyValueTexts[amountRow], amount);
}

// The prize is written again before the drain, because Drain counts down from whatever the label
// shows. Here that is the prize itself, so it ends at 0.
float UIGame6Chips::EndFullWIn(std::int64_t amount) {
  mCounter.Write(mBonusCountText, MoneyConvert::GetThousandsSeparator(amount));
  ControlTextFlashing(mBonusCountText);
  return Drain(mBonusCountText, amount);
}

// Unlike the other drains, this one does not write the prize into its label first. The label shows
// the murni prize, and the amount is taken off that: 5000 less a win of 2000 leaves 3000.
float UIGame6Chips::EndMurinWin(std::int64_t amount, int cardType, std::int64_t plainWin) {
  SetMurinWin(amount, cardType, plainWin);
  return Drain(MurniLabel(cardType), amount);
}

float UIGame6Chips::EndShadowWin(std::int64_t amount) {
  SetShadowBonusValue(amount);
  return Drain(mBonusShadowText, amount, Digits::Plain);
}

float UIGame6Chips::EndOnlyWin(std::int64_t amount, int cardType) {
  SetOnlyWin(amount, cardType);
  return Drain(HasRow(cardType) ? mJappyValueTexts[NearestRow(cardType)] : nullptr, amount);
}

// The credit is paid before the label is looked at, so a prize without a label still reaches the
// player. The label then falls by the amount but not below 0: 500 less 200 ends at 300, 200 less
// 200 at 0. The seconds are those of the label's count, or of the credit's where no number is
// shown.
float UIGame6Chips::Drain(const Ref<Text>& label, std::int64_t amount, Digits digits) {
  const float creditSeconds = mMoney ? mMoney->PayIn(amount) : 0;
  const auto shown = label ? NumberCounter::Read(label) : std::nullopt;
  if (!shown) return creditSeconds;
  return mCounter.OnlyWinTextJump(*shown > amount ? AddAmounts(*shown, -amount) : 0, label, digits);
}

float UIGame6Chips::CountCreditTo(std::int64_t credit) {
  // The credit may still be on its way to the last prize, and must not lose the rest of that.
  mTFCrditText->SetText(MachineText(enLanguage_7Poker::KEY_GAME6_TEXT_CRDIT));
  mCounter.Finish(CreditLabel());
  return mCounter.OnlyWinTextJump(credit, CreditLabel(), Digits::Grouped);
}

}  // namespace quill
