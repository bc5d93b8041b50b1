/*
 * Tests how the client passes incoming messages to their handlers and how it keeps, loses and
 * resumes its connection. The dispatch tests put raw frames on the link, run the frames that
 * handle them, and compare what the listeners heard and what the log says. The keep-alive tests
 * sign in, then cut, silence or suspend the client and follow the clock: a beat every 2.5 seconds,
 * a reconnect after five silent ones, three attempts, three seconds for the resume. Every failed
 * resume must end at the login page.
 */
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "net/open_table.h"
#include "support/driver_test.h"
#include "support/frames.h"
#include "support/sign_in.h"

namespace quill {
namespace {

using namespace ClientProto;

constexpr std::string_view kConnectionLost = "The connection was lost. Please sign in again.";

class DispatchTest : public DriverTest {
 protected:
  void SetUp() override {
    ReachLoginPage(Start({.peer = Peer::Script}));
    // Every dispatch test begins with this listener in place, tied to the fixture's own object.
    ListenToMail(mOwner.get(), "first");
  }
  void ListenToMail(const Object* owner, std::string who) {
    // The name is captured by value, since the listener outlives this call; it stays in force
    // until its owner goes or another takes the command.
    NetworkManager::Listen<SC_CMD_READ_MAIL>(owner, [this, who](const SC_CMD_READ_MAIL& reply) {
      mHeard.push_back(who + ":" + reply.body.mailId);
    });
  }
  static std::string Mail(std::string_view id) {
    return fmt::format(R"({{"cmd":40,"body":{{"mailId":"{}"}}}})", id);
  }

