/*
 * Sets up the hold'em table on top of the shared TableRoot and connects it to the game's messages.
 * DescribeHoldEm supplies the pages, texts, sounds and seat slots that the shared code works with.
 * Once OnTableCreating has subscribed, a message goes through HandleGameMessageEvent to
 * MessageRoutes, which picks the handler for its kind. The remaining methods answer the shared
 * table's questions about seats, blinds, history and leaving a chair.
 */
#include "tables/texas/root.h"

#include "core/page.h"
#include "core/widgets/sprite_animation.h"
#include "model/game_event_args.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/relay.h"
#include "tables/common/table_layout.h"
#include "tables/texas/history_page.h"
#include "tables/texas/result_page.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

/// A spectator sees chair 0 here, across the table.
constexpr int kFarSlot = 5;

// The two amount entries hold functions, not texts, so an amount is formatted when a history line
// is written. Bets keep all their digits with separators, while added chips use the short form
// without decimals.
MoveHistory::Wording HistoryWording() {
  using enum enLanguage;
  return {.gameStart = KEY_GAME4_MOVEHISTORY_GAME_START,
          .addChips = KEY_GAME4_MOVEHISTORY_ADDCHIPS,
          .sitDown = KEY_GAME4_MOVEHISTORY_SITDOWN,
          .standUp = KEY_GAME4_MOVEHISTORY_STANDUP,
          .bets = {{enTPBetState_FOLD, KEY_GAME4_MOVEHISTORY_FORD},
                   {enTPBetState_CHECK, KEY_GAME4_MOVEHISTORY_CHECK},
                   {enTPBetState_ALLIN, KEY_GAME4_MOVEHISTORY_ALLIN},
                   {enTPBetState_CALL, KEY_GAME4_MOVEHISTORY_CALL},
                   {enTPBetState_BET, KEY_GAME4_MOVEHISTORY_BET},
                   {enTPBetState_BIGBLIND, KEY_GAME4_MOVEHISTORY_BIGBLIND},
                   {enTPBetState_SMALLBLIND, KEY_GAME4_MOVEHISTORY_SMALLBLIND},
                   {enTPBetState_RAISE, KEY_GAME4_MOVEHISTORY_RAISE}},
          .betAmount = MoneyConvert::GetThousandsSeparator,
          .addChipsAmount = MoneyConvert::GetKgNoDecimal};
}

// Texts are given as language keys rather than finished strings. The slot lists come from
// mSetOpenSet, where the row for three seats, for example, becomes slots 0, 4 and 5.
TableKind DescribeHoldEm() {
  using enum enLanguage;
  return {.pages = {.back = UGUITools::S_GAMEBACKPAGE,
                    .chat = UGUITools::S_GAMECHATPAGE,
                    .jackpot = UGUITools::S_GAME4JACKPOTPAGE,
                    .confirm = UGUITools::S_GAMECONFIRMPAGE,
                    .topTips = UGUITools::S_GAME4TOPTIPSPAGE,
                    .winJackpot = UGUITools::S_GAME4WINJACKPOTPAGE},
          .texts = {.checkCardTime = KEY_GAME4_CHECK_CARD_TIME,
                    .handNumber = KEY_GAME4_ROOMID_PRE,
                    .boughtJackpot = KEY_GAME4_BOUGHT_JACKPOT,
                    .revertOver = KEY_GAME4_REVERT_OVER,
                    .sitDownFailTitle = KEY_GAME4_SITDOWN_FAIL_TITLE,
                    .sitDownFailContent = KEY_GAME4_SITDOWN_FAIL_CONTENT,
                    .moneyNotEnough = KEY_GAME4_SITDOWN_MONEY_NOT_ENOUGH,
                    .tipAllIn = KEY_GAME4_TIPS_NOTE_0,
                    .tipCall = KEY_GAME4_TIPS_NOTE_1,
                    .tipCheck = KEY_GAME4_TIPS_NOTE_2},
          .sounds = {.click = std::string(SoundConfig::CLICK),
                     .playerSit = std::string(SoundConfig::TEXAS_player_sit),
                     .turn = std::string(SoundConfig::TEXAS_game_turn),
                     .allIn = std::string(SoundConfig::TEXAS_all_in)},
          .history = HistoryWording(),
          .usedSlots = UIGame4Root::SlotsBySize()};
}

}  // namespace

QUILL_SCRIPT(UIGame4Root)

