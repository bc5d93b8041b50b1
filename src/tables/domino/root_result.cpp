/*
 * Shows the end of a hand: the banner first, then the result, which the shared sequencer steps
 * through by calling back OnRevealed, ShowPot and ShowJackPotWin. ProcessCompCardsRes stores the
 * result with the sequencer and starts the banner. StopPkCor can cut the whole thing short at any
 * step, and the handlers for the next messages rely on that.
 */
#include "core/page.h"
#include "tables/domino/domino_sound.h"
#include "tables/domino/root.h"
#include "tables/domino/side_pages.h"

namespace quill::Game5 {

using enum enLanguage_Domino;

namespace {

constexpr float kBannerDelay = 0.5f;
constexpr float mPkWaitTime = 1;
constexpr float kJackpotPageTime = 3;
/// The start of the line of a player's dominoes in the moves log, which is drawn with markup.
constexpr std::string_view kPlayCardsLine = "<color=#ffffff>  {NAME} : </color>";

}  // namespace

void UIGame5Root::ProcessCompCardsRes(const SC_SUBS_COMP_CARDS_RES& compCardsRes) {
  StopPkCor();
  mHand.BeginResult(compCardsRes);
  ShowShuffle(false);
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    AsDomino(seat)->ClearChips();
    // A throw whose push was lost leaves the peek open; the hand ends with the domino where it lies.
    AsDomino(seat)->StopShowCard();
  }
  // Held before the banner starts, so that StopPkCor has the final stacks even if it comes during
  // the banner.
  mGameResultControl->Hold(compCardsRes);
  const std::vector<PotCmpRes>& pots = compCardsRes.GameResult;
  // The first pot speaks for the whole hand; an empty list means no showdown.
  const bool isShowdown = !pots.empty() && pots.front().winNoticeType != 0;
  pkCoroutine = StartSequence(WaitTimeShowPK(isShowdown, compCardsRes.AllPlayerCmpRes));
}

// The players are copied into the sequence, because the message is gone by the time they are
// logged.
Sequence UIGame5Root::WaitTimeShowPK(bool isShowdown, std::vector<CmpPlayer> players) {
  ResultSequencer& result = *mGameResultControl;
  co_await Seconds{static_cast<float>(result.CatchUp(kBannerDelay))};
  constexpr float kFlight = ShowdownBanner::mPkTweenTime + mPkWaitTime;
  if (isShowdown && result.Behind() < kFlight) {
    mBanner->FlyIn();
    co_await Seconds{static_cast<float>(result.CatchUp(kFlight))};
    mBanner->ResetPkPosition();
  } else if (isShowdown) {
    // The result is too late for the banner: its time is counted as passed without a wait, so the
    // steps after it keep their schedule.
    result.CatchUp(kFlight);
  }
  result.Begin();
  for (const CmpPlayer& player : players) AddPlayCardHistory(player);
}

void UIGame5Root::StopPkCor() {
  // The sequence stops first, or it could still begin the result after the sequencer has been
  // stopped. This is often called with nothing running, so these steps must do no harm then.
  pkCoroutine.Stop();
  mBanner->ResetPkPosition();
  mGameResultControl->Stop();
}

void UIGame5Root::OnRevealed() { PlayClip(DOMINO_FLIPPING_CARDS); }

void UIGame5Root::ShowPot(const PotCmpRes& potCmpRes, bool isLastOne) {
  mShowdown.PayWinners(potCmpRes, [this](const CmpPlayer& winner) {
    mPots->Pay(winner.winJetton);
    PlayClip(DOMINO_GET_CHIPS);
  });
  // After the payments, since Pay takes chips off the piles that this removes.
  if (isLastOne) mPots->ClosePiles();
  if (!Showdown::IsWonByFolds(potCmpRes)) mShowdown.MarkWinningHands(potCmpRes);
  if (potCmpRes.CmpPlayerList.empty()) return;
  // The pot shown last is logged as the main pot. Only the first player of the list gets a line,
  // even when several share the pot.
  AddWinHistory(potCmpRes.CmpPlayerList.front(),
                isLastOne ? KEY_GAME5_MOVEHISTORY_MAINPOT_WIN : KEY_GAME5_MOVEHISTORY_POT_WIN);
}

void UIGame5Root::ShowJackPotWin(const JackpotRes& jackpotRes, std::int64_t /*finalJetton*/) {
  const auto page = UGUITools::Push<UIGame5WinJackpotPage>(UGUITools::S_GAME5_WINJACKPOTPAGE);
  if (!page) return;
  PlayClip(DOMINO_JACKPOT);
  page->OpenWinJackpotPage(jackpotRes.winJetton, kJackpotPageTime);
}

void UIGame5Root::AddPlayCardHistory(const CmpPlayer& player) {
  if (player.cardList.empty() || player.cardType == DominoProto::CT_INVALID) return;
  // The name is escaped before it goes into a line with markup, or a tag in it would take effect.
  std::string line = LocManager::Fill(kPlayCardsLine, {{"{NAME}", Outside{Text::Escape(player.nickName)}}});
  if (player.cardType == DominoProto::CT_SINGLE) line += PairPointsText(player.cardList);
  if (const auto special = UIGame5CardTypeJudgeLogic::FromServer(player.cardType))
    line += LocManager::GetInstance().GetText(*special);
  mRecord.Moves().AddMoveHistoryStr(std::move(line));
}

void UIGame5Root::AddWinHistory(const CmpPlayer& winner, enLanguage_Domino moveType) {
  // A winner who showed no dominoes is logged with the win alone, without points or a special
  // hand.
  const bool isShown = !winner.cardList.empty();
  const std::string points = isShown ? PairPointsText(winner.cardList) : "";
  const std::string special = isShown ? UIGame5CardTypeJudgeLogic::GetCardTypeStr(winner.cardList) : "";
  mRecord.Moves().AddWinHistory(moveType, winner, points, special);
}

}  // namespace quill::Game5
