/*
 * Keeps the pot's total, its text and the width of its box in step through SetTotal, while a
 * single sequence handle governs the delayed appearance of the box.
 */
#include "tables/texas/pot_box.h"

#include "core/money.h"
#include "engine/templates.h"
#include "tables/common/table_records.h"
#include "tables/texas/player_chip.h"

namespace quill {
namespace {

constexpr float kLeastWidth = 105;
constexpr float kWidthPerLetter = 8;
constexpr float kWidthAroundText = 57;

}  // namespace

QUILL_SCRIPT(PotBox)

void PotBox::Bind(Binder& binder) { QUILL_BIND(binder, mGame4ChipsRoot, mGame4ChipsText); }

void PotBox::Collect(std::int64_t total) {
  SetTotal(total);
  // The new total is already written here, so a visible box needs no wait.
  if (mGame4ChipsRoot->IsActive()) return;
  mPotCoroutine.Stop();
  mPotCoroutine = StartSequence(WaitTimeShowChip(UIGame4PlayerChip::kCollectTime));
}

Sequence PotBox::WaitTimeShowChip(float fTime) {
  co_await Seconds{fTime};
  mGame4ChipsRoot->SetActive(true);
}

void PotBox::Restore(std::int64_t total) {
  // A wait left over from Collect would otherwise open the box later, even for an empty pot.
  mPotCoroutine.Stop();
  SetTotal(total);
  mGame4ChipsRoot->SetActive(total > 0);
}

void PotBox::Pay(std::int64_t amount) { SetTotal(TakeChips(mAllGameChip, amount)); }

void PotBox::Hide() {
  mPotCoroutine.Stop();
  mGame4ChipsRoot->SetActive(false);
}

void PotBox::SetTotal(std::int64_t total) {
  mAllGameChip = total;
  mGame4ChipsText->SetText(MoneyConvert::GetThousandsSeparator(total));
  UpdateGameChipWidth();
}

// Six letters give 8 * 6 + 57 = 105, the least width; nine give 129.
void PotBox::UpdateGameChipWidth() {
  const auto letters = static_cast<float>(mGame4ChipsText->GetText().size());
  mGame4ChipsRoot->SetWidth(std::max(kLeastWidth, kWidthPerLetter * letters + kWidthAroundText));
}

}  // namespace quill
