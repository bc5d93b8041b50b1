/*
 * Presents a result in two ways: marks set at once on the pay table, and two sequences run by the
 * host, one for the highlight and one for the count. The count waits out each prize for the
 * seconds that the chips display returns, so the prizes follow one another.
 */
#include "tables/sevenpoker/machine_wins.h"

#include "platform/log.h"
#include "tables/sevenpoker/amounts.h"
#include "tables/sevenpoker/game6_chips.h"
#include "tables/sevenpoker/game6_poker.h"
#include "tables/sevenpoker/machine_money.h"

namespace quill {
namespace {

int RowOf(int cardType) { return UIGame6Chips::NearestRow(cardType); }

}  // namespace

void MachineWins::Attach(Component& host, Ref<UIGame6Poker> poker, Ref<UIGame6Chips> chips,
                         MachineMoney& money) {
  mHost = &host;
  mPoker = std::move(poker);
  mChips = std::move(chips);
  mMoney = &money;
}

void MachineWins::MarkPrizes(const Result& res) {
  const Poker7Proto::CmpPlayer& won = res.nowPlayer;
  if (won.jpWin > 0) mChips->SetJappyValue(RowOf(res.cardType));
  if (won.shadowWin > 0) mChips->SetShadowBonusValue(won.shadowWin);
  if (won.murniWin > 0) mChips->SetMurinWin(won.murniWin, res.cardType, won.winJetton);
  if (won.winJetton > 0) mChips->SetValueRed(RowOf(res.cardType), won.winJetton);
}

void MachineWins::HighlightKeyCards(const std::vector<int>& keyCard) {
  mHighlight = mHost->StartSequence(mPoker->SelectWinCard(keyCard));
}

void MachineWins::CountIntoCredit(const Result& res) { mCount = mHost->StartSequence(Count(res)); }

// The count ends before its own Settle, so a payout cut short stays in its phase until the money
// is settled or set elsewhere.
void MachineWins::Stop() {
  mHighlight.Stop();
  mCount.Stop();
}

// Takes a copy, because the sequence runs on after the caller's message may be gone, and because
// it changes the result.
Sequence MachineWins::Count(Result res) {
  Poker7Proto::CmpPlayer& won = res.nowPlayer;
  if (won.jpWin > 0) {
    LogInfo("jppy win");
    // The jackpot takes the base win along and leaves 0 behind, so it isn't counted twice: 500 and
    // 80 count as 580 here, and the last step is skipped.
    const std::int64_t amount = AddAmounts(won.jpWin, std::exchange(won.winJetton, 0));
    co_await Seconds{mChips->EndJappyWin(RowOf(res.cardType), RowOf(res.jPCardType), amount)};
  }
  if (won.fullWin > 0) {
    mPoker->ShowFulWin();
    co_await Seconds{mChips->EndFullWIn(won.fullWin)};
  }
  if (won.murniWin > 0) {
    mPoker->ShowWinImg();
    co_await Seconds{mChips->EndMurinWin(won.murniWin, res.cardType, won.winJetton)};
  }
  if (won.shadowWin > 0) co_await Seconds{mChips->EndShadowWin(won.shadowWin)};
  if (won.winJetton > 0) co_await Seconds{mChips->EndOnlyWin(won.winJetton, res.cardType)};
  co_await NextFrame{};
  mMoney->Settle();
}

}  // namespace quill
