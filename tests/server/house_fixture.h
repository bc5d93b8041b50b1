/*
 * Lets a test play against a practice server in its own process, through JSON frames as a client
 * would. A Guest signs in, sends frames and takes the answers as Heard, which reads cmd and
 * unwraps game messages. HouseTest owns the server, the clock and the guests; time moves only when
 * a test calls Pass.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "net/protocol/client_proto.h"
#include "net/protocol/json.h"
#include "server/practice_inspector.h"
#include "server/practice_server.h"
#include "support/frames.h"

namespace quill {

using namespace std::chrono_literals;

/// A frame from the server.
struct Heard {
  explicit Heard(std::string frame) : text(std::move(frame)), json(text) {
    // A frame without a readable cmd throws here and so fails the test.
    cmd = JsonObject::Parse(text).value().GetInt("cmd").value();
    if (cmd != 11) return;
    // Has to run while json still holds the whole frame; afterwards json is only the inner text.
    const auto message = As<ClientProto::SC_CMD_GAME_MESSAGE>();
    sub = message.subcmd;
    json = message.body.privatedata;
  }

  /// The game's own record, or the whole of any other message.
  template <class Record>
  Record As() const {
    return FromJson<Record>(json).value();
  }

  std::string text;
  std::string json;
  int cmd = 0;
  int sub = 0;
};

/// A client that is nothing but frames.
class Guest {
 public:
  Guest(PracticeServer& server, std::string account) : name(std::move(account)), mServer(server) {
    const auto answer = Ask(fmt::format(R"({{"cmd":1,"body":{{"account":"{}","password":"pw"}}}})", name));
    self = answer.at(0).As<ClientProto::SC_CMD_LOGIN>().body.data;
  }

  void Send(std::string_view frame) { mServer.Receive(mConnection, frame); }
  std::vector<Heard> Take() {
    const std::vector<std::string> frames = mServer.TakeFrames(mConnection);
    return {frames.begin(), frames.end()};
  }
  /// What the frame alone brings.
  std::vector<Heard> Ask(std::string_view frame) {
    // Drops what was waiting, so that at(0) is an answer to this frame.
    Take();
    Send(frame);
    return Take();
  }

  void Enter(std::string game, int room) {
    mGame = std::move(game);
    Send(fmt::format(R"({{"cmd":31,"body":{{"gameid":"{}","roomid":"{}"}}}})", mGame, room));
  }
  void Sit(int chair, std::int64_t chips) {
    Send(fmt::format(R"({{"cmd":29,"body":{{"chair":{},"takeInJetton":{}}}}})", chair, chips));
  }
  void Play(int sub, std::string_view record) { Send(GameFrame(mGame, sub, record)); }
  void Bet(int type, std::int64_t chips = 0) {
    Play(4, fmt::format(R"({{"betType":{},"betCount":{}}})", type, chips));
  }
  // The new connection is opened before the old one is closed. It is not signed in until Resume or
  // a login.
  void HangUp() { mServer.Close(std::exchange(mConnection, mServer.Open())); }
  void Resume() {
    HangUp();
    Send(fmt::format(R"({{"cmd":52,"body":{{"playerId":"{}","token":"{}"}}}})", self.id, self.token));
  }

  const std::string name;
  ClientProto::AccountBaseInfo self;

 private:
  PracticeServer& mServer;
  // Opened through mServer, which must therefore be declared before it.
  PracticeServer::ConnectionId mConnection = mServer.Open();
  std::string mGame = "4";
};

class HouseTest : public testing::Test {
 protected:
  explicit HouseTest(std::uint64_t seed = 1) : mServer(seed, 1'700'000'000) {}

  // The deque keeps earlier references valid when another guest joins; a vector would move them.
  Guest& Join(std::string name) { return mGuests.emplace_back(mServer, std::move(name)); }
  void Pass(std::chrono::milliseconds time) { mServer.AdvanceTo(mNow += time); }
  TableView Table(const Guest& guest) const { return mInspector.TableOf(guest.name).value(); }
  std::int64_t Balance(const Guest& guest) const { return mInspector.BalanceOf(guest.name); }
  // Runs after each test: no chips may appear or vanish in the inspector's total.
  void TearDown() override { EXPECT_EQ(mInspector.TotalChips(), mChips); }

  PracticeServer mServer;
  PracticeInspector mInspector{mServer};
  // Counted before anyone joins; it needs the server and the inspector above it.
  const std::int64_t mChips = mInspector.TotalChips();

 private:
  std::chrono::milliseconds mNow{};
  std::deque<Guest> mGuests;
};

inline std::vector<int> Commands(const std::vector<Heard>& frames) {
  std::vector<int> commands;
  for (const Heard& frame : frames) commands.push_back(frame.cmd);
  return commands;
}

}  // namespace quill
