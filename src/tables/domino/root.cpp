/*
 * Sets up the domino table on top of the common table root and passes game messages on to their
 * handlers. DescribeDomino gives the base class the pages, texts, sounds and log wording of this
 * game, so that the shared code needs no domino cases. OnTableCreating links the seats to the
 * table, starts the music and subscribes to game messages; from then on HandleGameMessageEvent
 * looks up the handler in one static list. The flag and the clock for the dealer's idle gestures
 * are shared with the code for dealing, rebuilding and the per-frame update.
 */
#include "tables/domino/root.h"

#include "core/page.h"
#include "core/widgets/sprite_animation.h"
#include "model/game_event_args.h"
#include "model/game_manager.h"
#include "model/relay.h"
#include "tables/common/pages/history_page.h"
#include "tables/domino/domino_sound.h"

namespace quill::Game5 {

using namespace DominoProto;
using enum enLanguage_Domino;

namespace {

constexpr std::size_t MAX_HISTOYR_STR_COUNT = 190;

// Amounts in the moves log are written out in full, without grouping or short forms: 1500000 stays
// "1500000".
std::string PlainDigits(std::int64_t amount) { return std::to_string(amount); }

// The log is drawn with markup, so names have to be escaped, or a tag inside a name would change
// the look of the line. This covers the lines that the log words itself; AddPlayCardHistory builds
// its own line and escapes the name there.
MoveHistory::Wording HistoryWording() {
  return {.gameStart = KEY_GAME5_MOVEHISTORY_GAME_START,
          .addChips = KEY_GAME5_MOVEHISTORY_ADDCHIPS,
          .sitDown = KEY_GAME5_MOVEHISTORY_SITDOWN,
          .standUp = KEY_GAME5_MOVEHISTORY_STANDUP,
          .bets = {{enTPBetState_FOLD, KEY_GAME5_MOVEHISTORY_FORD},
                   {enTPBetState_CHECK, KEY_GAME5_MOVEHISTORY_CHECK},
                   {enTPBetState_ALLIN, KEY_GAME5_MOVEHISTORY_ALLIN},
                   {enTPBetState_CALL, KEY_GAME5_MOVEHISTORY_CALL},
                   {enTPBetState_BET, KEY_GAME5_MOVEHISTORY_BET},
                   {enTPBetState_SMALLBLIND, KEY_GAME5_MOVEHISTORY_BLIND},
                   {enTPBetState_RAISE, KEY_GAME5_MOVEHISTORY_RAISE}},
          .betAmount = PlainDigits,
          .addChipsAmount = PlainDigits,
          .afterGameStart = "\n",
          .capacity = MAX_HISTOYR_STR_COUNT,
          .escapesNames = true};
}

// The constructor hands this over as a function, not as a finished value, so the base class
// decides when it runs. The sound for added chips is the plain click; the chips that go into the
// pot have their own clip.
TableKind DescribeDomino() {
  return {.pages = {.back = UGUITools::S_GAME5_BACKPAGE,
                    .chat = UGUITools::S_GAME5_CHATPAGE,
                    .jackpot = UGUITools::S_GAME5_JACKPOTPAGE,
                    .confirm = UGUITools::S_GAME5_CONFIRMPAGE,
                    .topTips = UGUITools::S_GAME5_TOPTIPSPAGE,
                    .winJackpot = UGUITools::S_GAME5_WINJACKPOTPAGE},
          .texts = {.checkCardTime = KEY_GAME5_CHECK_CARD_TIME,
                    .handNumber = KEY_GAME5_ROOMID_PRE,
                    .boughtJackpot = KEY_GAME5_BOUGHT_JACKPOT,
                    .revertOver = KEY_GAME5_REVERT_OVER,
                    .sitDownFailTitle = KEY_GAME5_SITDOWN_FAIL_TITLE,
                    .sitDownFailContent = KEY_GAME5_SITDOWN_FAIL_CONTENT,
                    .moneyNotEnough = KEY_GAME5_SITDOWN_MONEY_NOT_ENOUGH,
                    .tipAllIn = KEY_GAME5_TIPS_NOTE_0,
                    .tipCall = KEY_GAME5_TIPS_NOTE_1,
                    .tipCheck = KEY_GAME5_TIPS_NOTE_2},
          .sounds = {.click = ClipOf(DOMINO_CLICK),
                     .playerSit = ClipOf(DOMINO_PLAYER_SIT),
                     .turn = ClipOf(DOMINO_TRUN_ON),
                     .allIn = ClipOf(DOMINO_ALL_IN),
                     .addChips = ClipOf(DOMINO_CLICK)},
          .history = HistoryWording(),
          .usedSlots = SeatRing::SlotsBySize()};
}

}  // namespace

QUILL_SCRIPT(UIGame5Root)

UIGame5Root::UIGame5Root() : TableRoot(DescribeDomino) {}

// The cast gives null both when no table is open and when the open one belongs to another game, so
// callers have to test the result before they use it.
Ref<UIGame5Root> UIGame5Root::GetInstance() { return dynamic_cast<UIGame5Root*>(OpenTable::Get()); }

void UIGame5Root::BindGame(Binder& binder) { QUILL_BIND(binder, mRing, mPots, mBanner, mGame4CutdownRoot); }

void UIGame5Root::OnTableCreating() {
  // The seats learn their table before the subscription below, so a message handler never meets a
  // seat that lacks it.
  for (const Ref<TableSeat>& seat : mSeating.Slots()) AsDomino(seat)->SetDominoTable(this);
  SoundManager::GetInstance().PlayBG(ClipOf(DOMINO_BACKGROUND), true);
  PlayClip(DOMINO_GAME_IN);
  Receive(EVENT_CMD_GAME_MSG, this, &UIGame5Root::HandleGameMessageEvent);
  // The next idle gesture waits its time from the end of the last gesture.
  mGrilAni->onGestureEnd.Add(this, [this] {
    // A deal and a rebuild turn the idle gestures off, and this turns them on again. A gesture
    // that ends at 100 s lets OnTableUpdate start the next one only after 107 s.
    mIsGrilRandomDo = true;
    mCurRandomDoStartTime = Time::Real();
  });
}

const UIGame5Root::Routes& UIGame5Root::MessageRoutes() {
  // Built on the first call and shared by whichever table is open later. The entries hold pointers
  // to member functions and no table, which is why Dispatch is given the table along with the
  // message.
  static const Routes routes(
      "domino", {Routes::Tested<SUBS_SEND_HAND_CARD>(&UIGame5Root::ProcessSendHandCard),
                 // There is no board, but the message has its number.
                 Routes::TestedOnly<SUBS_SEND_PUBLIC_CARDS>(),
                 Routes::Tested<SUBS_NOTICE_BET>(&UIGame5Root::ProcessNoticeBet),
                 Routes::Tested<SUBS_SEND_BET>(&UIGame5Root::ProcessSendBet),
                 Routes::Tested<SUBS_COMP_CARDS_RES>(&UIGame5Root::ProcessCompCardsRes),
                 Routes::Tested<SUBS_GAME_START>(&UIGame5Root::ProcessGameStart),
                 // The running hand comes with the room instead.
                 Routes::Ignored<SUBS_GAME_STATUS>(),
                 // Nothing at this table reads these.
                 Routes::Ignored<SUBS_PRE_SELECTION>(), Routes::Ignored<SUBS_UPDATE_PRESELECTION>(),
                 Routes::Tested<SUBS_UPDATE_POTLIST>(&UIGame5Root::ProcessUpdatePotList),
                 Routes::Tested<SUBS_ADD_CHIPS>(&UIGame5Root::ProcessAddChips),
                 Routes::Untested<SUBS_SHOW_LAST_CARD>(&UIGame5Root::ProcessCardFly)});
  return routes;
}

void UIGame5Root::HandleGameMessageEvent(const Game5_EventArgs_GameMsg& message) {
  MessageRoutes().Dispatch(*this, message, mLogicSeq);
}

void UIGame5Root::RememberRoomList() {
  GameManager& game = GameManager::GetInstance();
  game.func = enFunc_DominoPage;
  game.gameID = GetGameID();
}

void UIGame5Root::OpenHistoryPage() {
  // Order matters here: the history page is pushed first and the wait page after it, and when the
  // history page can't be opened, no wait page is left behind. The page needs its table before
  // OpenHistoryPage is called.
  const auto page = UGUITools::Push<HistoryPage>(UGUITools::S_GAME5_HISTORYPAGE);
  if (!page) return;
  UGUITools::Push(UGUITools::S_WAITPAGE);
  page->SetTable(this);
  page->OpenHistoryPage();
}

}  // namespace quill::Game5
