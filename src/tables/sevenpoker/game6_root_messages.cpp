// UIGame6Root: the server's messages.

#include "core/page.h"
#include "model/game_event_args.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "tables/sevenpoker/game6_chips.h"
#include "tables/sevenpoker/game6_poker.h"
#include "tables/sevenpoker/game6_position_change.h"
#include "tables/sevenpoker/game6_result_control.h"
#include "tables/sevenpoker/game6_root.h"
#include "tables/sevenpoker/game6_user_bar.h"
#include "tables/sevenpoker/machine_routes.h"

namespace quill {
namespace {

using namespace Poker7Proto;
using enum enSound_SevenPoker;

/// Cards a second.
constexpr float kDealSpeed = 6.5f;

}  // namespace

const MachineRoutes& MachineMessageRoutes() {
  using Root = UIGame6Root;
  using Result = SC_SUBS_COMP_CARDS_RES;
  static const MachineRoutes routes(
      "machine", {MachineRoutes::Tested<SUBS_CALL_IN>(&Root::ProcessCallInChips),
                  MachineRoutes::Tested<SUBS_SET_FULL>(&Root::ProcessSetFull),
                  MachineRoutes::Tested<SUBS_BET>(&Root::ProcessBet),
                  MachineRoutes::Tested<SUBS_SEND_CARD>(&Root::ProcessSendCard),
                  MachineRoutes::Tested<SUBS_COMP_CARDS_RES>(
                      [](Root& root, const Result& result) { root.ProcessCompCardsRes(result, false); }),
                  MachineRoutes::Tested<SUBS_COMP_SAVE_COIN>(&Root::ProcessSaveEvent),
                  MachineRoutes::Tested<SUBS_GAME_START>(&Root::ProcessGameStart),
                  // Its answer tests the number itself, and leaves it where it stood.
                  MachineRoutes::Untested<SUBS_REFRESH_BALANCE>(&Root::ProcessRefeshBanlace),
                  // These three count whatever their number.
                  MachineRoutes::Untested<SUBS_CALL_OUT>(&Root::ProcessCallInChips),
                  MachineRoutes::Untested<SUBS_FOLD>(&Root::ProcessBet),
                  MachineRoutes::Untested<SUBS_LEAVE>(&Root::ProcessBackLobby)});
  return routes;
}

void UIGame6Root::HandleGameMessageEvent(const Game6_EventArgs_GameMsg& message) {
  // While the machine speaks, the answer to a tap may still be on its way.
  if (mAnswer.IsAwaited()) mAnswer.Await(Time::Real());
  MachineMessageRoutes().Dispatch(*this, message, mLogicSeq);
}

void UIGame6Root::ProcessCallInChips(const SC_SUBS_CALL_IN& callIn) {
  if (callIn.nowCoin == 0) {
    PlayMachineSound(SevenPoker_CHIPS_TAKEOUT);
  } else if (IsStart) {
    mUserBar->ShowBFButton();
  }
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  mMoney.SetCredit(callIn.nowCoin, MachineMoney::Show::Counting);
  if (callIn.allPacketJetton)
    mMoney.TakeCash(*callIn.allPacketJetton, MachineMoney::Show::Counting, IsOwnCash());
}

void UIGame6Root::ProcessSetFull(const SC_SUBS_SET_FULL& setFul) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  UGUITools::Pop(UIGame6Config::S_GAME6_EDITFULPAGE);
  SetFulValue(setFul.card);
}

void UIGame6Root::ProcessBet(const SC_SUBS_SEND_BET& bet) {
  mMoney.SetBets(bet.betLists);
  StopAnimation();
  mGamePoker->StopCardAnimator();
  mGameChips->Init(false);
  IsStart = false;
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  if (bet.betType != enTPBetState_BET) return;

  mMoney.SetCredit(bet.totalJetton, MachineMoney::Show::Counting);
  if (bet.allPacketJetton) mMoney.TakeCash(*bet.allPacketJetton, MachineMoney::Show::AtOnce, IsOwnCash());
  mGameChips->SetChipsCount(bet.mGameState, true, mMoney.Bets());
  mGameChips->SetChipsPrize(bet.murniWinGet);
}

void UIGame6Root::ProcessSendCard(const SC_SUBS_SEND_HAND_CARD& cards) {
  mGameResulet->Stop();
  StopAnimation();
  mGamePoker->StopCardAnimator();
  PopAllPage();
  IsCountWin = false;
  IsStart = true;
  // A part of the hand gives BET back here; the whole hand waits on, for its result.
  if (cards.cardList.size() != UIGame6Config::kCardCount) mAnswer.Came();
  mTishiText->SetActive(false);
  mCurGameState = mRoom.Role();
  ShowCardAnimation(kDealSpeed, cards.cardList);
  mUserBar->ShowFulButton(false);
}

void UIGame6Root::ShowCardAnimation(float speed, const std::vector<int>& cardShow) {
  CurCard = cardShow;
  ShowCardCor.Stop();
  const bool isWholeHand = cardShow.size() == UIGame6Config::kCardCount;
  if (!isWholeHand) mUserBar->ShowBetFoldButtonAfterSendCard();
  ShowCardCor = StartSequence(mGamePoker->ShowCardAni2(cardShow, speed, [this, isWholeHand] {
    if (!isWholeHand) return;
    mGamePoker->SetHandCard(CurCard);
    mGamePoker->ShowLastThreeCard(true);
  }));
}

void UIGame6Root::ProcessGameStart(const SC_SUBS_GAME_START& start) {
  mAnswer.Came();
  mRoom.StartGame(start.nowPlayer, start.gameUniqueId);
  mMoney.HoldCredit(start.nowPlayer.totalJetton);
  mGameChips->SetChipsPrize(start.murniWinGet);
  if (start.gameStatus == enGameState_noStart) {
    HandleGameWaite();
    // A machine that waits for its first coin shows no credit.
    return mMoney.SetCredit(0, MachineMoney::Show::AtOnce);
  }
  IsStart = true;
  start.gameStatus == enGameState_waitBet_1 ? HandleGameStart() : UpdateRoom();
}

void UIGame6Root::ProcessBackLobby(const SC_SUBS_ROOM_BACKLOBBY& backLobby) {
  if (!backLobby.result) {
    UGUITools::Pop(UGUITools::S_NETWORKPAGE);
    return GameManager::ShowReasonType(backLobby.reason, GameManager::enType_Tip);
  }
  if (backLobby.levelPlayerId != LoginManager::GetInstance().MyId()) return;
  LobbyManager::GetInstance().ReturnToLobby(backLobby.jetton.value_or(ClientProto::kNoBalance),
                                            backLobby.reason);
  if (Editions::IsSkin12() && CStateMachine::IsIn(kStateGame)) {
    // The lobby opens the way the phone is being held.
    const bool upright = UIGame6PositionChange::GetInstance().IsPortrait();
    Screen::Allow(upright ? Screen::Orientations::Portrait : Screen::Orientations::Landscape);
  }
  PlayMachineSound(SevenPoker_GAME_OUT);
}

void UIGame6Root::ProcessRefeshBanlace(const SC_SUBS_REFRESH_BALANCE& refb) {
  // A balance answer tells where the table stands, and is no step of it: were it to move the number on, a
  // step lost before it would never show, not even in the heartbeat.
  const int held = mLogicSeq.Current();
  if (ProcessNeedRevertGame(refb.logicSeq)) return;
  mLogicSeq.Reset(held);
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  if (refb.allPacketJetton) mMoney.TakeCash(*refb.allPacketJetton, MachineMoney::Show::AtOnce, IsOwnCash());
}

}  // namespace quill
