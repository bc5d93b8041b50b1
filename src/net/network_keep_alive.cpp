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

using Action = ConnectionState::Action;

bool IsAtLogin() { return CStateMachine::IsIn(kStateLogin); }

}  // namespace

// The network page is popped before the check, so that it closes at the login page too. Elsewhere
// the reason is set before the state changes, so that it is in place when the login page opens.
void NetworkManager::FallBackToLogin() {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  if (IsAtLogin()) return;
  NetworkState::Get().seams.setBackLoginReason(
      LocManager::GetInstance().GetText(enLanguage::KEY_RECONNECT_FAIL_TO_LOGIN_PAGE));
  CStateMachine::ChangeState(kStateLogin);
}

void NetworkManager::UpdateNetwork() {
  NetworkState& net = NetworkState::Get();
  // Taken before the transport runs, so its time counts against the budget: if it uses 3 of the 8
  // ms, the handlers have 5 left. `HandleRead` looks at the clock only after a message, so one
  // that is ready is taken even when the deadline has passed.
  const double deadline = Time::Real() + MESSAGE_BUDGET;
  WebSocketImp::RunWebSocket([&net] { return net.WantsMore(); });
  net.HandleRead(deadline);
  // While what came is still being read, and what came after waits for it in the socket, the silence is the
  // client's and not the server's.
  if (net.Reader().WaitingBytes() > 0 && net.connection.IsReceiving()) net.Step(ConnectionState::Received{});
  // Read after the handlers, which take time and may step the state themselves.
  const double now = Time::Real();
  // This and the next value are copied before the step, which may change them; the logs below then
  // show what led to the action.
  const std::optional<double> answerDeadline = net.connection.AnswerDeadline();
  const double lastReceived = net.connection.LastReceived();
  switch (net.connection.Step(now, ConnectionState::Frame{.isAtLogin = IsAtLogin()})) {
    case Action::None: return;
    case Action::AnswerLate:
      LogError("goToLogin:{}:{}", answerDeadline.value_or(0), now);
      return FallBackToLogin();
    case Action::Attempt: return ReConnect();
    case Action::GiveUp: return FallBackToLogin();
    case Action::Recover: LogInfo("lastGetHeartBeatTime{}:{}", lastReceived, now); return RecoverConnection();
    case Action::Beat: return SendHeartBeat();
  }
}

// `Close` steps to `Disconnected` before the schedule starts. Without `isNow`, the first attempt
// waits for an `Attempt` action in `UpdateNetwork`.
void NetworkManager::StartReconnect(bool isNow) {
  LogError("StartReconnect:{}", isNow ? "True" : "False");
  Close();
  NetworkState::Get().Step(ConnectionState::StartReconnect{.isNow = isNow});
  if (isNow) ReConnect();
}

void NetworkManager::RecoverConnection() {
  if (IsReconnecting()) return;
  if (UGUITools::GetTopStackName() != UGUITools::S_NETWORKPAGE) UGUITools::Push(UGUITools::S_NETWORKPAGE);
  StartReconnect(true);
}

void NetworkManager::SendHeartBeat() {
  const OpenTable* table = OpenTable::Get();
  // At the login page -1000 is sent whatever this holds. Elsewhere a table at 57 gives 57, and no
  // table gives -1.
  const int tableSeq = table ? table->GetLogicSeq() : ClientProto::kLogicSeqWithoutTable;
  const ClientProto::CS_HEARTBEAT beat{.isInRoom = CStateMachine::IsIn(kStateGame) ? 1 : 0,
                                       .logicSeq = IsAtLogin() ? ClientProto::kLogicSeqAtLogin : tableSeq};
  LogError("heartBeatLogicSeq:{}", beat.logicSeq);
  SendRecord(beat);
}

void NetworkManager::SendReconnectLogin() {
  NetworkState& net = NetworkState::Get();
  LogError("SendReconnectLogin{}", Time::Real());
  // The server expects this game's id whichever table is open.
  ClientProto::CS_CMD_RECONNECT_LOGIN request{.body = {.gameid = kTexasGameId}};
  // Without an account the request still goes out, with an empty id and token.
  if (const ClientProto::AccountBaseInfo* account = net.seams.account()) {
    request.body.playerId = account->id;
    request.body.token = account->token;
  }
  // Stepped before the send. `Send` logs a transport exception and does not pass it on, so the
  // state counts the login as sent even then.
  net.Step(ConnectionState::ReconnectLoginSent{});
  SendRecord(request);
}

void NetworkManager::SetReconnectBack() {
  NetworkState::Get().Step(ConnectionState::ReconnectLoginAnswered{});
}
void NetworkManager::SendRevertGame() { SendRecord(ClientProto::CS_CMD_REVERT_GAME{}); }
void NetworkManager::SetSendHeartBeatTime(double iTime) {
  NetworkState::Get().Step(ConnectionState::HoldBeatFrom{.time = iTime});
}
void NetworkManager::SetGetHeartBeatTimeNow() { NetworkState::Get().Step(ConnectionState::Received{}); }
// A toggle, not a setter: two calls cancel out. While receiving is off, `OnWebSocketRcvStringMsg`
// drops each text before it reaches the reader.
void NetworkManager::ReSetIsGetData() { NetworkState::Get().Step(ConnectionState::ToggleReceiving{}); }

}  // namespace quill
