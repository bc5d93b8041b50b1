/*
 * Keeps the pot as a row of chip piles and a counter. Piles are opened in order from the first, so
 * the number of open ones is also the index of the next. Collected chips count in mAllGameChip at
 * once but wait in mArriving until Land puts them on the last open pile. Collect and Pay call Land
 * first, so that they work on settled piles.
 */
#include "tables/domino/pot_piles.h"

#include "engine/ui.h"
#include "tables/common/bet_marker.h"
#include "tables/common/table_records.h"

namespace quill::Game5 {
namespace {

constexpr float kChipPause = 0.1f;

}  // namespace

QUILL_SCRIPT(PotPiles)

void PotPiles::Bind(Binder& binder) {
  QUILL_BIND(binder, mGame5AllinChipsRoot, mTableJackPotText);
  binder.Field("mChipsImage", mLevels.mChipsImage);
}

void PotPiles::OnBound() { mCounter.Attach(mTableJackPotText, CountingText::Format::NineDigits); }

Sprite PotPiles::ChipFor(std::int64_t amount) const {
  return mLevels.GetChipsImage(mLevels.GetTargetChipsLevel(amount));
}

int PotPiles::OpenCount() const {
  return static_cast<int>(std::ranges::count_if(mGame5AllinChipsRoot,
                                                [](const Ref<ChipPile>& pile) { return pile->IsActive(); }));
}

// With no pile open the first one serves as the target.
Vec2 PotPiles::Foot() const { return mGame5AllinChipsRoot[std::max(OpenCount() - 1, 0)]->Foot(); }

ChipPile& PotPiles::OpenPile() {
  const int open = OpenCount();
  // Once all are open, further amounts share the last pile.
  if (open == std::ssize(mGame5AllinChipsRoot)) return *mGame5AllinChipsRoot.back();
  mGame5AllinChipsRoot[open]->Open();
  return *mGame5AllinChipsRoot[open];
}

bool PotPiles::Collect(std::int64_t total, const std::vector<std::int64_t>& potShow) {
  Land();
  // The last pile may hold several entries.
  const auto closed =
      std::min<std::ptrdiff_t>({std::ssize(potShow) - 1, OpenCount(), std::ssize(mGame5AllinChipsRoot) - 1});
  // Sets the finished piles to the server's amounts. With three entries, two open piles and more
  // places in the row, the first two are corrected; the last entry is left out.
  for (std::ptrdiff_t i = 0; i < closed; ++i) {
    ChipPile& pile = *mGame5AllinChipsRoot[i];
    if (pile.Amount() != potShow[i]) pile.Fill(potShow[i], mLevels, 0);
  }
  if (total <= mAllGameChip) {
    // A total below the known one means chips went back: from 500 to 450, Pay takes 50 off the
    // piles.
    if (total < mAllGameChip) Pay(TakeChips(mAllGameChip, total));
    return false;
  }
  // The exchange yields the old total while storing the new one: from 300 to 500, 200 chips are
  // arriving.
  mArriving = TakeChips(total, std::exchange(mAllGameChip, total));
  // Land fills the last open pile, so one must be open before the timer runs.
  OpenPile();
  mLanding = After(BetMarker::kCollectTime, [this] { Land(); });
  return true;
}

void PotPiles::Land() {
  mLanding.Stop();
  // Lets Land be called early or twice; the amount is emptied as it is added, so it counts once.
  if (mArriving == 0) return;
  ChipPile& pile = *mGame5AllinChipsRoot[OpenCount() - 1];
  pile.Fill(AddChips(pile.Amount(), std::exchange(mArriving, 0)), mLevels, kChipPause);
  mCounter.ChangeTextCount(mAllGameChip);
}

void PotPiles::Pay(std::int64_t amount) {
  Land();
  mAllGameChip = TakeChips(mAllGameChip, amount);
  mCounter.ChangeTextCount(mAllGameChip);
  // Takes from the last pile backwards. Paying 70 from piles of 100 and 50 closes the second, and
  // the remaining 20 leave 80 on the first.
  for (int i = OpenCount() - 1; i >= 0 && amount > 0; --i) {
    ChipPile& pile = *mGame5AllinChipsRoot[i];
    const std::int64_t left = TakeChips(pile.Amount(), amount);
    // Must read the pile before Reduce or Close changes its amount.
    amount = TakeChips(amount, pile.Amount());
    left > 0 ? pile.Reduce(left, mLevels, kChipPause) : pile.Close();
  }
}

void PotPiles::Restore(const std::vector<std::int64_t>& potShow) {
  ClosePiles();
  for (const std::int64_t amount : potShow) {
    // An empty entry would otherwise open a pile with nothing on it.
    if (amount == 0) continue;
    ChipPile& pile = OpenPile();
    pile.Restore(AddChips(pile.Amount(), amount), mLevels);
  }
  mAllGameChip = SumChips(potShow);
  mCounter.Set(mAllGameChip);
}

void PotPiles::ClosePiles() {
  mLanding.Stop();
  mArriving = 0;
  for (const Ref<ChipPile>& pile : mGame5AllinChipsRoot) pile->Close();
}

}  // namespace quill::Game5
