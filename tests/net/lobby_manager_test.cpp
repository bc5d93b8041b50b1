#include "model/lobby_manager.h"

#include "core/global_events.h"
#include "model/game_event_args.h"
#include "model/login_manager.h"
#include "support/driver_test.h"
#include "support/frames.h"
#include "support/sign_in.h"

namespace quill {
namespace {

/// The manager on the login page, where no screen reacts to it, with every event recorded.
class LobbyManagerTest : public DriverTest {
 protected:
  void SetUp() override {
    ReachLoginPage(Start({.peer = Peer::Script}));
    Game().Recv(sign_in::LoginReply("alice", {}));
    for (int id = 0; id < static_cast<int>(EVENT_GLOBAL_END); ++id) {
      Subscribe(static_cast<GlobalEventDef>(id), &mOwner, [this](GlobalEventDef event, const std::any& args) {
        mEvents.push_back(static_cast<int>(event));
        if (args.has_value()) mPayload = args;
      });
    }
  }
  /// The events that a frame raises.
  std::vector<int> Raised(std::string frame) {
    mEvents.clear();
    mPayload.reset();
    Game().Recv(std::move(frame));
    return mEvents;
  }
  template <class Payload>
  Payload PayloadOf(std::string frame) {
    Raised(std::move(frame));
    return std::any_cast<Payload>(mPayload);
  }
  static LobbyManager& Lobby() { return LobbyManager::GetInstance(); }
  static std::int64_t Balance() { return LoginManager::GetInstance().MyCoin(); }

