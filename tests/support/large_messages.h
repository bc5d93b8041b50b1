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

namespace quill {

struct LargeMessage {
  const char* name;
  /// Goes, with the script peer, to where the messages land; gives them, in order.
  std::function<std::vector<std::string>(Driver& game)> reach;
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
  return text.append(after);
}

inline auto InLobby(std::function<std::vector<std::string>()> frames) {
  return [frames = std::move(frames)](Driver& game) {
    SignIn(game);
    return frames();
  };
}

inline auto FromLobby(std::string button, std::function<std::vector<std::string>()> frames) {
  return [button = std::move(button), frames = std::move(frames)](Driver& game) {
    long_texts::OpenFromLobby(game, button);
    return frames();
  };
}

/// At a hold'em table, seated.
inline auto AtTable(std::function<std::vector<std::string>()> frames) {
  return [frames = std::move(frames)](Driver& game) {
    SignIn(game);
    game.Recv(long_texts::RoomEnter("4", "alice"));
    game.Until("UIGame4Root.mBackButton");
    return frames();
  };
}

inline bool NoWaitPage(Driver& game) { return !game.HasPage(UGUITools::S_WAITPAGE); }

/// The peak of the process's resident memory, in MiB, since the last `ResetPeak`.
inline double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  status >> kibibytes;
  return kibibytes / 1024;
}
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// A hold'em room-enter of `members` players.
inline std::string CrowdedRoomEnter(int members) {
  std::string list;
  for (int member = 0; member < members; ++member) {
    fmt::format_to(std::back_inserter(list),
                   R"({}{{"name":"guest{}","id":"g{}","chair":{},"icon":"3","jetton":5000}})",
                   member ? "," : "", member, member, 1 + member % 9);
  }
  return fmt::format(R"({{"cmd":31,"body":{{"result":true,"gameid":"4","roomid":"7","memberlist":[{}],)"
                     R"("roomInfo":{{"roomId":"7","roomtype":3,"maxmember":9}}}}}})",
                     list);
}

}  // namespace large_messages

inline std::vector<LargeMessage> LargeMessages() {
  using namespace large_messages;
  using Frames = std::vector<std::string>;
  return {
      {"HandResultOfEmptyRows", AtTable([] {
         return Frames{GameFrame("4", 5, Filled(R"({"logicSeq":11,"AllPlayerCmpRes":[)", "{}", "]}"))};
       })},
      {"HandStartOfEmptyRows", AtTable([] {
         return Frames{GameFrame("4", 7, Filled(R"({"logicSeq":11,"playerIdList":[)", "{}", "]}"))};
       })},
      {"RecordsOfEmptyRows",
       FromLobby("UILobby.mTransactionButton",
                 [] { return Frames{Filled(R"({"cmd":67,"body":{"result":true,"info":[)", "{}", "]}}")}; })},
      {"CashierStatusOfEmptyRows",
       InLobby([] { return Frames{Filled(R"({"cmd":59,"body":{"trans":[)", "{}", "]}}")}; })},
      {"JackpotWinnersOfEmptyRows",
       FromLobby("UILobby.mJackpotButton",
                 [] { return Frames{Filled(R"({"cmd":53,"body":{"jackpotGroupList":[)", "{}", "]}}")}; })},
      {"MailOfEmptyRows",
       InLobby([] { return Frames{Filled(R"({"cmd":39,"body":{"mailList":[)", "{}", "]}}")}; })},
      {"GameListOfEmptyRows",
       [](Driver& game) {
         ReachLoginPage(game);
         game.Type("UILoginPage.mUserNameInputField", "alice");
         game.Type("UILoginPage.mPasswordInputField", "secret1");
         game.Tap("UILoginPage.mLoginButton");
         game.UntilSent(ClientProto::CMD_LOGIN);
         return Frames{sign_in::LoginReply("alice", {.flags = R"("isShowCashier":false)"}),
                       Filled(R"({"cmd":3,"body":{"gamelist":[{"gameid":"4","name":"Texas"},)", "{}", "]}}"),
                       R"({"cmd":46,"body":{"isInRoom":false}})"};
       },
       [](Driver& game) { return NoWaitPage(game) && CStateMachine::IsIn(kStateHome); }},
      {"ManyMembersOfAnIgnoredCommand",
       InLobby([] { return Frames{Filled(R"({"cmd":7777,"body":{)", R"("m":1)", "}}")}; })},
      {"OneKeyManyTimes",
       InLobby([] { return Frames{Filled(R"({"cmd":40,"body":{)", R"("mailId":"1")", "}}")}; })},
      {"ThreeLongNicknames", InLobby([] {
         const std::string nickname =
             Filled(R"({"cmd":37,"body":{"result":true,"nickName":")", "name", "\"}}");
         return Frames{nickname, nickname, nickname};
       })},
      {"HundredThousandMails", InLobby([] {
         std::string mails = R"({"cmd":39,"body":{"isInBox":true,"mailList":[)";
         for (int id = 0; id < 100'000; ++id) {
           fmt::format_to(
               std::back_inserter(mails),
               R"({}{{"mailid":"{}","date":"2026-01-01 17:00:02","title":"Bonus {}","information":"Hi"}})",
               id ? "," : "", id, id);
         }
         return Frames{mails + "]}}"};
       })},
      {"RoomEnterOfHundredThousandMembers", InLobby([] { return Frames{CrowdedRoomEnter(100'000)}; }),
       [](Driver&) { return CStateMachine::IsIn(kStateGame); }},
      {"CashierStatusOfHundredThousandRows", InLobby([] {
         std::string rows = R"({"cmd":59,"body":{"trans":[)";
         for (int row = 0; row < 100'000; ++row) {
           fmt::format_to(std::back_inserter(rows),
                          R"({}{{"time":"2026-01-01","nominal":"{}","ket":"a","status":"b"}})",
                          row ? "," : "", row);
         }
         return Frames{rows + "]}}"};
       })},
  };
}

/// Takes `game`, started with `client.Options()`, to where `message` lands, sends it there in real time, and
/// times every frame until it is handled and for five seconds after. Meanwhile the client reads its messages
/// as it does in real time, off the frame.
inline MessageTiming TimeLargeMessage(Driver& game, TimedClient& client, const LargeMessage& message) {
  constexpr double kWatchSeconds = 5;
  constexpr double kLongestHandling = 120;
  std::vector<std::string> frames = message.reach(game);
  game.Sent();
  game.GetLink().keepsReceived = false;
  game.GetEngine().Draw();
  large_messages::ResetPeak();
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
  // Each is handed over as the socket would: the next once the client has taken the last, and without a copy.
  for (std::string& text : frames) {
    while (game.GetLink().IsBehind()) frame();
    game.GetLink().Inject(std::exchange(text, {}));
  }
  const auto waiting = [&] { return game.GetLink().IsBehind() || NetworkManager::WaitingBytes() > 0; };
  while (waiting() &&
         std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kLongestHandling))
    frame();
  timing.handling = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (int i = 0; i < 30; ++i) frame();
  timing.peak = large_messages::PeakMebibytes();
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
