#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/signal.h"
#include "net/protocol/poker7_proto.h"

namespace quill {

class UIGame6Root;

/// Presents a result: the cards, then one kind of prize a second, and last SAVE or the loss. A new result, or
/// the next game, cuts that short; a save does not.
class UIGame6ResultControl : public Component {
 public:
  /// The seven cards, and those that make the hand.
  Signal<const std::vector<int>&, const std::vector<int>&> OnShowCard;
  /// The hand's type, the jackpot's type, and the jackpot with the plain win.
  Signal<int, int, std::int64_t> mJpWin;
  Signal<std::int64_t> mFullWin;
  /// The prize, the hand's type and the plain win.
  Signal<std::int64_t, int, std::int64_t> mMurniWin;
  Signal<std::int64_t> mShadowWin;
  /// The plain win and the hand's type.
  Signal<std::int64_t, int> mOnlyWin;

  /// With `isNotWait` the first step comes in the next frame.
  void SetResultData(const Poker7Proto::SC_SUBS_COMP_CARDS_RES& result, const Ref<UIGame6Root>& root,
                     bool isNotWait);
  void Stop() { mPresenting.Stop(); }

 private:
  Sequence Present(Poker7Proto::SC_SUBS_COMP_CARDS_RES result, Ref<UIGame6Root> root, bool isNotWait);

  SequenceHandle mPresenting;
};

}  // namespace quill