  Object mOwner;
  std::vector<int> mEvents;
  std::any mPayload;
};

TEST_F(LobbyManagerTest, RequestsAreExactAndOpenTheirBusyPage) {
  constexpr std::int64_t kLarge = 9'007'199'254'740'993;
  constexpr std::string_view kWait = UGUITools::S_WAITPAGE;
  LobbyManager& lobby = Lobby();
  const std::tuple<std::function<void()>, std::string_view, std::string> cases[] = {
      {[&] { lobby.SendCheckBalance(); }, "", R"({"cmd":81})"},
      {[&] { lobby.SendLoginOut(); }, "", R"({"cmd":82})"},
      {[&] { lobby.SendQueryJackPot(); }, "", R"({"cmd":38})"},
      {[&] { lobby.SendQueryMailIsRead(); }, "", R"({"cmd":92})"},
      {[&] { lobby.SendQueryPlayerCountAndJackPot("5", 3); }, "",
       R"({"cmd":56,"body":{"gameid":"5","roomtype":3}})"},
      {[&] { lobby.SendQueryQuickSeatInfo("4"); }, "", R"({"cmd":57,"body":{"gameid":"4"}})"},
      {[&] { lobby.SendQueryJackpotWinlist("5"); }, "", R"({"cmd":53,"body":{"gameid":"5"}})"},
      {[&] { lobby.SendChat(true, "wink"); }, "",
       R"({"cmd":17,"body":{"content":{"type":3,"tent":"wink"}}})"},
      {[&] { lobby.SendChat(false, "สวัสดี"); }, "",
       R"({"cmd":17,"body":{"content":{"type":2,"tent":"สวัสดี"}}})"},
      {[&] { lobby.SendSendBet_Game4(4, kLarge); }, "",
       R"({"cmd":11,"gameid":"4","subcmd":4,"body":{"privatedata":"{\"betType\":4,\"betCount\":9007199254740993}"}})"},
      {[&] { lobby.SendSendBet_Game5(1, 0); }, "",
       R"({"cmd":11,"gameid":"5","subcmd":4,"body":{"privatedata":"{\"betType\":1,\"betCount\":0}"}})"},
      {[&] { lobby.SendAddChips("5", 1000); }, "",
       R"({"cmd":11,"gameid":"5","subcmd":14,"body":{"privatedata":"{\"addToJetton\":1000}"}})"},
      {[&] { lobby.SendQueryRoomList("4", -8); }, kWait, R"({"cmd":28,"body":{"gameid":"4","roomtype":-8}})"},
      {[&] { lobby.SendAutoSeat("4", 2, 9, 1); }, kWait,
       R"({"cmd":45,"body":{"gameid":"4","roomType":2,"playerCount":9,"isFast":1}})"},
      {[&] { lobby.SendRoomEnter("4", "12", -1); }, kWait,
       R"({"cmd":31,"body":{"gameid":"4","roomid":"12","takeInJetton":-1}})"},
      {[&] { lobby.SendChangeHead("5"); }, UGUITools::S_NETWORKPAGE, R"({"cmd":35,"body":{"headicon":"5"}})"},
      {[&] { lobby.SendChangeName("bob"); }, kWait, R"({"cmd":37,"body":{"nickName":"bob"}})"},
      {[&] { lobby.SendModidyPassword("a", "b"); }, kWait,
       R"({"cmd":36,"body":{"oldpasswd":"a","newpasswd":"b"}})"},
      {[&] { lobby.SendOneMail("t", "m"); }, kWait, R"({"cmd":42,"body":{"title":"t","message":"m"}})"},
      {[&] { lobby.SendQueryBank(2, false, "12"); }, kWait,
       R"({"cmd":58,"body":{"queryType":2,"isLobby":false,"tbcode":"12"}})"},
      {[&] {
         lobby.SendInsertBank({"B", "1", "N"});
       },
       kWait, R"({"cmd":62,"body":{"bank":{"bankName":"B","accNumber":"1","accName":"N"}}})"},
      {[&] { lobby.SendDoingDeposit(5, "d"); }, kWait,
       R"({"cmd":63,"body":{"yourBank":{"bankName":"","accNumber":"","accName":""},)"
       R"("transToBan":{"bankName":"","accNumber":"","accName":""},"date":"d","depositAmount":5}})"},
      {[&] { lobby.SendDoingWithdraw(kLarge); }, kWait,
       R"({"cmd":64,"body":{"bank":{"bankName":"","accNumber":"","accName":""},)"
       R"("withdrawAmount":9007199254740993,"password":""}})"},
      {[&] { lobby.SendQueryTrans(); }, kWait, R"({"cmd":67})"},
      {[&] { lobby.SendQueryTransWl("d", 2); }, kWait, R"({"cmd":70,"body":{"queryDate":"d","hal":2}})"},
  };
  for (const auto& [send, page, frame] : cases) {
    send();
    EXPECT_EQ(Game().Requests(), Strings{frame});
    EXPECT_EQ(UGUITools::GetTopStackName(), page) << frame;
    UGUITools::Pop(page);
  }
}

TEST_F(LobbyManagerTest, EachAnswerRaisesItsEvents) {
  const std::map<int, std::vector<int>> eventsByCommand = {
      {28, {1}},  {29, {12, 8}}, {30, {7}},  {31, {8}},  {33, {10}}, {35, {3}},  {38, {4}},
      {44, {4}},  {49, {11}},    {53, {15}}, {54, {}},   {56, {17}}, {57, {19}}, {58, {20}},
      {59, {20}}, {60, {20}},    {61, {20}}, {62, {21}}, {63, {21}}, {64, {21}}, {65, {20}},
      {67, {22}}, {70, {22}},    {81, {}},   {84, {11}}, {92, {24}}, {93, {25}}, {98, {27}}};
  for (const auto& [command, events] : eventsByCommand) {
    EXPECT_EQ(Raised(fmt::format(R"({{"cmd":{}}})", command)), events) << command;
  }
  EXPECT_EQ(Raised(R"({"cmd":30,"body":{"result":true}})"), (std::vector{13, 7}));
  EXPECT_EQ(Raised(GameFrame("6", 12, "{}")), std::vector{23});
}

