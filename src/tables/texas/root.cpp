#include "tables/texas/root.h"

#include "core/page.h"
#include "core/widgets/sprite_animation.h"
#include "model/game_event_args.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "tables/common/table_layout.h"
#include "tables/texas/history_page.h"
#include "tables/texas/result_page.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

/// A spectator sees chair 0 here, across the table.
constexpr int kFarSlot = 5;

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

UIGame4Root::UIGame4Root() : TableRoot(DescribeHoldEm) {}

void UIGame4Root::Bind(Binder& binder) {
  TableRoot::Bind(binder);
  QUILL_BIND(binder, mBoard, mPot, mGame4CutdownRoot, mGame4ResultPage);
}

void UIGame4Root::OnCreated() {
  Subscribe(EVENT_CMD_GAME_MSG, this, &UIGame4Root::HandleGameMessageEvent);
  TableRoot::OnCreated();
  SoundManager::GetInstance().PlayBG(SoundConfig::BGM, true);
}

void UIGame4Root::HandleGameMessageEvent(GlobalEventDef /*id*/, const std::any& args) {
  const auto* message = std::any_cast<Game4_EventArgs_GameMsg>(&args);
  if (!message) return;
  switch (message->iCmd) {
    case SUBS_GAME_START: return RunTested(message->mGameStart, &UIGame4Root::ProcessGameStart);
    case SUBS_SEND_HAND_CARD: return RunTested(message->mSendHandCard, &UIGame4Root::ProcessSendHandCard);
    case SUBS_SEND_PUBLIC_CARDS:
      return RunTested(message->mSendPublicCard, &UIGame4Root::ProcessSendPublicCard);
    case SUBS_NOTICE_BET: return RunTested(message->mNoticeBet, &UIGame4Root::ProcessNoticeBet);
    case SUBS_SEND_BET: return RunTested(message->mSendBet, &UIGame4Root::ProcessSendBet);
    case SUBS_UPDATE_POTLIST: return RunTested(message->mUpdatePotlist, &UIGame4Root::ProcessUpdatePotList);
    case SUBS_ADD_CHIPS: return RunTested(message->mAddChips, &UIGame4Root::ProcessAddChips);
    case SUBS_COMP_CARDS_RES: return RunTested(message->mCompCardsRes, &UIGame4Root::ProcessCompCardsRes);
    default: return;
  }
}

void UIGame4Root::RememberRoomList() {
  GameManager& game = GameManager::GetInstance();
  game.func = enFunc_RoomPage;
  if (const auto room = LobbyManager::GetInstance().roomEnterBody)
    game.backRoomType = room->roomInfo.roomtype;
}

void UIGame4Root::OpenHistoryPage() {
  if (const auto page = UGUITools::Push<UIHistoryPage>(UGUITools::S_HISTORYPAGE)) page->OpenHistoryPage();
}

void UIGame4Root::PrepareSeats(int maxMember) { InitMyChair(maxMember, kFarSlot); }

std::string UIGame4Root::BlindsText(const RoomSettings& settings) const {
  return MoneyConvert::GetKg(settings.smallStake) + "/" + MoneyConvert::GetKg(settings.bigStake);
}

void UIGame4Root::OnStoodUp() {
  TableRoot::OnStoodUp();
  mSendHandCard.clear();
  mCheckCardCor.Stop();
  UGUITools::Pop(UGUITools::S_CHECKCARD);
}

Ref<UIGame4Player> UIGame4Root::MyPlayer() const {
  const Ref<TableSeat> seat = MySeat();
  return seat ? seat->GetComponent<UIGame4Player>() : nullptr;
}

}  // namespace quill