std::vector<std::vector<int>> UIGame4Root::SlotsBySize() { return MarkedSlots(mSetOpenSet); }

// The base class gets the function itself, not a finished TableKind.
UIGame4Root::UIGame4Root() : TableRoot(DescribeHoldEm) {}

void UIGame4Root::BindGame(Binder& binder) {
  QUILL_BIND(binder, mBoard, mPot, mGame4CutdownRoot, mGame4ResultPage);
}

void UIGame4Root::OnTableCreating() {
  SoundManager::GetInstance().PlayBG(SoundConfig::BGM, true);
  // Game messages reach this table through this subscription.
  Receive(EVENT_CMD_GAME_MSG, this, &UIGame4Root::HandleGameMessageEvent);
}

// The table of routes is built on the first call and shared by all later ones. It holds member
// function pointers and no table, so Dispatch has to be given the instance.
const UIGame4Root::Routes& UIGame4Root::MessageRoutes() {
  static const Routes routes(
      "hold'em", {Routes::Tested<SUBS_SEND_HAND_CARD>(&UIGame4Root::ProcessSendHandCard),
                  Routes::Tested<SUBS_SEND_PUBLIC_CARDS>(&UIGame4Root::ProcessSendPublicCard),
                  Routes::Tested<SUBS_NOTICE_BET>(&UIGame4Root::ProcessNoticeBet),
                  Routes::Tested<SUBS_SEND_BET>(&UIGame4Root::ProcessSendBet),
                  Routes::Tested<SUBS_COMP_CARDS_RES>(&UIGame4Root::ProcessCompCardsRes),
                  Routes::Tested<SUBS_GAME_START>(&UIGame4Root::ProcessGameStart),
                  // The running hand comes with the room instead.
                  Routes::Ignored<SUBS_GAME_STATUS>(),
                  // Nothing at this table reads these.
                  Routes::Ignored<SUBS_PRE_SELECTION>(), Routes::Ignored<SUBS_UPDATE_PRESELECTION>(),
                  Routes::Tested<SUBS_UPDATE_POTLIST>(&UIGame4Root::ProcessUpdatePotList),
                  Routes::Tested<SUBS_ADD_CHIPS>(&UIGame4Root::ProcessAddChips)});
  return routes;
}

void UIGame4Root::HandleGameMessageEvent(const Game4_EventArgs_GameMsg& message) {
  MessageRoutes().Dispatch(*this, message, mLogicSeq);
}

void UIGame4Root::RememberRoomList() {
  GameManager& game = GameManager::GetInstance();
  game.func = enFunc_RoomPage;
  // Without a room entry the earlier backRoomType stays as it is, while the way back still leads
  // to the room page.
  if (const auto room = LobbyManager::GetInstance().roomEnterBody)
    game.backRoomType = room->roomInfo.roomtype;
}

void UIGame4Root::OpenHistoryPage() {
  const auto page = UGUITools::Push<UIHistoryPage>(UGUITools::S_HISTORYPAGE);
  // Push may yield no page, and then nothing opens. Otherwise the page is given its table first,
  // since OpenHistoryPage takes no argument that could name it.
  if (!page) return;
  page->SetTable(this);
  page->OpenHistoryPage();
}

// Slot 5 is marked in mSetOpenSet for tables of two to nine seats, so the spectator's place for
// chair 0 exists at all those sizes.
void UIGame4Root::PrepareSeats(int maxMember) { InitMyChair(maxMember, kFarSlot); }

std::string UIGame4Root::BlindsText(const RoomSettings& settings) const {
  return MoneyConvert::GetKg(settings.smallStake, 2) + "/" + MoneyConvert::GetKg(settings.bigStake, 2);
}

// Clearing the cards makes HoldsCards() false, so no hand label is worked out for an empty chair.
// Stopping the sequence keeps a peek page that is still waiting from opening, and Pop removes one
// that is already open.
void UIGame4Root::OnStoodUp() {
  mSendHandCard.clear();
  mCheckCardCor.Stop();
  UGUITools::Pop(UGUITools::S_CHECKCARD);
}

// Code that has checked HoldsCards() uses this result without testing it. That rests on
// mSendHandCard being filled for a seated player and emptied in OnStoodUp, so keep the two
// together.
Ref<UIGame4Player> UIGame4Root::MyPlayer() const {
  const Ref<TableSeat> seat = MySeat();
  return seat ? seat->GetComponent<UIGame4Player>() : nullptr;
}

}  // namespace quill