TEST_F(LobbyManagerTest, PayloadsCarryTheAnswer) {
  const auto jackpot =
      PayloadOf<EventArgs_JackpotPush>(R"({"cmd":38,"body":{"name":"N","jackpot":5000000000}})");
  EXPECT_EQ(jackpot.mJackpotPushRes.cmd, 44);
  EXPECT_EQ(jackpot.mJackpotPushRes.body.coin, 5'000'000'000);

  const auto bank = PayloadOf<EventArgs_QueryBank>(R"({"cmd":60,"body":{"depositAmount":7}})");
  EXPECT_EQ(bank.mBankDesposit.value().body.depositAmount, 7);
  EXPECT_FALSE(bank.mQueryBank || bank.mBankWithDraw || bank.mBankHistory || bank.mBankBonus);

  const auto refused = PayloadOf<EventArgs_SitDown>(R"({"cmd":29,"body":{"chair":3}})");
  EXPECT_EQ(refused.iChairID, -1);
  EXPECT_FALSE(refused.sitdownInfo);
  EXPECT_EQ(PayloadOf<EventArgs_SitDown>(R"({"cmd":29,"body":{"result":true,"chair":3}})").iChairID, 3);
  EXPECT_EQ(PayloadOf<std::string>(R"({"cmd":93,"word":"hi"})"), "hi");
}

TEST_F(LobbyManagerTest, GameMessagesAreRelayedAndOnlyStepsAreCounted) {
  struct Table {
    std::string id;
    std::set<int> steps;
    std::set<int> asides;
  };
  int sequence = 0;
  for (const Table& game : {Table{"4", {1, 2, 3, 4, 5, 7, 12, 14}, {8, 9, 10}},
                            Table{"5", {1, 2, 3, 4, 5, 7, 12, 14}, {8, 9, 10, 16}},
                            Table{"6", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {13, 15}}}) {
    for (int sub = 1; sub <= 17; ++sub) {
      const auto events = Raised(GameFrame(game.id, sub, fmt::format(R"({{"logicSeq":{}}})", ++sequence)));
      EXPECT_EQ(events == std::vector{9}, game.steps.contains(sub) || game.asides.contains(sub))
          << game.id << sub;
      EXPECT_EQ(Lobby().mLogicSeq == sequence, game.steps.contains(sub)) << game.id << sub;
    }
  }

  const auto save = PayloadOf<Game6_EventArgs_GameMsg>(GameFrame("6", 8, R"({"cardType":3})"));
  EXPECT_EQ(save.iCmd, 8);
  EXPECT_EQ(save.mCompCardsRes2.value().cardType, 3);
  EXPECT_FALSE(save.mCompCardsRes);
  EXPECT_EQ(PayloadOf<Game5_EventArgs_GameMsg>(GameFrame("5", 3, R"({"iPot":2000})")).mNoticeBet.value().iPot,
            2000);
  EXPECT_EQ(Raised(GameFrame("4", 4, R"({"betCount":"all","logicSeq":99})")), std::vector<int>{});
  EXPECT_EQ(Lobby().mLogicSeq, 0);

  Raised(GameFrame("5", 15, R"({"uniqueId":1099511627777})"));
  EXPECT_EQ(Game().Requests().back(),
            R"({"cmd":11,"gameid":"5","subcmd":15,"body":{"privatedata":"{\"uniqueId\":1099511627777}"}})");
}

