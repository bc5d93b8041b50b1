/*
 * Adapts the shared table pages to hold'em, mostly by passing texts and limits to the base
 * constructors and by overriding a few hooks. The raise page keeps its amount in the base class:
 * the add and cut buttons go through SetBet, and OnChangeBet dims whichever button has reached its
 * limit. The back page notes in GameManager where the player should arrive after leaving. The
 * jackpot page holds back the player's final stack until it closes.
 */
#include "tables/texas/side_pages.h"

#include "core/page.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "tables/common/table_seat.h"
#include "tables/texas/bars.h"

namespace quill {

using enum enLanguage;

QUILL_SCRIPT(UIGame4ConfirmPage)

UIGame4ConfirmPage::UIGame4ConfirmPage()
    : ConfirmPage(TexasGame(), {.shownX = 418,
                                .wholeStack = {KEY_GAME4_SLIDER_ALLIN_BTN, KEY_GAME4_SLIDER_ALLIN_TITLE},
                                .capped = {KEY_GAME4_SLIDER_ALLIN_MAX_BTN, KEY_GAME4_SLIDER_ALLIN_MAX},
                                .betIsRoundTotal = true}) {}

void UIGame4ConfirmPage::Bind(Binder& binder) {
  ConfirmPage::Bind(binder);
  QUILL_BIND(binder, mFullPotButton, mHalfPotButton, mAddButton, mCutButton);
}

void UIGame4ConfirmPage::OnCreated() {
  ConfirmPage::OnCreated();
  OnClick(mAddButton, this, &UIGame4ConfirmPage::HandleAddEvent);
  OnClick(mCutButton, this, &UIGame4ConfirmPage::HandleCutEvent);
}

void UIGame4ConfirmPage::OpenConfirmPage(std::string_view strDes, const TurnNotice& noticeBet,
                                         std::int64_t raiseStep) {
  LogError("OpenConfirm::{}:{}:{}:{}:{}::{}:{}:{}:{}", noticeBet.iCurTurnMaxJetton, strDes,
           noticeBet.iAllInVal, noticeBet.iHalfPot, noticeBet.iFullPot, noticeBet.iAllInMost,
           noticeBet.iTurnJetton, noticeBet.iMyJetton, noticeBet.iRaiseLeast);
  // Each preset has its own permission flag and amount in the notice, so one may be offered
  // without the other.
  OfferPreset(mFullPotButton, noticeBet.bCanFullPot, noticeBet.iFullPot);
  OfferPreset(mHalfPotButton, noticeBet.bCanHalfPot, noticeBet.iHalfPot);
  ConfirmPage::OpenConfirmPage(strDes, noticeBet, raiseStep);
}

// With a range of 100 to 500, a bet of 100 dims the cut button and 500 dims the add button. Where
// both limits are equal, both are dimmed.
void UIGame4ConfirmPage::OnChangeBet(std::int64_t betValue) {
  SetButtonEnable(betValue != mRange.least, mCutButton);
  SetButtonEnable(betValue != mRange.most, mAddButton);
  ConfirmPage::OnChangeBet(betValue);
}

void UIGame4ConfirmPage::HandleAddEvent() {
  LogError("HandleAddEvent");
  // The limit decides only about the sound; SetBet runs either way.
  if (mConfirmValue < mRange.most) PlaySound(mGame.chips);
  SetBet(AddChips(mConfirmValue, mRange.step));
  LogError("HandleAddEvent222");
}

void UIGame4ConfirmPage::HandleCutEvent() {
  // The mirror of HandleAddEvent: silent once the bet is at the least amount.
  if (mConfirmValue > mRange.least) PlaySound(mGame.chips);
  SetBet(TakeChips(mConfirmValue, mRange.step));
}

QUILL_SCRIPT(UIGame4BackPage)

UIGame4BackPage::UIGame4BackPage()
    : BackPage(UGUITools::S_GAMEBACKPAGE, TexasGame(),
               {.standUp = KEY_GAME4_STAND_UP,
                .sitDown = KEY_GAME4_SIT_DOWN,
                .tableFull = KEY_GAME4_SITDOWN_FAIL_FULL,
                .leaveTitle = KEY_NOTICE_TITLE,
                .leaveContent = KEY_BACKPAGE_BACK_MAKESURE}) {}

void UIGame4BackPage::Bind(Binder& binder) {
  BackPage::Bind(binder);
  QUILL_BIND(binder, mBackToLobbyButton, mQuickSeatButton);
}

void UIGame4BackPage::OnCreated() {
  BackPage::OnCreated();
  OnClick(mBackToLobbyButton, this, &UIGame4BackPage::HandleBackLobbyEvent);
  mQuickSeatButton->onClick.Add(this, &UIGame4BackPage::HandleQuickSeatEvent);
}

// Makes the room list the place to return to, on the tab of the room being left. Without a room
// body the earlier backRoomType stays as it was.
void UIGame4BackPage::RememberRoomList() {
  GameManager& game = GameManager::GetInstance();
  game.func = enFunc_RoomPage;
  if (const auto room = LobbyManager::GetInstance().roomEnterBody)
    game.backRoomType = room->roomInfo.roomtype;
}

// Asks for a table of the same game, so the quick seat does not lead out of hold'em.
void UIGame4BackPage::HandleQuickSeatEvent() { RequestNewTable(std::string(kTexasGameId)); }

void UIGame4BackPage::HandleBackLobbyEvent() {
  LogError("BackLobbyEvent");
  // Replaces the room list that RememberRoomList would choose, so that leaving ends in the lobby
  // itself. It is set before the box opens, and so before the player has answered.
  GameManager::GetInstance().func = enFunc_Default;
  ShowTuiChuBox();
}

QUILL_SCRIPT(UIGame4ChatPage)
QUILL_SCRIPT(UIGame4ChatEmotionItem)
QUILL_SCRIPT(UIGame4ChatShortMsgItem)

UIGame4ChatPage::UIGame4ChatPage()
    : ChatPage(UGUITools::S_GAMECHATPAGE, TexasGame(),
               {.maxLines = MAX_LENGTH, .framesPerRefresh = 10, .followsNewest = false}) {}

// One permission decides both things: the chat tab is hidden and the caller learns that there are
// no tabs to offer.
bool UIGame4ChatPage::OfferTabs() {
  const bool mayChat = LoginManager::GetInstance().GetIsShowChat();
  mTapBarChat->SetActive(mayChat);
  return mayChat;
}

QUILL_SCRIPT(UIGame4JackpotPage)

UIGame4JackpotPage::UIGame4JackpotPage() : JackpotPage(UGUITools::S_GAME4JACKPOTPAGE, TexasGame()) {}

QUILL_SCRIPT(UIGame4WinJackpotPage)

UIGame4WinJackpotPage::UIGame4WinJackpotPage() : WinJackpotPage(UGUITools::S_GAME4WINJACKPOTPAGE) {}

void UIGame4WinJackpotPage::OpenWinJackpotPage(std::int64_t iValue, float fAnimationTime,
                                               std::int64_t finalJetton, const Ref<TableSeat>& myselfPlayer) {
  // Both values are stored before the base page opens, because Close reads them and has no other
  // source for them.
  mFinalJetton = finalJetton;
  mMyselfPlayer = myselfPlayer;
  WinJackpotPage::OpenWinJackpotPage(iValue, fAnimationTime);
}

void UIGame4WinJackpotPage::Close() {
  // Sets the whole stack and adds nothing: a final value of 5460 is shown as 5460, whatever the
  // seat showed before. An empty seat is skipped, and the page still closes.
  if (mMyselfPlayer) mMyselfPlayer->SetChips(mFinalJetton);
  WinJackpotPage::Close();
}

}  // namespace quill