  std::unique_ptr<Object> mOwner = std::make_unique<Object>();
  Strings mHeard;
};

TEST_F(DispatchTest, ACommandHasOneHandlerWhichEndsWithItsOwner) {
  Game().GetLink().Inject(Mail("a"));
  // A command number sent as text is accepted like the number itself.
  Game().GetLink().Inject(R"({"cmd":"40","body":{"mailId":"b"}})");
  Game().Frames(1);
  auto page = std::make_unique<Object>();
  // The second listener takes the command over from the first. When its owner is destroyed the
  // first does not come back, so d is heard by nobody.
  ListenToMail(page.get(), "second");
  Game().Recv(Mail("c"));
  page.reset();
  Game().Recv(Mail("d"));
  EXPECT_EQ(mHeard, (Strings{"first:a", "first:b", "second:c"}));
}

TEST_F(DispatchTest, BadInputIsLoggedAndTheNextMessageIsHandled) {
  NetworkManager::AddListerner(CMD_HEARTBEAT, mOwner.get(), [this] { mHeard.push_back("heartbeat"); });
  // Each frame is paired with text that must appear in exactly one log line. 4294967336 is 2^32 +
  // 40: cut to 32 bits it would pass for the mail command 40. The hundred thousand open brackets
  // probe deep nesting, and the log gives their size. The byte c3 must be followed by a
  // continuation byte, which 28 is not, so that frame is not valid UTF-8.
  const std::pair<std::string, std::string> cases[] = {
      {"", "rev null msg"},
      {"hello", "no JSON object: hello"},
      {std::string(100'000, '['), "(100000 bytes)"},
      {"{\"cmd\":40,\"x\":\"\xc3\x28\"}", "no JSON object"},
      {R"({"body":{}})", "without a command"},
      {R"({"cmd":4294967336})", "without a command"},
      {R"({"cmd":11,"gameid":"4","subcmd":"x"})", "without a sub-command"},
      {R"({"cmd":40,"body":{"mailId":7}})", "mailId is not a string"},
      {GameFrame("4", 4, "{oops"), "command 11: not JSON"},
      {GameFrame("9", 4, "{}"), R"("gameid":"9")"},
      {R"({"cmd":75})", R"({"cmd":75})"},
      {R"({"cmd":50,"tstamp":7})", R"("tstamp":7)"},
  };
  for (const auto& [frame, logged] : cases) {
    Game().GetLog().Clear();
    Game().GetLink().Inject(frame);
    // A good message follows every bad one, to show that the pump goes on.
    Game().Recv(Mail("next"));
    EXPECT_EQ(Game().GetLog().Count(logged), 1) << logged;
    // The exchange also empties the list for the next case; an entry from the heartbeat listener
    // would fail the comparison.
    EXPECT_EQ(std::exchange(mHeard, {}), Strings{"first:next"}) << logged;
  }
}

TEST_F(DispatchTest, AFailingHandlerDoesNotStopThePump) {
  NetworkManager::AddListerner(CMD_SEND_MAIL, mOwner.get(), [] { throw std::runtime_error("broken"); });
  Game().GetLink().Inject(R"({"cmd":42})");
  Game().GetLink().Inject(Mail("a"));
  // The driver reports the handler's exception as a DriveError, yet the mail queued behind it in
  // the same frame has been delivered.
  EXPECT_THROW(Game().Frames(1), DriveError);
  EXPECT_EQ(mHeard, Strings{"first:a"});
}

TEST_F(DispatchTest, QueuedMessagesGoWithAFailedOrClosedConnection) {
  // Queued but not yet handled when the connection drops, so it must not reach the listener.
  Game().GetLink().Inject(Mail("lost"));
  Game().Drop();
  EXPECT_TRUE(Mentions(Game().Texts(), "Cannot reach the server"));
  NetworkManager::SendRevertGame();
  // Sending without a connection leaves a log line and does not throw.
  EXPECT_EQ(Game().GetLog().Count("Send Fail|"), 1);

  NetworkManager::ReConnect();
  // The handler closes the connection in the middle of the pump, and the mail queued behind it
  // must go with that connection.
  NetworkManager::AddListerner(CMD_SEND_MAIL, mOwner.get(), [] { NetworkManager::Close(); });
  Game().Frames(3);
  Game().GetLink().Inject(R"({"cmd":42})");
  Game().Recv(Mail("too late"));
  EXPECT_EQ(mHeard, Strings{});
}

TEST_F(DispatchTest, AnOvertakenAttemptLeavesTheNewerConnectionAlone) {
  NetworkManager::ConnectEvent().Add(mOwner.get(), [this](bool success) {
    mHeard.push_back(fmt::format("{} {}", success, static_cast<int>(NetworkManager::GetNetStatus())));
  });
  NetworkManager::ReConnect();
  NetworkManager::Connect("elsewhere.example", 1);
  Game().Frames(3);
  // The overtaken attempt reports its failure first, with status 0; the newer one then succeeds
  // with status 1 and is not undone by it.
  EXPECT_EQ(mHeard, (Strings{"false 0", "true 1"}));
  // The last attempt went to the same address as the first, whatever Connect was given.
  EXPECT_EQ(Game().GetLink().connects.back(), Game().GetLink().connects.front());
}

TEST_F(DispatchTest, NoSecretIsLogged) {
  LobbyManager::GetInstance().SendModidyPassword("hush-old", "hush-new");
  NetworkManager::SendRecord(CS_SUBS_ADD_CHIPS{.receipt = R"({"key":"hush"})"});
  Game().Recv(R"({"cmd":1,"body":{"result":true,"data":{"token":"hush"}}})");
  // Cut short, this frame cannot be parsed, and the next has a token of the wrong type; the
  // masking must therefore work on raw text and not rely on a message that was read.
  Game().Recv(R"({"cmd":1,"body":{"data":{"token":"hush",)");
  Game().Recv(R"({"cmd":1,"body":{"data":{"token":["hush"]}}})");
  // Five messages, each masked in one log line.
  EXPECT_EQ(Game().GetLog().Count("***"), 5);
  EXPECT_EQ(Game().GetLog().Count("hush"), 0);
}

class KeepAliveTest : public DriverTest {
 protected:
  /// Signed in with the script as the server, which answers no reconnect-login by itself.
  Driver& StartInLobby() {
    SignIn(Start({.peer = Peer::Script}));
    // Forgets the connection made for the sign-in, so that tests count reconnects from zero.
    Game().GetLink().connects.clear();
    return Game();
  }
};

// Stands in for a table, with a sequence number easy to recognise in a heartbeat.
struct FakeTable : Object, OpenTable {
  int GetLogicSeq() const override { return 41; }
};

TEST_F(KeepAliveTest, TheHeartbeatSaysWhereTheClientIs) {
  Driver& game = Start({.peer = Peer::Script});
  // The sequence number tells the stages apart: -1000 before sign-in, 41 from the registered
  // table, and -1 in the lobby once that table is destroyed.
  EXPECT_EQ(game.UntilSent(50), R"({"cmd":50,"isInRoom":0,"logicSeq":-1000,"tstamp":0})");
  SignIn(game);
  game.Sent();
  {
    FakeTable table;
    OpenTable::Register(&table);
    EXPECT_EQ(game.UntilSent(50), R"({"cmd":50,"isInRoom":0,"logicSeq":41,"tstamp":0})");
  }
  EXPECT_EQ(game.UntilSent(50), R"({"cmd":50,"isInRoom":0,"logicSeq":-1,"tstamp":0})");
  game.Wait(26);
  // Beats are 2.5 seconds apart, so 26 seconds hold ten of them.
  EXPECT_EQ(game.Sent(50).size(), 10);
  EXPECT_EQ(game.GetLink().connects.size(), 1);  // the answers alone kept the watch quiet

  NetworkManager::SetGetHeartBeatTimeNow();
  // The last send is set two seconds ahead, so the next beat is due at 2 + 2.5 = 4.5 seconds.
  NetworkManager::SetSendHeartBeatTime(Time::Real() + 2);
  const double start = game.Now();
  game.UntilSent(50);
  EXPECT_NEAR(game.Now() - start, 4.5, 0.05);
}

TEST_F(KeepAliveTest, AStoppedServerGetsThreeAttemptsThenTheLoginPageSaysWhyOnce) {
  Driver& game = StartInLobby();
  game.GetLink().refusing = true;
  game.Drop();
  EXPECT_TRUE(game.HasPage(UGUITools::S_NETWORKPAGE));
  // The attempts come at the drop and about three and six seconds later; giving up is due at about
  // nine, so the lobby still stands here.
  game.Wait(8.8);
  EXPECT_EQ(game.State(), kStateHome);
  EXPECT_EQ(game.GetLink().connects.size(), 3);
  game.Until(Label(kConnectionLost), 0.5);
  EXPECT_EQ(game.State(), kStateLogin);

  // Waits on both sides of the tap show that the message is neither repeated nor raised again once
  // closed.
  game.Wait(10);
  game.Tap("UIMessageBoxPage.mSingleOkButton");
  game.Wait(10);
  EXPECT_EQ(game.Pages(), Strings{});

  game.GetLink().refusing = false;
  game.Tap("UILoginPage.mLoginButton");
  SignIn(game);
  // A kick without a reason must bring back the login page with no message, not the one left from
  // the lost connection.
  game.Recv(R"({"cmd":55})");
  game.Wait(1);
  EXPECT_EQ(game.State(), kStateLogin);
  EXPECT_EQ(game.Pages(), Strings{});
}

TEST_F(KeepAliveTest, ASilentServerIsLeftAfterFiveSecondsAndMustAnswerTheResumeInThree) {
  Driver& game = StartInLobby();
  game.GetLink().toClient = [](std::string&) { return 0; };
  // The last thing heard from the server; the five seconds of silence count from here.
  game.Recv(R"({"cmd":50})");
  const double lastHeard = game.Now();
  EXPECT_EQ(game.UntilSent(52), R"({"cmd":52,"body":{"gameid":"4","playerId":"1001","token":"token-1001"}})");
  EXPECT_NEAR(game.Now() - lastHeard, 5, 0.1);
  game.Sent();
  // An unreadable answer does not count as one, so the three seconds run on, and no heartbeat goes
  // out meanwhile.
  game.Recv(R"({"cmd":52,"body":{"result":"yes"}})");
  game.Wait(2.8);
  EXPECT_EQ(game.Sent(50), Strings{});
  EXPECT_EQ(game.State(), kStateHome);
  game.UntilState(kStateLogin, 0.3);
}

// One way for a resume to fail: refused or unanswered, in the lobby or at a table.
struct LostResume {
  std::string name;
  bool atTable;
  std::optional<std::string> answer;  ///< none: the server never answers

  // Lets GoogleTest name the case in its messages instead of dumping the object's bytes.
  friend void PrintTo(const LostResume& resume, std::ostream* out) { *out << resume.name; }
};

class LostResumeTest : public KeepAliveTest, public testing::WithParamInterface<LostResume> {};

TEST_P(LostResumeTest, LeadsToALoginPageThatSaysWhy) {
  Driver& game = StartInLobby();
  if (GetParam().atTable) {
    // An accepted room-enter puts the client at a table before the cut.
    game.Recv(R"({"cmd":31,"body":{"result":true,"gameid":"4","roomid":"7","memberlist":[],)"
              R"("roomInfo":{"roomId":"7","roomtype":3,"maxmember":9}}})");
    game.UntilState(kStateGame);
  }
  game.Drop();
  game.UntilSent(52);
  if (GetParam().answer) game.Recv(*GetParam().answer);
  // Covers both endings: a refusal acts at once, silence after three seconds.
  game.UntilState(kStateLogin, 3.2);
  game.Until(Label(kConnectionLost), 0.5);
  EXPECT_EQ(game.Pages().back(), UGUITools::S_MESSAGEBOX());
  game.Tap("UIMessageBoxPage.mSingleOkButton");
  // One tap must clear the message, so a second box underneath would fail here.
  EXPECT_FALSE(game.HasPage(UGUITools::S_MESSAGEBOX()));
}

// A server that has restarted knows the token no more.
INSTANTIATE_TEST_SUITE_P(RefusedOrUnanswered, LostResumeTest,
                         testing::Values(LostResume{"RefusedInTheLobby", false,
                                                    R"({"cmd":52,"body":{"result":false,"errmsg":"1"}})"},
                                         LostResume{"RefusedAtATable", true,
                                                    R"({"cmd":52,"body":{"result":false}})"},
                                         LostResume{"UnansweredInTheLobby", false, std::nullopt},
                                         LostResume{"UnansweredAtATable", true, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

TEST_F(KeepAliveTest, ABriefCutIsResumedWithoutSigningIn) {
  Driver& game = Start();
  SignIn(game);
  game.GetLink().refusing = true;
  game.Drop();
  // The attempts at once and after three seconds are refused; the one near six seconds finds the
  // server open again.
  game.Wait(4);
  game.GetLink().refusing = false;
  game.Wait(20);
  EXPECT_EQ(game.State(), kStateHome);
  EXPECT_EQ(game.Sent(52).size(), 1);
  EXPECT_EQ(game.Sent(1), Strings{});

  // A change that comes back from the server shows that the resumed session really works, beyond
  // the page looking right.
  LobbyManager::GetInstance().SendChangeHead("7");
  game.UntilTrue([] { return LoginManager::GetInstance().MyAvatar() == 7; }, 1);
}

TEST_F(KeepAliveTest, AnAbsenceIsResumedAndOnlyALongOneRaisesTheNetworkPageAtOnce) {
  Driver& game = Start();
  SignIn(game);
  // The two absences lie on either side of the 200 seconds beyond which the network page is raised
  // at once.
  for (const double seconds : {150, 201}) {
    game.GetLog().Clear();
    game.Suspend(seconds);
    // The receive watch pushes that page too, but only later in the frame.
    const Strings log = game.GetLog().Lines();
    const auto focus =
        std::ranges::find_if(log, [](auto& line) { return line.starts_with("applicationFocus:True"); });
    // The line straight after the focus line decides, since a later load of the same page may come
    // from the receive watch.
    EXPECT_EQ(log.at(focus - log.begin() + 1).starts_with("loadStart:Prefabs/UI/NetTipsPage"), seconds > 200);
    game.Wait(4);
    EXPECT_EQ(game.State(), kStateHome);
    EXPECT_EQ(game.Pages(), Strings{});
  }
}

TEST_F(KeepAliveTest, ASecondSignInSendsTheFirstClientBack) {
  Driver& first = Start();
  SignIn(first);
  // A second client signs in to the same account while the first is still running.
  SignIn(Start());
  first.Until(Label("Your account signed in on another device."));
  EXPECT_EQ(first.State(), kStateLogin);
}

}  // namespace
}  // namespace quill
