/*
 * Shows a bet as a stack of chips with a counting label. The amount picks a level, which picks the
 * chip picture, and its share of that level's mark picks the number of chips. Fill and Reduce
 * store the amount, start the label and replace the running sequence, which then shows the chips
 * one by one. Levels are passed to the sequences by value, so they stay valid across the pauses.
 */
#include "tables/domino/chip_pile.h"

#include "engine/ui.h"

namespace quill::Game5 {
namespace {

constexpr int kFullStack = 8;
constexpr float kLeastWidth = 105;
constexpr float kWidthPerLetter = 8;
constexpr float kWidthAroundText = 57;

/// Two chips, and two more for each quarter of `mark` that the amount reaches.
int ChipsWhenBuilt(double amount, double mark) {
  // Each comparison adds as 0 or 1: 60 of 100 passes two marks and gives 6 chips, and the full
  // stack of 8 starts at 75.
  return 2 + 2 * ((amount >= 0.25 * mark) + (amount >= 0.5 * mark) + (amount >= 0.75 * mark));
}

int ChipsWhenTakenDown(double amount, double mark) {
  return amount <= 0.25 * mark ? 1 : amount <= 0.5 * mark ? 2 : amount <= 0.75 * mark ? 4 : 6;
}

}  // namespace

int ChipLevels::GetTargetChipsLevel(std::int64_t targetChips) const {
  // With a largest buy-in of 1000, up to 249 is level 1, 250 to 500 is level 2, and from 501 it is
  // level 3.
  return targetChips < mMaxGold / 4 ? 1 : targetChips <= mMaxGold / 2 ? 2 : 3;
}

Sprite ChipLevels::GetChipsImage(int level) const { return mChipsImage.at(level - 1); }

double ChipLevels::Mark(int step) const {
  const std::int64_t quarter = mMaxGold / 4;
  return static_cast<double>(std::array{quarter, mMaxGold / 2, 3 * quarter, mMaxGold}.at(step));
}

QUILL_SCRIPT(ChipPile)

void ChipPile::Bind(Binder& binder) { QUILL_BIND(binder, mChips, mPlate, mChipsCount); }

void ChipPile::OnBound() {
  // The plate is resized on every write of the label, so it also grows and shrinks during a count.
  mLabel.Attach(mChipsCount, CountingText::Format::Grouped, [this] { UpdateGameChipWidth(); });
}

void ChipPile::Open() {
  SetActive(true);
  mPlate->SetActive(false);
  ShowChips(0);
}

void ChipPile::Close() {
  SetActive(false);
  mAmount = 0;
  mLabel.Set(0);
}

void ChipPile::Fill(std::int64_t amount, const ChipLevels& levels, float pause) {
  mAmount = amount;
  mPlate->SetActive(true);
  mLabel.ChangeTextCount(amount);
  chipsCoroutine.Stop();
  chipsCoroutine = StartSequence(BuildUp(levels, pause));
}

void ChipPile::Restore(std::int64_t amount, const ChipLevels& levels) {
  // Writing the amount first makes the count in Fill find nothing to do, so the label does not
  // run.
  mLabel.Set(amount);
  Fill(amount, levels, 0);
}

void ChipPile::Reduce(std::int64_t amount, const ChipLevels& levels, float pause) {
  // The exchange yields the old amount for the starting level and stores the new one, which
  // TakeDown reads.
  const int fromLevel = levels.GetTargetChipsLevel(std::exchange(mAmount, amount));
  mLabel.ChangeTextCount(amount);
  // The earlier sequence must end first, or two of them would set the same chips in turn.
  chipsCoroutine.Stop();
  chipsCoroutine = StartSequence(TakeDown(levels, fromLevel, pause));
}

Sequence ChipPile::BuildUp(ChipLevels levels, float pause) {
  const int targetLevel = levels.GetTargetChipsLevel(mAmount);
  // With a buy-in of 1000, an amount of 300 is level 2 and measured against 500, which gives 6
  // chips. The loop stacks 8 of level 1, then starts again from one with the picture of level 2
  // and stops at 6.
  const int lastCount = ChipsWhenBuilt(static_cast<double>(mAmount), levels.Mark(targetLevel - 1));
  for (int level = 1; level <= targetLevel; ++level) {
    SetChipsImage(levels.GetChipsImage(level));
    for (int count = 1; count <= (level == targetLevel ? lastCount : kFullStack); ++count) {
      ShowChips(count);
      co_await Seconds{pause};
    }
  }
}

Sequence ChipPile::TakeDown(ChipLevels levels, int fromLevel, float pause) {
  // Going from 600 to 200 at a buy-in of 1000 passes levels 3, 2 and 1. Each starts at seven chips
  // and goes down to 1, 2 and 2.
  for (int level = fromLevel; level >= levels.GetTargetChipsLevel(mAmount); --level) {
    SetChipsImage(levels.GetChipsImage(level));
    const int left = ChipsWhenTakenDown(static_cast<double>(mAmount), levels.Mark(level));
    for (int count = kFullStack - 1; count >= left; --count) {
      ShowChips(count);
      co_await Seconds{pause};
    }
  }
}

void ChipPile::ShowChips(int count) {
  for (int i = 0; i < std::ssize(mChips); ++i) mChips[i]->SetActive(i < count);
}

void ChipPile::SetChipsImage(const Sprite& sprite) {
  for (const Ref<Image>& chip : mChips) chip->SetSprite(sprite);
}

void ChipPile::UpdateGameChipWidth() {
  const auto letters = static_cast<float>(mChipsCount->GetText().size());
  // "1,250,000" has nine characters and gives 129; "250" would give 81 and is held at 105.
  mPlate->SetWidth(std::max(kLeastWidth, kWidthPerLetter * letters + kWidthAroundText));
}

}  // namespace quill::Game5
