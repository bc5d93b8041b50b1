// NetworkManager: the heartbeat, the receive watch and the reconnect schedule.

#include "core/state_machine.h"
#include "core/text/loc_manager.h"
#include "core/ugui_tools.h"
#include "net/network_state.h"
#include "net/open_table.h"
#include "net/web_socket_imp.h"
#include "platform/log.h"

namespace quill {
namespace {

constexpr int kReconnectAttempts = 3;
constexpr double kReconnectLoginPatience = 3.0;

bool IsAtLogin() { return CStateMachine::IsIn(kStateLogin); }

void FallBackToLogin() {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  CStateMachine::ChangeState(kStateLogin);
}

/// False once the login page has made the answer pointless.
bool AwaitReconnectLogin(NetworkState& net, double now) {
  net.lastSendHeartBeatTime = now;
  if (IsAtLogin()) {
    net.needReconnectBack = false;
    return false;
  }
  if (now > net.reconnectBackTimeOut) {
    LogError("goToLogin:{}:{}", net.reconnectBackTimeOut, now);
    net.needReconnectBack = false;
    FallBackToLogin();
  }
  return true;
}

void RunSchedule(NetworkState& net, double now) {
  if (net.mConnectStatus == enConnectStatus_Connected || now <= net.nextConnectTime) return;
  net.nextConnectTime = now + NetworkManager::RECONNECT_CD;
  if (net.connectTimes < kReconnectAttempts) {
    ++net.connectTimes;
    NetworkManager::ReConnect();
  } else if (!IsAtLogin()) {
    net.seams.setBackLoginReason(
        LocManager::GetInstance().GetText(enLanguage::KEY_RECONNECT_FAIL_TO_LOGIN_PAGE));
    FallBackToLogin();
  }
}

void WatchAndBeat(NetworkState& net, double now) {
  const bool isSilent =
      net.lastGetHeartBeatTime > 0 && now > net.lastGetHeartBeatTime + NetworkManager::CHECK_HEARTBEAT_CD;
  if (isSilent && !IsAtLogin()) {
    LogInfo("lastGetHeartBeatTime{}:{}", net.lastGetHeartBeatTime, now);
    NetworkManager::RecoverConnection();
  } else if (net.mConnectStatus == enConnectStatus_Connected &&
             now > net.lastSendHeartBeatTime + NetworkManager::SEND_HEARTBEAT_CD) {
    net.lastSendHeartBeatTime = now;
    NetworkManager::SendHeartBeat();
  }
}

}  // namespace

void NetworkManager::UpdateNetwork() {
  WebSocketImp::RunWebSocket(Time::Real() + MESSAGE_BUDGET);
  NetworkState& net = NetworkState::Get();
  const double now = Time::Real();
  if (net.needReconnectBack && AwaitReconnectLogin(net, now)) return;
  net.mIsStartReconnect ? RunSchedule(net, now) : WatchAndBeat(net, now);
}

void NetworkManager::StartReconnect(bool isNow) {
  LogError("StartReconnect:{}", isNow ? "True" : "False");
  NetworkState& net = NetworkState::Get();
  net.isNotReciveData = false;
  Close();
  net.mIsStartReconnect = true;
  net.nextConnectTime = Time::Real() + RECONNECT_CD;
  net.connectTimes = isNow ? 1 : 0;
  if (isNow) ReConnect();
}

void NetworkManager::RecoverConnection() {
  if (NetworkState::Get().mIsStartReconnect) return;
  if (UGUITools::GetTopStackName() != UGUITools::S_NETWORKPAGE) UGUITools::Push(UGUITools::S_NETWORKPAGE);
  StartReconnect(true);
}

void NetworkManager::SendHeartBeat() {
  const OpenTable* table = OpenTable::Get();
  const int tableSeq = table ? table->GetLogicSeq() : ClientProto::kLogicSeqWithoutTable;
  const ClientProto::CS_HEARTBEAT beat{.isInRoom = CStateMachine::IsIn(kStateGame) ? 1 : 0,
                                       .logicSeq = IsAtLogin() ? ClientProto::kLogicSeqAtLogin : tableSeq};
  LogError("heartBeatLogicSeq:{}", beat.logicSeq);
  SendRecord(beat);
}

void NetworkManager::SendReconnectLogin() {
  NetworkState& net = NetworkState::Get();
  const double now = Time::Real();
  LogError("SendReconnectLogin{}", now);
  // The server expects this game's id whichever table is open.
  ClientProto::CS_CMD_RECONNECT_LOGIN request{.body = {.gameid = kTexasGameId}};
  if (const ClientProto::AccountBaseInfo* account = net.seams.account()) {
    request.body.playerId = account->id;
    request.body.token = account->token;
  }
  net.needReconnectBack = true;
  net.lastSendHeartBeatTime = now;
  net.reconnectBackTimeOut = now + kReconnectLoginPatience;
  SendRecord(request);
}

void NetworkManager::SetReconnectBack() { NetworkState::Get().needReconnectBack = false; }
void NetworkManager::SendRevertGame() { SendRecord(ClientProto::CS_CMD_REVERT_GAME{}); }
void NetworkManager::SetSendHeartBeatTime(double iTime) { NetworkState::Get().lastSendHeartBeatTime = iTime; }
void NetworkManager::SetGetHeartBeatTimeNow() { NetworkState::Get().lastGetHeartBeatTime = Time::Real(); }

void NetworkManager::ReSetIsGetData() {
  NetworkState& net = NetworkState::Get();
  net.isNotReciveData = !net.isNotReciveData;
}

}  // namespace quill