TEST_F(LobbyManagerTest, MarqueeLines) {
  const std::tuple<int, std::string, std::string, Strings> cases[] = {
      // What the server sends is set apart from the sentence it is put into: U+2068 ... U+2069.
      {209,
       "4",
       R"("{MONEY}","7","900","11")",
       {"4\u2068{MONEY}\u2069 hit a jackpot of \u2068900\u2069 at table \u20687\u2069! One Pair"}},
      {208,
       "4",
       R"("Ann","7","900","10")",
       {"4\u2068Ann\u2069 won \u2068900\u2069 at table \u20687\u2069! Royal Flush"}},
      {208,
       "5",
       R"("Ann","7","900","4")",
       {"5\u2068Ann\u2069 won \u2068900\u2069 at table \u20687\u2069! Four Doubles"}},
      {208,
       "5",
       R"("Ann","7","900","77")",
       {"5\u2068Ann\u2069 won \u2068900\u2069 at table \u20687\u2069! Four Doubles"}},
      {208, "5", R"("Ann","7","900","9")", {"5\u2068Ann\u2069 won \u2068900\u2069 at table \u20687\u2069! "}},
      {208,
       "4",
       R"("Ann","7","900","13")",
       {"4\u2068Ann\u2069 won \u2068900\u2069 at table \u20687\u2069! "}},
      {208,
       "6",
       R"("Ann","7","900","1","x")",
       {"6\u2068Ann\u2069 won \u2068900\u2069 at table \u20687\u2069! "}},
      {209,
       "4",
       R"("Ann","7","900")",
       {"4\u2068Ann\u2069 hit a jackpot of \u2068900\u2069 at table \u20687\u2069! "}},
      {209, "4", R"("Ann","7")", {}},
      {7, "4", R"("Ann","7","900")", {}},
      {-1, "", R"("Hello")", {"0Hello"}},
      {-1, "7", R"("Hello","0")", {"700\u2068Hello\u2069"}},
      {-1, "7", R"("Hello","36")", {"736\u2068Hello\u2069"}},
      {-1, "7", R"("Hello","12")", {"7Hello"}},
      {-1, "4", "", {}},
  };
  std::deque<std::string>& queue = Lobby().msgQueue;
  for (const auto& [pattern, game, parameters, lines] : cases) {
    Raised(fmt::format(R"({{"cmd":27,"body":{{"tmpId":{},"gameid":"{}","szParamList":[{}]}}}})", pattern,
                       game, parameters));
    EXPECT_EQ(Strings(queue.begin(), queue.end()), lines);
    queue.clear();
  }
  Raised(R"({"cmd":27,"body":{"tmpId":209,"gameid":"6","szParamList":["Ann","7","900","1","ROYAL"]}})");
  EXPECT_TRUE(Mentions({queue.at(0)}, "ROYAL"));
}

TEST_F(LobbyManagerTest, OnlyAGoodEntryIntoAKnownGameIsKept) {
  Raised(R"({"cmd":31,"body":{"result":true,"gameid":"5","roomInfo":{"maxmember":5},)"
         R"("memberlist":[{"id":"7","chair":1},{"id":"1001","chair":3},{"id":"1001","chair":4}]}})");
  Raised(R"({"cmd":31,"body":{"result":true,"gameid":"../Login"}})");
  Raised(R"({"cmd":31,"body":{"result":true,"gameid":"4","memberlist":3}})");
  Raised(R"({"cmd":31,"body":{"result":false,"gameid":"4","errmsg":"Table closed"}})");
  EXPECT_TRUE(Mentions(Game().Texts(), "Table closed"));
  EXPECT_EQ(Game().State(), kStateLogin);
  EXPECT_EQ(Lobby().roomEnterBody->gameid, "5");

  EXPECT_EQ(Lobby().GetMasterChair(), 3);
  Lobby().roomEnterBody->memberlist.clear();
  EXPECT_EQ(Lobby().GetMasterChairIDReal(), -1);
  for (const auto& [stored, given] : {std::pair{3, 3}, {5, 0}, {-1, 0}}) {
    Lobby().mChairId = stored;
    EXPECT_EQ(Lobby().GetMasterChair(), given);
    EXPECT_EQ(Lobby().mChairId, given);
  }
}

