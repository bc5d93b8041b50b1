#pragma once

#include <gmock/gmock.h>

#include "engine/graphic.h"
#include "model/login_manager.h"
#include "support/driver_test.h"
#include "support/frames.h"
#include "support/sign_in.h"
#include "tables/common/seat_view.h"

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
  /// The members of `gameStatus` after `logicSeq`.
  std::string status = R"("gameStatus":1,"curOpChair":-1)";
  bool isReconnect = false;
};

/// Plays the server of a hold'em table to the player "alice".
class HoldEmTableTest : public DriverTest {
 protected:
  void SetUp() override { SignIn(Start({.peer = Peer::Script})); }

  void Enter(const ScriptedRoom& room) {
    Strings members;
    for (const int chair : room.others) members.push_back(Member(chair));
    if (room.myChair >= 0) members.push_back(Member(room.myChair, "alice", "1001"));
    const std::string settings = fmt::format(
        R"({{"minGold":2000,"maxGold":20000,"smallStake":50,"bigStake":100,"buyjackpot1":100,"buyjackpot2":200,)"
        R"("buyjackpot3":500,"gameStatus":{{"logicSeq":{},{}}}}})",
        mSeq, room.status);
    Game().Recv(fmt::format(
        R"({{"cmd":31,"body":{{"result":true,"gameid":"4","roomid":"7","memberlist":[{}],"isReconnect":{},)"
        R"("roomInfo":{{"roomId":"7","roomtype":3,"maxmember":{},"fixRoomPrivate":{}}}}}}})",
        fmt::join(members, ","), room.isReconnect, room.size, Embedded(settings)));
    Game().Until("UIGame4Root.mBackButton");
    Game().Sounds();
  }

  static std::string Member(int chair, std::string name = {}, std::string id = {}) {
    return fmt::format(R"({{"name":"{}","id":"{}","chair":{},"icon":"3","jetton":5000}})",
                       name.empty() ? fmt::format("P{}", chair) : name,
                       id.empty() ? fmt::format("p{}", chair) : id, chair);
  }

  /// A game message of these members, with the next number.
  void Send(int subCommand, std::string_view members) {
    Game().Recv(GameFrame("4", subCommand, fmt::format(R"({{{},"logicSeq":{}}})", members, mSeq += 2)));
  }
  void SitDown(int chair, const std::string& member) {
    Game().Recv(fmt::format(R"({{"cmd":29,"body":{{"result":true,"chair":{},"member":{},"logicSeq":{}}}}})",
                            chair, member, mSeq += 2));
  }
  void StandUp(int chair, std::string_view reason = {}) {
    Game().Recv(fmt::format(R"({{"cmd":30,"body":{{"result":true,"chair":{},"reason":"{}","logicSeq":{}}}}})",
                            chair, reason, mSeq += 2));
  }
  /// Chair 0 has the button, and 1 and 2 the blinds.
  void StartHand(int checkCardCD = 0) {
    Send(7, fmt::format(R"("checkCardCD":{},"gameUniqueId":77,"button":0,"playerIdList":[)"
                        R"({{"charId":0,"totalJetton":5000,"allPacketJetton":90000}},)"
                        R"({{"charId":2,"betType":6,"iTurnJetton":100,"totalJetton":4900}},)"
                        R"({{"charId":1,"betType":7,"iTurnJetton":50,"totalJetton":4950}}])",
                        checkCardCD));
  }
  /// The player gets the ace and the king of spades.
  void Deal() { Send(1, R"("cardList":[49,61])"); }
  void PlayToFirstBet() {
    Enter({});
    StartHand();
    Deal();
    Game().Wait(2.2);
    Game().Sounds();
  }
  void Bet(int chair, int type, int chips, int stack) {
    Send(4, fmt::format(R"("iCharId":{},"betType":{},"betCount":{},"totalJetton":{},"allPacketJetton":80000)",
                        chair, type, chips, stack));
  }

  static std::string Slot(int slot) { return fmt::format("@PlayerInfo_{}", slot); }
  Ref<Node> SlotNode(int slot) { return Game().GetEngine().Find(fmt::format("PlayerInfo_{}", slot)); }
  Strings SeatTexts(int slot) { return Game().Texts(SlotNode(slot)); }

  /// The cards in view below a node: "back", or a face such as "1_black" with " grey" or " key".
  static Strings Cards(const Ref<Node>& within) {
    constexpr std::string_view kFolder = "Poker/";
    Strings cards;
    for (const Ref<Image>& image : within->GetComponentsInChildren<Image>()) {
      const Ref<Node>& node = image->GetNode();
      const std::string sprite = image->GetSprite().Name();
      if (!sprite.starts_with(kFolder) || node->Name() == "Back") continue;
      const auto shows = [&](std::string_view child) {
        return node->Find(child) && node->Find(child)->IsShown();
      };
      std::string card =
          sprite == "Poker/card_back" || shows("Back") ? "back" : sprite.substr(kFolder.size());
      cards.push_back(card + (image->GetColor() == kWhite ? "" : " grey") +
                      (shows("SelectPoker") ? " key" : ""));
    }
    return cards;
  }
  Strings SeatCards(int slot) { return Cards(SlotNode(slot)); }
  Strings BoardCards() { return Cards(Game().GetEngine().Find("Board")); }
  bool IsGrey(int slot) {
    const Ref<Node> head = SlotNode(slot)->GetComponentInChildren<SeatView>()->GetNode()->Find("Plate/Head");
    return head->Child(0)->GetComponent<Image>()->GetColor() != kWhite;
  }
  static std::int64_t Balance() { return LoginManager::GetInstance().MyCoin(); }

  int mSeq = 10;
};

}  // namespace quill
