#pragma once

#include <cstdint>

#include "engine/text.h"

namespace quill {

/// The sum of all pots, above the board.
class PotBox : public Component {
 public:
  /// Shows the total; a hidden box appears when the chips that fly to it have landed.
  void Collect(std::int64_t total);
  /// At once; the box is hidden while the pot is empty.
  void Restore(std::int64_t total);
  void Pay(std::int64_t amount);
  void Hide();

  void Bind(Binder& binder) override;

 private:
  Sequence WaitTimeShowChip(float fTime);
  void SetTotal(std::int64_t total);
  void UpdateGameChipWidth();

  Ref<Node> mGame4ChipsRoot;
  Ref<Text> mGame4ChipsText;
  std::int64_t mAllGameChip = 0;
  SequenceHandle mPotCoroutine;
};

}  // namespace quill
