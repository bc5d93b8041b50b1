#pragma once

#include <array>
#include <vector>

#include "engine/graphic.h"
#include "tables/common/dealer_figure.h"
#include "tables/common/table_records.h"

namespace quill {

/// The five community cards: it turns them street by street, and shows which of them win a pot.
class Board : public Component {
 public:
  static constexpr std::size_t kFlop = 3;
  static constexpr std::size_t kSize = 5;

  const std::vector<int>& Cards() const { return mPublicPokerList; }
  /// Takes all the cards so far, and turns those of the newest street.
  void Deal(const std::vector<int>& cards);
  /// Face up at once, in silence.
  void Restore(const std::vector<int>& cards);
  void Clear();
  /// Greys the cards that none of the pot's winners uses, and marks the key cards.
  void MarkWinners(const PotCmpRes& pot);

  void Bind(Binder& binder) override;

 private:
  void SetCards(const std::vector<int>& cards);
  void PlayPublicAnimation(std::size_t index, float fDelay);
  Sequence WaitAndPlay(std::size_t index, float fDelay);
  void Flip(std::size_t index, std::string_view sound);
  void ShowAtOnce(std::size_t count);
  void PlayFlip(std::size_t index, float normalizedTime);

  std::array<Ref<Image>, kSize> mTablePokerArray;
  std::array<Ref<Animator>, kSize> mTablePokerObjArray;
  Ref<DealerFigure> mDealer;
  std::vector<int> mPublicPokerList;
  std::array<SequenceHandle, kSize> mOpenOpenCardCoroutine;
};

}  // namespace quill