TEST_F(LobbyManagerTest, TheAccountFollowsTheAnswers) {
  Raised(R"({"cmd":32,"body":{"result":true,"jetton":-999999999}})");
  Raised(R"({"cmd":32,"body":{"result":false,"jetton":1}})");
  Raised(R"({"cmd":81,"body":{"balance":"1"}})");
  EXPECT_EQ(Balance(), 5'000'000);
  Raised(R"({"cmd":32,"body":{"result":true,"jetton":-999999998,"reason":"Bye"}})");
  EXPECT_EQ(Balance(), -999'999'998);
  EXPECT_EQ(Lobby().mBackLobbyInfo, "");

  Raised(R"({"cmd":37,"body":{"result":false,"nickName":"bob"}})");
  EXPECT_EQ(LoginManager::GetInstance().MyName(), "alice");
  Raised(R"({"cmd":36,"body":{"result":false,"errmsg":"Too short"}})");
  EXPECT_TRUE(Mentions(Game().Texts(), "Could not change the password. Too short"));

  Raised(R"({"cmd":96,"addMoney":1500000,"balance":5000000000})");
  EXPECT_TRUE(Mentions(Game().Texts(), "Purchase 1,500,000 success."));
  Game().TapWhenReady("UIMessageBoxPage.mCloseButton");
  EXPECT_EQ(mEvents, std::vector{18});
  EXPECT_EQ(Balance(), 5'000'000'000);
}

TEST_F(LobbyManagerTest, ABalanceReplyWithoutABalanceChangesNothing) {
  for (const char* frame :
       {R"({"cmd":81})", R"({"cmd":81,"body":{}})", R"({"cmd":81,"body":{"balance":null}})"}) {
    EXPECT_EQ(Raised(frame), std::vector<int>{}) << frame;
    EXPECT_EQ(Balance(), 5'000'000) << frame;
  }
  EXPECT_EQ(Raised(R"({"cmd":81,"body":{"balance":0}})"), std::vector{18});
  EXPECT_EQ(Balance(), 0);
}

TEST_F(LobbyManagerTest, ChatRowsGoByGame) {
  const auto phrases = Lobby().GetAllChatCommonList("4");
  ASSERT_FALSE(phrases.empty());
  for (const auto& phrase : phrases) EXPECT_EQ(Lobby().GetChatCommonItem(phrase.mID)->mGameID, 4);
  EXPECT_FALSE(Lobby().GetAllChatEmojList("4").empty());
  EXPECT_TRUE(Lobby().GetAllChatEmojList("6").empty());
  EXPECT_FALSE(Lobby().GetChatEmojItem(-1));
}

class RoomVisitTest : public DriverTest {
 protected:
  void SetUp() override {
    SignIn(Start());
    LobbyManager::GetInstance().SendRoomEnter("4", "1", -1);
    Game().UntilState(kStateGame);
    Game().Wait(2);
  }
};

TEST_F(RoomVisitTest, AResumeKeepsTheTableOnlyWhileTheServerHasThePlayerThere) {
  const auto held = LobbyManager::GetInstance().roomEnterBody;
  Game().Drop();
  Game().Wait(4);
  EXPECT_EQ(Game().State(), kStateGame);
  EXPECT_EQ(Game().GetEngine().SceneName(), "4");
  EXPECT_NE(LobbyManager::GetInstance().roomEnterBody, held);
  EXPECT_TRUE(Game().Sent(50).back().starts_with(R"({"cmd":50,"isInRoom":1,)"));

  Game().Recv(R"({"cmd":52,"body":{"result":true,"isBindServer":false}})");
  EXPECT_EQ(Game().State(), kStateHome);
}

TEST_F(RoomVisitTest, LeavingBringsTheBalanceAndTheReasonToTheLobby) {
  Game().GetLink().Inject(R"({"cmd":32,"body":{"result":true,"jetton":77,"reason":"Table closed"}})");
  Game().Frames(1);
  EXPECT_EQ(LobbyManager::GetInstance().mBackLobbyInfo, "Table closed");
  EXPECT_EQ(LoginManager::GetInstance().MyCoin(), 77);
  Game().UntilState(kStateHome, 0.1);
}

}  // namespace
}  // namespace quill
