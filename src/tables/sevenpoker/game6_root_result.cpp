// UIGame6Root: the result of a hand, and its count into the credit.

#include "core/page.h"
#include "tables/sevenpoker/amounts.h"
#include "tables/sevenpoker/game6_chips.h"
#include "tables/sevenpoker/game6_poker.h"
#include "tables/sevenpoker/game6_result_control.h"
#include "tables/sevenpoker/game6_root.h"
#include "tables/sevenpoker/game6_user_bar.h"

namespace quill {
namespace {

using namespace Poker7Proto;
using enum enSound_SevenPoker;

// The bound belongs to the small wins: 100,000 plays the plain sound and 100,001 the big one.
constexpr std::int64_t kLargestSmallWin = 100'000;
constexpr std::pair<int, enSound_SevenPoker> kHandSounds[] = {
    {CT_4T_SINGLE, SevenPoker_CARDTYPE_4OFKIND},
    {CT_5STRAIGHT_FLUSH, SevenPoker_CARDTYPE_STRAIGHTFLUSH},
    {CT_5T_SINGLE, SevenPoker_CARDTYPE_5OFKIND},
    {CT_5STRAIGHT_FLUSH_RROYAL, SevenPoker_CARDTYPE_ROYALFLUSH},
};

int RowOf(int cardType) { return UIGame6Chips::NearestRow(cardType); }

/// A hand's result, or its save, ends what the hand showed and takes the player's buttons away.
void EndHand(UIGame6Root& root, UIGame6Chips& chips, UIGame6UserBar& bar) {
  // This stops the highlight and settles a running count, so callers run `EndHand` before they
  // touch the new credit or mark the new key cards.
  root.StopAnimation();
  root.PopAllPage();
  chips.Init(false);
  bar.ShowFulButton(false);
  bar.HideBFButton();
}

}  // namespace

// Lays the cards already dealt and hands the rest to the result sequencer, which calls back into
// this class. The credit is held rather than shown. `isShowCard` is false for a live result and
// true for one rebuilt from a snapshot.
void UIGame6Root::ProcessCompCardsRes(const SC_SUBS_COMP_CARDS_RES& res, bool isShowCard) {
  mAnswer.Came();
  IsStart = false;
  EndHand(*this, *mGameChips, *mUserBar);
  mMoney.HoldCredit(res.nowPlayer.totalJetton);
  // A hand that won nothing sets the flag at once. One that won, say, 500 clears it until
  // `ProcessSaveEvent` starts the count.
  IsCountWin = TotalWin(res.nowPlayer) <= 0;
  mGamePoker->Init(CurCard, false);
  mGameResulet->SetResultData(res, this, isShowCard);
}

// Starts the payout: the credit after the win is given to `mMoney` together with the total, and
// `mWins` then counts the prizes into it. The same path serves a live save and a snapshot taken
// during one.
void UIGame6Root::ProcessSaveEvent(const SC_SUBS_COMP_CARDS_RES& res) {
  const std::int64_t total = TotalWin(res.nowPlayer);
  mAnswer.Came();
  IsStart = false;
  EndHand(*this, *mGameChips, *mUserBar);
  mMoney.BeginPayout(res.nowPlayer.totalJetton, total);
  IsCountWin = true;
  if (mCurGameState == GameState::Player) {
    mStopWinButoon->SetActive(true);
    // `StopWin` leaves the button dimmed after its one request, so each payout lights it again.
    mStopWinButoon->GetNode()->SetOpacity(1);
  }
  // The watcher's role only hides the bet, fold and coin buttons during the payout.
  // `mCurGameState` keeps the real role, which `StopWin` tests.
  mUserBar->Init(GameState::Watcher);
  mGameChips->SetChipsCount(enGameState_sendCard_4, false, mMoney.Bets());
  mGamePoker->ShowLastThreeCard(false);
  SetSelectCard(res.ShowKeyCard);
  mWins.MarkPrizes(res);

  SoundManager::GetInstance().StopSound();
  PlayWinSound(total);
  mWins.CountIntoCredit(res);
}

void UIGame6Root::ShowSave() { mUserBar->ShowSaveButton(); }

void UIGame6Root::PlayWinSound(std::int64_t value) {
  PlayMachineSound(value > kLargestSmallWin ? SevenPoker_GAME_WIN_BIG : SevenPoker_GAME_WIN);
}

void UIGame6Root::SetAllCardShow(const std::vector<int>& card, const std::vector<int>& keyCard) {
  // This has to come before `SetSelectCard`, because it would stop the highlight that the call
  // starts.
  StopAnimation();
  mGamePoker->GetPokerFromServer(card, false);
  mGamePoker->ShowLastThreeCard(true);
  SetSelectCard(keyCard);
}

// Both card types are turned into the nearest row of the chips' table before the bonus is played.
void UIGame6Root::SetJappyValueJump(int cardType, int jpCardType, std::int64_t winValue) {
  mGamePoker->ShowWinImg();
  LogInfo("jppy win");
  mGameChips->PlayJappyBonus(RowOf(cardType), RowOf(jpCardType), winValue);
}

void UIGame6Root::SetFulWin(std::int64_t value) {
  PlayMachineSound(SevenPoker_FUL_GOLD);
  mGamePoker->ShowFulWin();
  mGameChips->SetFullWin(value);
}

void UIGame6Root::SetMurniWin(std::int64_t value, int cardType, std::int64_t totalWin) {
  mGamePoker->ShowWinImg();
  mGameChips->SetMurinWin(value, cardType, totalWin);
}

void UIGame6Root::SetOnluWin(std::int64_t value, int cardType) {
  // A hand that is not in the table plays no sound here, and its win is shown all the same.
  for (const auto& [hand, sound] : kHandSounds) {
    if (hand == cardType) PlayMachineSound(sound);
  }
  mGameChips->SetOnlyWin(value, cardType);
}

}  // namespace quill
