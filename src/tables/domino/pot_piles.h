#pragma once

#include <cstdint>
#include <vector>

#include "tables/domino/chip_pile.h"

namespace quill::Game5 {

/// The middle of the table: a pile for each round's chips, and the counter of them all. When every pile is
/// taken, the last one takes what comes.
class PotPiles : public Component {
 public:
  void SetMaxGold(std::int64_t maxGold) { mLevels.mMaxGold = maxGold; }
  /// The picture of a flying chip.
  Sprite ChipFor(std::int64_t amount) const;
  /// Where chips fly to and from, in the world: the pile opened last, or else the first.
  Vec2 Foot() const;

  /// Puts the closed piles right by `potShow`, and opens one for what `total` adds. That one and the counter
  /// fill when the seats' chips have landed. False when nothing was added.
  bool Collect(std::int64_t total, const std::vector<std::int64_t>& potShow);
  /// Takes a win off the counter, and off the piles from the last one back.
  void Pay(std::int64_t amount);
  /// At once.
  void Restore(const std::vector<std::int64_t>& potShow);
  /// Removes the piles, and leaves the counter.
  void ClosePiles();

  void Bind(Binder& binder) override;

 private:
  void OnBound() override;
  int OpenCount() const;
  ChipPile& OpenPile();
  /// Shows the chips that were on their way.
  void Land();

  std::vector<Ref<ChipPile>> mGame5AllinChipsRoot;  ///< in the order of opening
  Ref<Text> mTableJackPotText;
  ChipLevels mLevels;

  CountingText mCounter;
  std::int64_t mAllGameChip = 0;
  std::int64_t mArriving = 0;  ///< of that, still in the air
  SequenceHandle mLanding;
};

}  // namespace quill::Game5
