#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/signal.h"
#include "net/json_message.h"
#include "net/protocol/client_account.h"

namespace quill {

enum enConnectStatus { enConnectStatus_Connecting, enConnectStatus_Connected, enConnectStatus_DisConnected };

/// What a reconnect needs of the account; `LoginManager` fills it in.
struct NetworkSeams {
  /// The signed-in account, or null.
  std::function<const ClientProto::AccountBaseInfo*()> account;
  /// Why the client falls back to the login page.
  std::function<void(std::string)> setBackLoginReason;
};

/// The hub between the client and the game server: it connects, sends, hands each received message to one
/// handler, keeps the connection alive and brings it back. Times are those of `Time::Real`.
class NetworkManager {
 public:
  static constexpr double RECONNECT_CD = 3.0;
  static constexpr double SEND_HEARTBEAT_CD = 2.5;
  static constexpr double CHECK_HEARTBEAT_CD = 5.0;
  /// Seconds of a frame that the handlers of received messages may take; a flood is handled over several
  /// frames. The messages are read before, off the frame.
  static constexpr double MESSAGE_BUDGET = 0.008;

  static void Init();
  static NetworkSeams& Seams();
  /// The per-frame step: received messages within `MESSAGE_BUDGET`, then heartbeat, receive watch and
  /// reconnect.
  static void UpdateNetwork();

  // The connection.

  /// The first host given is kept for good. Without any, the address is looked up.
  static void Connect(const std::string& strServerIP, int iPort);
  static void GetIPAndPort();
  /// Empty until an address is known.
  static const std::string& ServerIp();
  static void ReConnect();
  static void Close();
  static enConnectStatus GetNetStatus();
  /// An attempt to connect has ended; true for success.
  static Signal<bool>& ConnectEvent();
  /// The open connection has failed, with this error.
  static Signal<const std::string&>& CloseEvent();

  // Sending. A failure is logged, and the message is lost.

  static void Send(std::string_view msg, bool bUseByte = false);
  /// `SendRecord(ClientProto::CS_CMD_ROOM_STANDUP{})`
  template <class Record>
  static void SendRecord(const Record& record) {
    Send(ToJson(record));
  }
  /// Sends a game's own record inside a game message.
  template <class Record>
  static void SendGameRecord(std::string gameId, int subCmd, const Record& record) {
    SendRecord(ClientProto::CS_CMD_GAME_MESSAGE{
        .gameid = std::move(gameId), .subcmd = subCmd, .body = {ToJson(record)}});
  }

  // Receiving. A command, or a game's sub-command, has one handler: the last that was added. It is a member
  // function of the owner or any callable, and it ends with the owner.

  /// The handler takes the decoded `Record`; a message that does not decode is only logged.
  /// `Listen<ClientProto::SC_CMD_READ_MAIL>(this, &UIMailPage::HandReadMail)`
  template <class Record, class Owner, class Handler>
  static void Listen(Owner* owner, Handler handler) {
    const auto command = static_cast<ClientProto::command>(Record{}.cmd);
    AddListerner<Record>(command, owner, Decoding(&JsonMessage::Parse<Record>, owner, std::move(handler)));
  }
  /// The same for a game's own record.
  template <class Record, class Owner, class Handler>
  static void ListenGame(const std::string& gameId, int subCmd, Owner* owner, Handler handler) {
    AddGSListerner<Record>(gameId, subCmd, owner,
                           Decoding(&JsonMessage::ParseGame<Record>, owner, std::move(handler)));
  }
  /// The handler takes the `JsonMessage`. With a `Record`, the message is decoded to it before the frame, and
  /// the handler's `Parse<Record>` (or `ParseGame<Record>`) takes it at no cost.
  template <class Record = void, class Owner, class Handler>
  static void AddListerner(ClientProto::command cmdID, Owner* owner, Handler handler) {
    EmptiedSlot(cmdID).Add(owner, std::move(handler));
    if constexpr (!std::is_void_v<Record>) SetDecoder(cmdID, Decoder::Of<Record>());
  }
  template <class Record = void, class Owner, class Handler>
  static void AddGSListerner(const std::string& gameId, int cmdID, Owner* owner, Handler handler) {
    EmptiedSlot(gameId, cmdID).Add(owner, std::move(handler));
    if constexpr (!std::is_void_v<Record>) SetDecoder(std::pair(gameId, cmdID), Decoder::Of<Record>());
  }
  /// Bytes received and not yet handed to their handlers.
  static std::size_t WaitingBytes();
  /// These clear the entry whoever holds it.
  static void RemoveListerner(ClientProto::command cmdID) { EmptiedSlot(cmdID); }
  static void RemoveGSListerner(const std::string& gameId, int cmdID) { EmptiedSlot(gameId, cmdID); }

  // Heartbeat and reconnect.

  /// Starts the schedule of three attempts, the first of them at once with `isNow`.
  static void StartReconnect(bool isNow);
  static bool IsReconnecting();
  /// Starts that schedule behind the network page, unless one is running.
  static void RecoverConnection();
  static void SendHeartBeat();
  static void SendReconnectLogin();
  /// The answer to the reconnect-login has come.
  static void SetReconnectBack();
  /// The session cannot be resumed: back to the login page, which says that the connection was lost. At the
  /// login page, only the network page closes.
  static void FallBackToLogin();
  /// Asks the server for the open table's whole state.
  static void SendRevertGame();
  /// The next heartbeat goes `SEND_HEARTBEAT_CD` after `iTime`.
  static void SetSendHeartBeatTime(double iTime);
  /// Restarts the receive watch.
  static void SetGetHeartBeatTimeNow();
  /// Flips whether received messages are ignored.
  static void ReSetIsGetData();

 private:
  using Slot = Signal<const JsonMessage&>;
  static void SetDecoder(const MessageKey& key, Decoder decoder);
  static Slot& EmptiedSlot(ClientProto::command cmdID);
  static Slot& EmptiedSlot(const std::string& gameId, int cmdID);

  template <class Parser, class Owner, class Handler>
  static auto Decoding(Parser parse, Owner* owner, Handler handler) {
    return [parse, owner, handler](const JsonMessage& message) {
      auto record = (message.*parse)();
      if (!record) return;
      if constexpr (std::is_member_function_pointer_v<Handler>) {
        (owner->*handler)(std::move(*record));
      } else {
        static_cast<void>(owner);
        handler(std::move(*record));
      }
    };
  }
};

}  // namespace quill
