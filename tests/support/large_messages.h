#pragma once

// Messages from outside as large as the size cap allows, each with the way to where it lands. A test and a
// benchmark send them to a signed-in client, paced in real time, and time every frame.

#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "net/network_manager.h"
#include "support/long_texts.h"
#include "support/peak_memory.h"
#include "support/script_server.h"

namespace quill {

struct LargeMessage {
  const char* name;
  /// Goes, with the script peer, to where the messages land.
  std::function<void(Driver& game)> reach;
  /// The messages, in order.
  std::vector<MessageMaker> texts;
  /// What the player must see once they are handled; none when nothing shows them.
  std::function<bool(Driver& game)> shown;
};

inline void PrintTo(const LargeMessage& message, std::ostream* out) { *out << message.name; }

struct MessageTiming {
  /// With its drawing, and without.
  double longestFrame = 0;
  double longestLogic = 0;
  /// From the first message sent until all are handled.
  double handling = 0;
  long heartbeats = 0;
  long resumptions = 0;
  bool connected = false;
  bool shown = false;
  /// The most memory that the process held while the messages were handled, in MiB.
  double peak = 0;
};

namespace large_messages {

/// Just under the 16 MiB cap that the socket takes.
constexpr std::size_t kBytes = 16'000'000;

/// `before`, then `row` repeated, separated by commas, until the text is about `bytes` long, then `after`.
inline std::string Filled(std::string_view before, std::string_view row, std::string_view after,
                          std::size_t bytes = kBytes) {
  std::string text(before);
  text.reserve(bytes + after.size() + row.size() + 1);
  for (bool first = true; text.size() + row.size() + 1 + after.size() < bytes; first = false) {
    text.append(first ? "" : ",").append(row);
  }
  text.append(after);
  return text;
}

inline void InLobby(Driver& game) { SignIn(game); }

inline auto FromLobby(std::string button) {
  return [button = std::move(button)](Driver& game) { long_texts::OpenFromLobby(game, button); };
}

/// At a hold'em table, seated.
inline void AtTable(Driver& game) {
  SignIn(game);
  game.Recv(long_texts::RoomEnter("4", "alice"));
  game.Until("UIGame4Root.mBackButton");
}

inline bool NoWaitPage(Driver& game) { return !game.HasPage(UGUITools::S_WAITPAGE); }

/// `count` items that `item` writes after `before`, separated by commas, then `after`: made in one string,
/// which holds no more than the text, as a server's socket would.
template <class Item>
std::string Listed(std::string_view before, int count, Item item, std::string_view after,
                   std::size_t longestItem) {
  std::string text(before);
  text.reserve(before.size() + count * (longestItem + 1) + after.size());
  for (int n = 0; n < count; ++n) {
    if (n > 0) text += ',';
    item(std::back_inserter(text), n);
  }
  text.append(after);
  return text;
}

/// A hold'em room-enter of `members` players.
inline std::string CrowdedRoomEnter(int members) {
  return Listed(R"({"cmd":31,"body":{"result":true,"gameid":"4","roomid":"7","memberlist":[)", members,
                [](auto out, int n) {
                  fmt::format_to(out,
                                 R"({{"name":"guest{}","id":"g{}","chair":{},"icon":"3","jetton":5000}})", n,
                                 n, 1 + n % 9);
                },
                R"(],"roomInfo":{"roomId":"7","roomtype":3,"maxmember":9}}})", 80);
}

/// `Filled`, as the record of the hold'em frame `sub`: the frame is made at once, escapes and all, without
/// the record made on its own first.
inline std::string InGameFilled(int sub, std::string_view before, std::string_view row,
                                std::string_view after) {
  const auto escaped = [](std::string_view json) {
    const std::string quoted = Embedded(json);
    return quoted.substr(1, quoted.size() - 2);
  };
  const std::string frame = GameFrame("4", sub, "@");
  const std::size_t at = frame.find('@');
  const std::string head = frame.substr(0, at) + escaped(before);
  const std::string tail = escaped(after) + frame.substr(at + 1);
  return Filled(head, escaped(row), tail, kBytes + head.size() - before.size() + tail.size() - after.size());
}

}  // namespace large_messages

inline std::vector<LargeMessage> LargeMessages() {
  using namespace large_messages;
  const auto filled = [](std::string before, std::string row, std::string after) -> MessageMaker {
    return [=] { return Filled(before, row, after); };
  };
  const auto inGame = [](int sub, std::string before, std::string row, std::string after) -> MessageMaker {
    return [=] { return InGameFilled(sub, before, row, after); };
  };
  const MessageMaker nickname = filled(R"({"cmd":37,"body":{"result":true,"nickName":")", "name", "\"}}");
  return {
      {"HandResultOfEmptyRows", AtTable, {inGame(5, R"({"logicSeq":11,"AllPlayerCmpRes":[)", "{}", "]}")}},
      {"HandStartOfEmptyRows", AtTable, {inGame(7, R"({"logicSeq":11,"playerIdList":[)", "{}", "]}")}},
      {"RecordsOfEmptyRows",
       FromLobby("UILobby.mTransactionButton"),
       {filled(R"({"cmd":67,"body":{"result":true,"info":[)", "{}", "]}}")}},
      {"CashierStatusOfEmptyRows", InLobby, {filled(R"({"cmd":59,"body":{"trans":[)", "{}", "]}}")}},
      {"JackpotWinnersOfEmptyRows",
       FromLobby("UILobby.mJackpotButton"),
       {filled(R"({"cmd":53,"body":{"jackpotGroupList":[)", "{}", "]}}")}},
      {"MailOfEmptyRows", InLobby, {filled(R"({"cmd":39,"body":{"mailList":[)", "{}", "]}}")}},
      {"GameListOfEmptyRows",
       [](Driver& game) {
         ReachLoginPage(game);
         game.Type("UILoginPage.mUserNameInputField", "alice");
         game.Type("UILoginPage.mPasswordInputField", "secret1");
         game.Tap("UILoginPage.mLoginButton");
         game.UntilSent(ClientProto::CMD_LOGIN);
       },
       {[] { return sign_in::LoginReply("alice", {.flags = R"("isShowCashier":false)"}); },
        filled(R"({"cmd":3,"body":{"gamelist":[{"gameid":"4","name":"Texas"},)", "{}", "]}}"),
        [] { return std::string(R"({"cmd":46,"body":{"isInRoom":false}})"); }},
       [](Driver& game) { return NoWaitPage(game) && CStateMachine::IsIn(kStateHome); }},
      {"ManyMembersOfAnIgnoredCommand", InLobby, {filled(R"({"cmd":7777,"body":{)", R"("m":1)", "}}")}},
      {"OneKeyManyTimes", InLobby, {filled(R"({"cmd":40,"body":{)", R"("mailId":"1")", "}}")}},
      {"ThreeLongNicknames", InLobby, {nickname, nickname, nickname}},
      {"HundredThousandMails", InLobby, {[] {
         return Listed(
             R"({"cmd":39,"body":{"isInBox":true,"mailList":[)", 100'000,
             [](auto out, int id) {
               fmt::format_to(
                   out,
                   R"({{"mailid":"{}","date":"2026-01-01 17:00:02","title":"Bonus {}","information":"Hi"}})",
                   id, id);
             },
             "]}}", 100);
       }}},
      {"RoomEnterOfHundredThousandMembers",
       InLobby,
       {[] { return CrowdedRoomEnter(100'000); }},
       [](Driver&) { return CStateMachine::IsIn(kStateGame); }},
      {"HistoryOfLongHands",
       [](Driver& game) {
         AtTable(game);
         game.Tap("@HistoryButton");
         game.UntilSent(ClientProto::CMD_QUERY_GAMEHISTORY);
       },
       {[] {
         // Fifty past hands, as many as the page lists, each a JSON text that is mostly one long name.
         const std::string name(kBytes / 50 - 200, 'n');
         const std::string hand = Embedded(R"({"uniqueId":7,"mxPlayer":1,"name":")" + name + "\"}");
         return Listed(R"({"cmd":49,"body":{"hisList":[)", 50,
                       [&](auto out, int) { std::ranges::copy(hand, out); }, "]}}", hand.size());
       }},
       [](Driver& game) { return game.HasPage(UGUITools::S_HISTORYPAGE); }},
      {"CashierStatusOfHundredThousandRows", InLobby, {[] {
         return Listed(R"({"cmd":59,"body":{"trans":[)", 100'000,
                       [](auto out, int row) {
                         fmt::format_to(
                             out, R"({{"time":"2026-01-01","nominal":"{}","ket":"a","status":"b"}})", row);
                       },
                       "]}}", 80);
       }}},
  };
}

/// Takes `game`, started with `client.Options()`, to where `message` lands, sends it there in real time, and
/// times every frame until it is handled and for five seconds after. Meanwhile the client reads its messages
/// as it does in real time, off the frame. With `server`, whose address the client was given with
/// `scriptOverSocket`, the messages come from there over a real socket, back to back; else they are handed to
/// the client in this process.
inline MessageTiming TimeLargeMessage(Driver& game, TimedClient& client, const LargeMessage& message,
                                      ScriptServer* server = nullptr) {
  constexpr double kWatchSeconds = 5;
  constexpr double kLongestHandling = 120;
  // A real socket connects in real time, which a few frames of virtual time would not wait for.
  for (int tries = 0; server && !game.GetLink().IsConnected() && tries < 10'000; ++tries) {
    game.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  message.reach(game);
  game.Sent();
  game.GetLink().keepsReceived = false;
  game.GetEngine().Draw();
  ResetPeak();
  client.clock->isVirtual = false;
  game.GetWindow().DrawInTime(true);

  MessageTiming timing;
  auto next = std::chrono::steady_clock::now();
  const auto frame = [&] {
    client.clock->StartFrame();
    const auto start = std::chrono::steady_clock::now();
    game.Frames(1);
    const std::chrono::duration<double> logic = std::chrono::steady_clock::now() - start;
    game.GetEngine().Draw();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    timing.longestFrame = std::max(timing.longestFrame, took.count());
    timing.longestLogic = std::max(timing.longestLogic, logic.count());
    client.clock->Stop();
    // Paced as a player's frames are, so that the heartbeat meets the real time that reading takes.
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(Engine::kFrameTime));
    std::this_thread::sleep_until(next);
    next = std::max(next, std::chrono::steady_clock::now());
  };
  const auto start = std::chrono::steady_clock::now();
  if (server) {
    server->Send();
  } else {
    // Each is made and handed over as the socket would: the next once the client has taken the last, and
    // without a copy.
    for (const MessageMaker& text : message.texts) {
      while (game.GetLink().IsBehind()) frame();
      game.GetLink().Inject(text());
    }
  }
  const auto inFlight = [&] {
    if (!server) return false;
    const std::optional<std::size_t> written = server->Written();
    return !written || game.GetLink().taken < *written;
  };
  const auto waiting = [&] {
    return inFlight() || game.GetLink().IsBehind() || NetworkManager::WaitingBytes() > 0;
  };
  while (waiting() &&
         std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kLongestHandling))
    frame();
  timing.handling = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (int i = 0; i < 30; ++i) frame();
  timing.peak = PeakMebibytes();
  timing.shown = message.shown ? message.shown(game) : true;
  game.Sent();
  for (int i = 0; i < std::lround(kWatchSeconds / Engine::kFrameTime); ++i) frame();

  client.clock->isVirtual = true;
  game.GetWindow().DrawInTime(false);
  const std::vector<std::string> sent = game.Sent();
  const auto count = [&](int command) {
    return std::ranges::count_if(sent, [&](const std::string& text) { return CommandOf(text) == command; });
  };
  timing.heartbeats = count(ClientProto::CMD_HEARTBEAT);
  timing.resumptions = count(ClientProto::CMD_RECONNECT_LOGIN);
  timing.connected = game.GetLink().IsConnected();
  return timing;
}

}  // namespace quill
