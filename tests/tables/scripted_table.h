/*
 * Plays the server for table tests: it signs alice in, answers with a room, feeds the client
 * numbered game messages and hands back what the client sent. Arrive comes first, as it starts the
 * program and calls Enter; Enter may be repeated to replace the table with a new snapshot. Enter
 * and Send take their number from the same mSeq, so a snapshot and the messages after it form one
 * rising series. EitherTable runs a test once with game "4" and once with game "5".
 */
#pragma once

#include <gmock/gmock.h>

#include "core/page.h"
#include "net/protocol/client_proto.h"
#include "net/protocol/json.h"
#include "support/driver_test.h"
#include "support/frames.h"
#include "support/sign_in.h"
#include "tables/common/table_root.h"

namespace quill {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Room "7" has a small blind of 50, and buy-ins from 1,000 to 100,000. "Bob" sits on chair 1.
struct Visit {
  bool isSeated = true;  ///< on chair 0, with 5,000 chips
  // Gives chairs 0 to 4 to others, so it goes with isSeated = false: a seated alice would share
  // chair 0.
  bool isFull = false;
  std::string otherName = "Bob";  ///< of the other players, as JSON text
  std::string blinds = R"("smallStake":50,"bigStake":100)";
  std::string stakes = R"("buyjackpot1":100,"buyjackpot2":1500,"buyjackpot3":5000)";
  std::string hand = R"("gameStatus":1,"curOpChair":-1)";  ///< the running hand's members but its number
};

/// Plays the server of either game's table.
class ScriptedTable : public DriverTest {
 protected:
  virtual std::string GameId() const { return "4"; }
  bool IsDomino() const { return GameId() == "5"; }

  void Arrive(const Visit& visit = {}, const SignInOptions& who = {}, LaunchOptions client = {}) {
    SignIn(Start({.peer = Peer::Script, .client = std::move(client)}), "alice", who);
    Enter(visit);
  }
  void Enter(const Visit& visit) {
    Strings members;
    if (visit.isSeated)
      members.push_back(R"({"name":"alice","id":"1001","chair":0,"icon":"1","jetton":5000})");
    for (int chair = visit.isFull ? 0 : 1; chair < (visit.isFull ? 5 : 2); ++chair) {
      members.push_back(fmt::format(R"({{"name":"{1}","id":"p{0}","chair":{0},"icon":"x","jetton":7000}})",
                                    chair, visit.otherName));
    }
    // Formatted apart because the settings go into the message as one value. The running hand
    // nests in them with its own logicSeq, 12 on the first Enter.
    const std::string settings =
        fmt::format(R"({{"minGold":1000,"maxGold":100000,{},{},"royalFlushTimes":2000,)"
                    R"("straightFlushTimes":500,"fourKindTimes":100,"fullHouseTimes":10,)"
                    R"("gameStatus":{{"logicSeq":{},{}}}}})",
                    visit.blinds, visit.stakes, mSeq += 2, visit.hand);
    Game().Recv(
        fmt::format(R"({{"cmd":31,"body":{{"result":true,"gameid":"{}","roomid":"7","memberlist":[{}],)"
                    R"("roomInfo":{{"roomId":"7","roomtype":3,"maxmember":5,"fixRoomPrivate":{}}}}}}})",
                    GameId(), fmt::join(members, ","), Embedded(settings)));
    Game().Until("@BackButton");
    Game().Wait(0.1);
    // The results are dropped: reading empties the record, so a test starts with what follows the
    // arrival.
    Game().Sent();
    Game().Sounds();
  }

  /// A game message of these members, with the next number.
  void Send(int subCommand, std::string_view members) {
    // The members come without braces and must not be empty, since a comma follows them.
    Game().Recv(GameFrame(GameId(), subCommand, fmt::format(R"({{{},"logicSeq":{}}})", members, mSeq += 2)));
  }
  void StartHand() {
    // The blinds are already taken off: 5,000 - 50 leaves 4,950, and Bob's 7,000 - 50 leaves
    // 6,950.
    Send(7, R"("gameUniqueId":77,"button":0,"playerIdList":[)"
            R"({"charId":0,"betType":7,"iTurnJetton":50,"totalJetton":4950,"allPacketJetton":90000},)"
            R"({"charId":1,"betType":7,"iTurnJetton":50,"totalJetton":6950}])");
  }
  void BobActs(int betType, int chips) {
    // The stack is 900 whatever the bet, so a test can look for that text to learn whether the
    // move was shown.
    Send(4, fmt::format(R"("iCharId":1,"betType":{},"betCount":{},"totalJetton":900)", betType, chips));
  }
  void Notice(std::string_view members, int chair = 0) {
    Send(3, fmt::format(R"("iCharId":{},"remaindSec":20000,{})", chair, members));
  }

  /// The game messages sent since the last call, as "sub-command payload".
  Strings Actions() {
    Strings actions;
    for (const std::string& frame : Game().Sent(ClientProto::CMD_GAME_MESSAGE)) {
      const auto message = FromJson<ClientProto::CS_CMD_GAME_MESSAGE>(frame).value();
      EXPECT_EQ(message.gameid, GameId());
      actions.push_back(fmt::format("{} {}", message.subcmd, message.body.privatedata));
    }
    return actions;
  }
  // The form Actions() gives, so the two can be compared: Bet(4, 100) is 4
  // {"betType":4,"betCount":100}.
  static std::string Bet(int betType, std::int64_t betCount) {
    return fmt::format(R"(4 {{"betType":{},"betCount":{}}})", betType, betCount);
  }
  /// `Field("TurnBar.mTurnRootImage")` names that field of the game's own class.
  std::string Field(std::string_view field) const { return fmt::format("UIGame{}{}", GameId(), field); }
  TableRoot& Root() { return *TableRoot::GetInstance(); }

  // The number last used; it is raised before use, so the first message carries 12.
  int mSeq = 10;
};

class EitherTable : public ScriptedTable, public testing::WithParamInterface<const char*> {
 protected:
  std::string GameId() const override { return GetParam(); }
};

}  // namespace quill

// Goes at namespace scope, after the suite. The lambda makes the game's number the name of the
// case.
#define QUILL_AT_BOTH_TABLES(Suite)                                \
  INSTANTIATE_TEST_SUITE_P(Game, Suite, testing::Values("4", "5"), \
                           [](const auto& game) { return game.param; })
