// UIGame6Root: what the player asks of the server.

#include <cmath>

#include "core/page.h"
#include "net/network_manager.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/game6_root.h"
#include "tables/sevenpoker/game6_user_bar.h"
#include "tables/sevenpoker/pages/game6_edit_ful_page.h"

namespace quill {

using namespace Poker7Proto;

namespace {

constexpr float kDimmed = 0.5f;

void Send(const std::string& gameId, command sub, std::string json) {
  UGUITools::SendGameMessageReq(ClientProto::CMD_GAME_MESSAGE, gameId, sub, std::move(json));
}

}  // namespace

// The comparison is strict, so a credit equal to the blind still bets: with a blind of 1000, a
// credit of 999 is refused and 1000 goes out. A refusal returns before `AfterPlayerClick`, which
// leaves the buttons, the sequence number and the answer watch as they were.
bool UIGame6Root::SendBet(int betType) {
  if (mMoney.Credit() < mRoom.Blind()) return false;
  LogInfo("{}:{}:-----------------------send bet----------------------------------", Time::Unix() % 60,
          static_cast<int>(std::fmod(Time::Real(), 1.0) * 1000));
  Send(mRoom.GameId(), SUBS_BET, ToJson(CS_SUBS_SEND_BET{betType}));
  AfterPlayerClick();
  return true;
}

// A fold goes out under the same command as a bet and is told apart by `betType` alone. No credit
// is tested.
void UIGame6Root::SendFold(int betType) {
  Send(mRoom.GameId(), SUBS_BET, ToJson(CS_SUBS_SEND_BET{betType}));
  AfterPlayerClick();
}

// Bet and fold each count a step of the sequence here, ahead of the server's answer. A save and a
// STOP await an answer too, but leave the number alone.
void UIGame6Root::AfterPlayerClick() {
  mUserBar->HideBFButton();
  mAnswer.Await(Time::Real());
  mLogicSeq.Advance();
  // A heartbeat ahead of the answer would report a number that the server has not reached.
  NetworkManager::SetSendHeartBeatTime(Time::Real());
}

void UIGame6Root::SendSave() {
  LogInfo("----------------------------send save-----------------------------");
  Send(mRoom.GameId(), SUBS_COMP_SAVE_COIN, ToJson(CS_SUBS_SEND_BET{}));
  mAnswer.Await(Time::Real());
}

void UIGame6Root::StopWin() {
  // The button is only dimmed below, so a further call has to end at this test.
  if (!IsCountWin || mCurGameState != GameState::Player) return;
  // One tap, one request: the next game, or a rebuild, takes the button away.
  IsCountWin = false;
  mStopWinButoon->GetNode()->SetOpacity(kDimmed);
  Send(mRoom.GameId(), SUBS_JUMP_ANI, ToJson(CS_SUBS_SET_FULL{}));
  mAnswer.Await(Time::Real());
}

// The credit does not change here. It goes along in the request, and the new one arrives with
// `ProcessCallInChips`.
void UIGame6Root::SendCoinIn(std::int64_t beishu) {
  const std::string json = ToJson(CS_SUBS_CALL_IN{mMoney.Credit(), beishu});
  Send(mRoom.GameId(), SUBS_CALL_IN, json);
  LogInfo("call in + {}", json);
}

void UIGame6Root::SendCoinOut(std::int64_t beishu) {
  const std::string json = ToJson(CS_SUBS_CALL_IN{mMoney.Credit(), beishu});
  Send(mRoom.GameId(), SUBS_CALL_OUT, json);
  LogInfo("call out + {}", json);
}

void UIGame6Root::BuyChips(int isBuyChips) { isBuyChips == 2 ? SendCoinOut(1) : SendCoinIn(1); }

void UIGame6Root::FullHose() {
  UGUITools::Push<UIGame6EditFULPage>(UIGame6Config::S_GAME6_EDITFULPAGE)->OpenEidtFULPage(CurFulVal, this);
}

// `CurFulVal` keeps its old value until `ProcessSetFull` brings the server's card and closes the
// chooser.
void UIGame6Root::SendFulText(int card) {
  Send(mRoom.GameId(), SUBS_SET_FULL, ToJson(CS_SUBS_SET_FULL{card}));
}

void UIGame6Root::SendRefreshEvent() {
  UGUITools::Push(UGUITools::S_WAITPAGE);
  Send(mRoom.GameId(), SUBS_REFRESH_BALANCE, ToJson(SC_SUBS_REFRESH_BALANCE{}));
}

}  // namespace quill
