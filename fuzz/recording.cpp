/*
 * Records the server messages that the fuzzer later mutates. RecordGames signs one client in, has
 * an AutoPlayer play at three tables in turn, and then sends a batch of lobby requests. TakeFrames
 * empties the link's received messages at each stage, so what is not taken in time ends up in the
 * next recording.
 */
#include "recording.h"

#include <regex>

#include "support/auto_player.h"
#include "support/sign_in.h"

namespace quill {
namespace {

constexpr int kSecondsAtTable = 150;
constexpr int kSecondsBetweenSnapshots = 7;

// Sent in this order. The query of type 1 stands both before and after command 62, so the answers
// can show the state on either side of it.
const std::vector<std::string> kLobbyRequests = {
    R"({"cmd":28,"body":{"gameid":"4","roomtype":2}})",
    R"({"cmd":28,"body":{"gameid":"5","roomtype":3}})",
    R"({"cmd":28,"body":{"gameid":"6","roomtype":7}})",
    R"({"cmd":56,"body":{"gameid":"4","roomtype":2}})",
    R"({"cmd":57,"body":{"gameid":"4"}})",
    R"({"cmd":58,"body":{"queryType":1}})",
    R"({"cmd":62,"body":{"bank":{"bankName":"BCA","accNumber":"0123456789","accName":"Alice"}}})",
    R"({"cmd":58,"body":{"queryType":1}})",
    R"({"cmd":58,"body":{"queryType":2}})",
    R"({"cmd":63,"body":{"depositAmount":500}})",
    R"({"cmd":64,"body":{"withdrawAmount":500}})",
    R"({"cmd":58,"body":{"queryType":3}})",
    R"({"cmd":42,"body":{"title":"Hello","message":"Anybody there?"}})",
    R"({"cmd":39,"body":{"isInBox":true}})",
    R"({"cmd":40,"body":{"mailId":"1","isRead":true}})",
    R"({"cmd":70,"body":{"queryDate":"2026-01-01","hal":1}})",
    R"({"cmd":53,"body":{"gameid":"4"}})",
    R"({"cmd":49,"gameid":"4"})",
    R"({"cmd":84,"gameid":"6","roomid":501})",
    R"({"cmd":35,"body":{"headicon":"3"}})",
    R"({"cmd":37,"body":{"nickName":"Alice"}})",
    R"({"cmd":36,"body":{"oldpasswd":"wrong","newpasswd":"other"}})",
    R"({"cmd":67})",
    R"({"cmd":98})",
    R"({"cmd":92})",
    R"({"cmd":93})",
    R"({"cmd":81})",
    R"({"cmd":38})"};

/// With one sequence number throughout, a table takes its messages in any order.
Recording TakeFrames(Driver& game) {
  // The backslashes are optional because the field also occurs in JSON that travels inside a
  // string. In the replacement, $01 is the first group and the 2 after it is the new number:
  // logicSeq\":57 becomes logicSeq\":2. A plain $12 would mean group 12.
  const std::regex number(R"((logicSeq\\*":)\d+)");
  Recording frames;
  for (const std::string& frame : std::exchange(game.GetLink().received, {})) {
    if (CommandOf(frame) != ClientProto::CMD_HEARTBEAT)
      frames.push_back(std::regex_replace(frame, number, "$012"));
  }
  return frames;
}

Recording RecordTable(Driver& game, const std::string& gameId, int room) {
  AutoPlayer player(game, kRecordedName);
  // Drops what came before the table. The fuzzer delivers a table's first frame to get from the
  // lobby to that table, so the recording must not begin with older messages.
  TakeFrames(game);
  player.Enter(gameId, room);
  for (int second = 1; second <= kSecondsAtTable; ++second) {
    game.Wait(1);
    player.Act();
    // Asked for 21 times in the 150 seconds, the last at second 147.
    if (second % kSecondsBetweenSnapshots == 0) NetworkManager::SendRevertGame();
  }
  NetworkManager::Send(GameFrame(gameId, 6, R"({"jackpotVal":100})"));
  NetworkManager::Send(GameFrame(gameId, 16, "{}"));
  NetworkManager::Send(R"({"cmd":17,"body":{"content":{"type":2,"tent":"Nice hand"}}})");
  NetworkManager::Send(fmt::format(R"({{"cmd":49,"gameid":"{}"}})", gameId));
  NetworkManager::Send(R"({"cmd":30})");
  game.Wait(1);
  // Taken before the request to leave, so the answer to that stays out of this recording.
  Recording frames = TakeFrames(game);
  NetworkManager::Send(R"({"cmd":32})");
  // The next table is entered from the lobby with the same client, so it must be back there first.
  game.UntilState(kStateHome);
  game.Wait(1);
  return frames;
}

}  // namespace

std::array<Recording, 4> RecordGames() {
  Driver game;
  SignIn(game, kRecordedName);
  game.Wait(1);
  // A braced list is evaluated from left to right, so the tables are played in this order. Slot 0
  // is held for the lobby, which the fuzzer recognizes by its place at the front.
  std::array<Recording, 4> recordings{Recording{}, RecordTable(game, "4", 1), RecordTable(game, "5", 1),
                                      RecordTable(game, "6", 501)};
  for (const std::string& request : kLobbyRequests) NetworkManager::Send(request);
  game.Wait(100);
  // Also holds what arrived after the last table was left.
  recordings[0] = TakeFrames(game);
  // The inputs pick frames from each of them.
  for (std::size_t place = 0; place < recordings.size(); ++place) {
    // An empty recording would break the fuzzer, which reads the front frame and takes an index
    // modulo the size.
    if (recordings[place].empty())
      throw std::runtime_error(fmt::format("Recording {} holds no frame", place));
  }
  return recordings;
}

}  // namespace quill
