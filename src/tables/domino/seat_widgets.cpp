/*
 * Drives a seat's time warning, its landing dominoes and its display of a win. The warning goes
 * off at most once per countdown. PlaySingleWin and InitPlayerWin both go through
 * PlayJustSetWinWord for the still picture, and the former then adds motion and sparks.
 */
#include "tables/domino/seat_widgets.h"

#include "engine/ui.h"
#include "tables/domino/domino_sound.h"
#include "tables/domino/root.h"

namespace quill::Game5 {
namespace {

constexpr double kWarningTime = 3;
constexpr float kWinPopTime = 0.35f;

struct SpecialHand {
  enLanguage_Domino name;
  enDominoSound sound;
};
// The order must match mWinTextImg, since ShowSpecialText uses one index for both.
constexpr std::array kSpecialHands{
    SpecialHand{enLanguage_Domino::KEY_GAME5_WIN_TYPE_BIG_SERIES, DOMINO_BI_SERIES},
    SpecialHand{enLanguage_Domino::KEY_GAME5_WIN_TYPE_SMALL_SERIES, DOMINO_SMALL_SERIES},
    SpecialHand{enLanguage_Domino::KEY_GAME5_WIN_TYPE_TWIN_SERIES, DOMINO_TWIN_SERIES},
    SpecialHand{enLanguage_Domino::KEY_GAME5_WIN_TYPE_SIX_GOD, DOMINO_SIX_GOD}};

}  // namespace

QUILL_SCRIPT(UIGame5Talk)
QUILL_SCRIPT(UIGame5PlayerTimeCutdown)
QUILL_SCRIPT(UIGame5SendCardAnimation)
QUILL_SCRIPT(UIGame5PlayerResult)

void UIGame5PlayerTimeCutdown::PlayTimeCutDown(int iCurTime, int iTotalTime) {
  // Arms the warning for this countdown; the flag starts out true, so nothing sounds before the
  // first one.
  mIsPlayrLastThreeSound = false;
  TimerRing::PlayTimeCutDown(iCurTime, iTotalTime);
}

void UIGame5PlayerTimeCutdown::OnTimeLeft(double seconds) {
  // The flag is touched only once the time is down to the limit: 3.2 returns early, 2.9 sets it
  // and sounds, and 2.8 finds it set.
  if (seconds > kWarningTime || std::exchange(mIsPlayrLastThreeSound, true)) return;
  PlayClip(DOMINO_TIME_OUT);
  if (mTable) mTable->GirlShootingTable();
}

void UIGame5SendCardAnimation::Bind(Binder& binder) {
  DealWidget::Bind(binder);
  QUILL_BIND(binder, mLeavesFourthToPeek);
}

void UIGame5SendCardAnimation::OnLanded(int index) {
  // Indices count from 0, so kFirstDominoes is the place right after the first dominoes, the
  // fourth one.
  if (mLeavesFourthToPeek && index == kFirstDominoes) mPokerImage[index]->SetActive(false);
}

void UIGame5PlayerResult::Bind(Binder& binder) {
  QUILL_BIND(binder, mWinTextObject, mLightBgGo, mWinParticale, mSpecialWinTextGo, mWinTextImg);
}

void UIGame5PlayerResult::PlaySingleWin(Special special) {
  PlayJustSetWinWord(true, special);
  for (const Ref<Node>& part : {mWinTextObject, mSpecialWinTextGo}) {
    part->SetScale(0.3f);
    Animate().Scale(part, 1, kWinPopTime).SetEase(Ease::OutBack);
  }
  mWinParticale->SetActive(true);
  mWinParticale->Play();
}

void UIGame5PlayerResult::PlayJustSetWinWord(bool isWin, Special special) {
  mWinTextObject->SetActive(isWin);
  mLightBgGo->SetActive(isWin);
  ShowSpecialText(isWin ? special : std::nullopt);
}

void UIGame5PlayerResult::InitPlayerWin() {
  PlayJustSetWinWord(false, std::nullopt);
  mWinParticale->SetActive(false);
}

void UIGame5PlayerResult::ShowSpecialText(Special special) {
  mSpecialWinTextGo->SetActive(special.has_value());
  for (std::size_t i = 0; i < kSpecialHands.size(); ++i) {
    // An empty optional equals no name, so without a special hand each picture goes off and no
    // clip plays.
    const bool isThisHand = special == kSpecialHands[i].name;
    mWinTextImg.at(i)->SetActive(isThisHand);
    if (isThisHand) PlayClip(kSpecialHands[i].sound);
  }
}

}  // namespace quill::Game5
