#pragma once

#include <gmock/gmock.h>

#include "model/login_manager.h"
#include "support/driver_test.h"
#include "support/frames.h"
#include "support/sign_in.h"

namespace quill {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A room with blinds of 50/100 and buy-ins up to 20,000. The player on chair 2 is "P2", with the id "p2";
/// everybody has 5,000 chips.
struct ScriptedRoom {
  int size = 9;
  std::vector<int> others = {1, 2};
  int myChair = 0;  ///< -1 to watch
  std::string myName = "alice";
  /// The members of `gameStatus` after `logicSeq`.
  std::string status = R"("gameStatus":1,"curOpChair":-1)";
  bool isReconnect = false;
};

/// Plays the server of a hold'em or domino table to the player "alice".
class ScriptedRoomTest : public DriverTest {
 protected:
  virtual std::string GameId() const = 0;
  virtual Ref<Node> SlotNode(int slot) = 0;

  void SetUp() override { SignIn(Start({.peer = Peer::Script})); }

  void Enter(const ScriptedRoom& room) {
    Game().Recv(RoomEnter(room));
    Game().Until(fmt::format("UIGame{}Root.mBackButton", GameId()));
    Game().Sounds();
  }

  /// The room-enter answer that gives the table whole.
  std::string RoomEnter(const ScriptedRoom& room) const {
    Strings members;
    for (const int chair : room.others) members.push_back(Member(chair));
    if (room.myChair >= 0) members.push_back(Member(room.myChair, room.myName, "1001"));
    const std::string settings = fmt::format(
        R"({{"minGold":2000,"maxGold":20000,"smallStake":50,"bigStake":100,"buyjackpot1":100,"buyjackpot2":200,)"
        R"("buyjackpot3":500,"gameStatus":{{"logicSeq":{},{}}}}})",
        mSeq, room.status);
    return fmt::format(
        R"({{"cmd":31,"body":{{"result":true,"gameid":"{}","roomid":"7","memberlist":[{}],"isReconnect":{},)"
        R"("roomInfo":{{"roomId":"7","roomtype":3,"maxmember":{},"fixRoomPrivate":{}}}}}}})",
        GameId(), fmt::join(members, ","), room.isReconnect, room.size, Embedded(settings));
  }

  static std::string Member(int chair, std::string name = {}, std::string id = {}) {
    return fmt::format(R"({{"name":"{}","id":"{}","chair":{},"icon":"3","jetton":5000}})",
                       name.empty() ? fmt::format("P{}", chair) : name,
                       id.empty() ? fmt::format("p{}", chair) : id, chair);
  }

  /// A game message of these members, with the next number.
  void Send(int subCommand, std::string_view members) {
    Game().Recv(GameFrame(GameId(), subCommand, fmt::format(R"({{{},"logicSeq":{}}})", members, mSeq += 2)));
  }
  void SitDown(int chair, const std::string& member) {
    Game().Recv(fmt::format(R"({{"cmd":29,"body":{{"result":true,"chair":{},"member":{},"logicSeq":{}}}}})",
                            chair, member, mSeq += 2));
  }
  void StandUp(int chair, std::string_view reason = {}) {
    Game().Recv(fmt::format(R"({{"cmd":30,"body":{{"result":true,"chair":{},"reason":"{}","logicSeq":{}}}}})",
                            chair, reason, mSeq += 2));
  }
  void Bet(int chair, int type, int chips, int stack) {
    Send(4, fmt::format(R"("iCharId":{},"betType":{},"betCount":{},"totalJetton":{},"allPacketJetton":80000)",
                        chair, type, chips, stack));
  }

  Strings SeatTexts(int slot) { return Game().Texts(SlotNode(slot)); }
  static std::int64_t Balance() { return LoginManager::GetInstance().MyCoin(); }

  int mSeq = 10;
};

}  // namespace quill
