/*
 * Turns the result of a hand into history lines, chip payments and pages. ProcessCompCardsRes
 * writes the history first, one line for each winner of each pot, then hands the whole result to
 * mGameResultControl. ShowPot presents a single pot and must be told when it is the last, because
 * that is when the pot display is hidden.
 */
#include "core/page.h"
#include "tables/common/card_config.h"
#include "tables/texas/hand_evaluator.h"
#include "tables/texas/result_page.h"
#include "tables/texas/root.h"
#include "tables/texas/side_pages.h"

namespace quill {
namespace {

constexpr float kJackpotPageTime = 3;

enLanguage WinLine(const std::vector<PotCmpRes>& pots, const PotCmpRes& pot) {
  using enum enLanguage;
  if (pot.winNoticeType == 0) return KEY_GAME4_MOVEHISTORY_JUST_WIN;
  if (pots.size() == 1) return KEY_GAME4_MOVEHISTORY_POT_WIN;
  // The match is by address, so `pot` must be an element of `pots` and not a copy. Of three pots,
  // the last gets the main-pot line and the first two the side-pot line.
  return &pot == &pots.back() ? KEY_GAME4_MOVEHISTORY_MAINPOT_WIN : KEY_GAME4_MOVEHISTORY_SIDEPOT_WIN;
}

}  // namespace

void UIGame4Root::ProcessCompCardsRes(const SC_SUBS_COMP_CARDS_RES& compCardsRes) {
  SkipCheckCard();
  mHand.BeginResult(compCardsRes);
  for (const PotCmpRes& pot : compCardsRes.GameResult) {
    for (const CmpPlayer& winner : pot.CmpPlayerList)
      AddWinHistory(winner, WinLine(compCardsRes.GameResult, pot));
  }
  mGameResultControl->SetResultData(compCardsRes);
}

void UIGame4Root::AddWinHistory(const CmpPlayer& winner, enLanguage moveType) {
  const std::string handName = UIGame4CardTypeJudgeLogic::GetCardTypeName(winner.cardType);
  // A winner with directOver set may lack a hand name; the history line then leaves the cards out
  // too.
  if (handName.empty() && !winner.directOver) LogError("Wrong!!! no cardType:{}", winner.cardType);
  std::string cards;
  for (const int code : winner.cardList) cards += UIGame4Config::GetPokerText(code);
  mRecord.Moves().AddWinHistory(moveType, winner, handName.empty() ? std::string() : cards, handName);
}

void UIGame4Root::ShowPot(const PotCmpRes& potCmpRes, bool isLastOne) {
  // Paying comes before the return below, so a pot won by folds still pays its winners, with no
  // hand marked and no result page.
  mShowdown.PayWinners(potCmpRes, [this](const CmpPlayer& winner) { mPot->Pay(winner.winJetton); });
  if (isLastOne) mPot->Hide();
  if (Showdown::IsWonByFolds(potCmpRes)) return;
  mBoard->MarkWinners(potCmpRes);
  mShowdown.MarkWinningHands(potCmpRes);
  mGame4ResultPage->SetActive(true);
  mGame4ResultPage->OpenResultPage(potCmpRes);
}

void UIGame4Root::ShowJackPotWin(const JackpotRes& jackpotRes, std::int64_t finalJetton) {
  const auto page = UGUITools::Push<UIGame4WinJackpotPage>(UGUITools::S_GAME4WINJACKPOTPAGE);
  if (!page) return;
  PlaySound(SoundConfig::TEXAS_gold);
  page->OpenWinJackpotPage(jackpotRes.winJetton, kJackpotPageTime, finalJetton, MySeat());
}

}  // namespace quill
