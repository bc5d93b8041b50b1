/*
 * Plays a result as one timed sequence. It completes the hand if cards are missing, shows the
 * winning cards, and raises one signal for each kind of prize that was won, with a pause after
 * each but the plain win. It draws nothing itself: the listeners present the prizes, and the root
 * is asked to deal the missing cards and to offer SAVE.
 */
#include "tables/sevenpoker/game6_result_control.h"

#include "engine/engine.h"
#include "engine/templates.h"
#include "platform/log.h"
#include "tables/sevenpoker/amounts.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/game6_root.h"

namespace quill {
namespace {

constexpr float kStepSeconds = 1;
/// Cards a second, when a folded hand is completed.
constexpr float kCompletionSpeed = 6;

}  // namespace

QUILL_SCRIPT(UIGame6ResultControl)

void UIGame6ResultControl::SetResultData(const Poker7Proto::SC_SUBS_COMP_CARDS_RES& result,
                                         const Ref<UIGame6Root>& root, bool isNotWait) {
  mPresenting.Stop();
  mPresenting = StartSequence(Present(result, root, isNotWait));
}

// The result is copied into the sequence, so `won` stays valid across the waits even when the
// caller's message is gone.
Sequence UIGame6ResultControl::Present(Poker7Proto::SC_SUBS_COMP_CARDS_RES result, Ref<UIGame6Root> root,
                                       bool isNotWait) {
  const Poker7Proto::CmpPlayer& won = result.nowPlayer;
  // With 7 cards in the result and 5 on the table, 2 are missing and the wait is 2 × 0.15 = 0.3
  // seconds. The sizes are signed, so a longer hand on the table gives a negative number and not a
  // huge one.
  const auto missing = static_cast<float>(std::ssize(result.cardList) - std::ssize(root->CurrentCards()));
  if (missing > 0) {
    root->ShowCardAnimation(kCompletionSpeed, result.cardList);
    // isNotWait is used up by the first wait it skips. If cards had to be dealt, the winning cards
    // still get their full second.
    co_await Seconds{std::exchange(isNotWait, false) ? 0 : missing * UIGame6Config::TWEEN_SHOWCARD_TIME};
    LogInfo("select{:.7g}", Time::Now());
  }
  OnShowCard(result.cardList, result.ShowKeyCard);
  co_await Seconds{isNotWait ? 0 : kStepSeconds};

  // A jackpot takes the plain win with it, and offers SAVE itself when its light has stopped.
  const bool isJackpot = won.jpWin > 0;
  // With a plain win of 100 and a jackpot of 5000, the jackpot signal carries 5100 and plainWin is
  // 0. The same money is then not shown a second time as a plain win.
  const std::int64_t plainWin = isJackpot ? 0 : won.winJetton;
  if (isJackpot) {
    mJpWin(result.cardType, result.jPCardType, AddAmounts(won.winJetton, won.jpWin));
    co_await Seconds{kStepSeconds};
  }
  if (won.fullWin > 0) {
    mFullWin(won.fullWin);
    co_await Seconds{kStepSeconds};
  }
  if (won.murniWin > 0) {
    mMurniWin(won.murniWin, result.cardType, plainWin);
    co_await Seconds{kStepSeconds};
  }
  if (won.shadowWin > 0) {
    mShadowWin(won.shadowWin);
    co_await Seconds{kStepSeconds};
  }
  LogInfo("{}", plainWin > 0 ? "only win" : "not win");
  if (plainWin > 0) mOnlyWin(plainWin, result.cardType);

  if (TotalWin(won) <= 0) {
    PlayMachineSound(enSound_SevenPoker::SevenPoker_GAME_LOSE);
  } else if (!isJackpot) {
    root->ShowSave();
  }
}

}  // namespace quill
