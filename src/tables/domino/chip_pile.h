#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tables/domino/counting_text.h"

namespace quill::Game5 {

/// How amounts look as chips at one table: their level, 1 to 3, by its largest buy-in.
struct ChipLevels {
  int GetTargetChipsLevel(std::int64_t targetChips) const;
  Sprite GetChipsImage(int level) const;
  /// A quarter, a half, three quarters and the whole of the largest buy-in, for `step` 0 to 3.
  double Mark(int step) const;

  std::vector<Sprite> mChipsImage;
  std::int64_t mMaxGold = 0;
};

/// The chips of one betting round: a stack of up to eight over their amount. Hidden while it is free.
class ChipPile : public Component {
 public:
  /// What it holds, which its label may still be counting to.
  std::int64_t Amount() const { return mAmount; }
  /// Where chips land and leave, in the world.
  Vec2 Foot() const { return mChips.front()->GetNode()->WorldPosition(); }

  /// Takes the pile, which shows nothing until it is filled.
  void Open();
  void Close();
  /// Stacks the chips anew, one every `pause` seconds, and counts to the amount.
  void Fill(std::int64_t amount, const ChipLevels& levels, float pause);
  /// The same without the count.
  void Restore(std::int64_t amount, const ChipLevels& levels);
  /// Takes chips off until `amount` is left.
  void Reduce(std::int64_t amount, const ChipLevels& levels, float pause);

  void Bind(Binder& binder) override;

 private:
  void OnBound() override;
  Sequence BuildUp(ChipLevels levels, float pause);
  Sequence TakeDown(ChipLevels levels, int fromLevel, float pause);
  void ShowChips(int count);
  void SetChipsImage(const Sprite& sprite);
  void UpdateGameChipWidth();

  std::array<Ref<Image>, 8> mChips;  ///< from the bottom up
  Ref<Node> mPlate;
  Ref<Text> mChipsCount;

  CountingText mLabel;
  std::int64_t mAmount = 0;
  SequenceHandle chipsCoroutine;
};

}  // namespace quill::Game5
