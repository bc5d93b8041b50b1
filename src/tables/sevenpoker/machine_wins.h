#pragma once

#include <vector>

#include "engine/component.h"
#include "net/protocol/poker7_proto.h"

namespace quill {

class MachineMoney;
class UIGame6Chips;
class UIGame6Poker;

/// What a saved result shows: the marks of its prizes on the pay table, the highlight of the key cards and
/// the count of each prize into the credit, one after another. Stopping ends the highlight and the count.
class MachineWins {
 public:
  using Result = Poker7Proto::SC_SUBS_COMP_CARDS_RES;

  /// `host` runs the sequences; none of these may outlive the others.
  void Attach(Component& host, Ref<UIGame6Poker> poker, Ref<UIGame6Chips> chips, MachineMoney& money);

  void MarkPrizes(const Result& res);
  /// Greys all but the key cards, a moment from now.
  void HighlightKeyCards(const std::vector<int>& keyCard);
  void CountIntoCredit(const Result& res);
  void Stop();

 private:
  Sequence Count(Result res);

  Component* mHost = nullptr;
  Ref<UIGame6Poker> mPoker;
  Ref<UIGame6Chips> mChips;
  MachineMoney* mMoney = nullptr;
  SequenceHandle mHighlight;
  SequenceHandle mCount;
};

}  // namespace quill
