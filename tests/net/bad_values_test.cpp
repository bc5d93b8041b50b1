// Replies that carry less than they should, or more than fits, change no more than they can show.

#include "model/login_manager.h"
#include "support/driver_test.h"
#include "support/sign_in.h"

namespace quill {
namespace {

using namespace ClientProto;

// A list that leads an accepted sign-in on to the lobby; the tests send it at moments when it must
// not.
constexpr char kGameList[] = R"({"cmd":3,"body":{"gamelist":[{"gameid":"4","name":"Texas"}]}})";

// Stops at the login page with the script as server, so each sign-in reply is the test's own.
class SignInReplyTest : public DriverTest {
 protected:
  void SetUp() override { ReachLoginPage(Start({.peer = Peer::Script})); }
  void AskToSignIn() {
    Game().Type("UILoginPage.mUserNameInputField", "alice");
    Game().Type("UILoginPage.mPasswordInputField", "secret1");
    Game().Tap("UILoginPage.mLoginButton");
    // Waits for the request to leave, so that the reply which follows counts as its answer.
    Game().UntilSent(CMD_LOGIN);
  }
};

TEST_F(SignInReplyTest, AReplyThatCannotBeReadIsARefusal) {
  AskToSignIn();
  // The result is text where a boolean belongs, so the reply cannot be read, and the account data
  // beside it must not be taken over either.
  Game().Recv(R"({"cmd":1,"body":{"result":"yes","data":{"name":"alice"}}})");
  EXPECT_FALSE(Game().HasPage(UGUITools::S_WAITPAGE));
  EXPECT_TRUE(Game().IsVisible(Label("Something went wrong. Please try again.")));
  Game().Recv(kGameList);
  Game().Wait(1);
  EXPECT_EQ(Game().State(), kStateLogin);
  // The game list just sent would have opened the lobby had any part of that reply been accepted.
  EXPECT_EQ(LoginManager::GetInstance().GetAccountBaseInfo(), nullptr);
}

TEST_F(SignInReplyTest, AGameListBeforeAnAcceptedSignInIsIgnored) {
  Game().Recv(kGameList);
  Game().Wait(1);
  EXPECT_EQ(Game().State(), kStateLogin);

  // Nor does a refusal make the next list welcome, nor a sign-in of the past.
  AskToSignIn();
  Game().Recv(R"({"cmd":1,"body":{"result":false,"errmsg":"Bye"}})");
  Game().Recv(kGameList);
  EXPECT_EQ(Game().State(), kStateLogin);
  Game().TapWhenReady("UIMessageBoxPage.mSingleOkButton");

  // A proper sign-in still works after the ignored lists and the refusal, so nothing from them
  // blocks the way.
  SignIn(Game());
  EXPECT_EQ(Game().State(), kStateHome);
  EXPECT_EQ(LoginManager::GetInstance().MyName(), "alice");
}

class SessionEndTest : public DriverTest {
 protected:
  void SetUp() override { SignIn(Start({.peer = Peer::Script})); }
  /// Neither the lobby's questions nor the announcement's.
  void ExpectStillAtLogin() {
    // Gives the client a second to act on the list wrongly before the checks that it did not.
    Game().Wait(1);
    EXPECT_EQ(Game().State(), kStateLogin);
    EXPECT_FALSE(Game().HasPage(UGUITools::S_ANNOUNCEMENTPAGE));
    EXPECT_TRUE(Game().Sent(CMD_QUERY_CURRENTFIXROOM).empty());
    EXPECT_TRUE(Game().Sent(CMD_QUERY_RULES_NEWS).empty());
  }
};

TEST_F(SessionEndTest, AGameListAfterTheSessionEndsIsIgnored) {
  Game().Recv(R"({"cmd":55,"reason":0,"reasonStr":"Kick"})");
  Game().UntilState(kStateLogin);
  Game().Recv(kGameList);
  ExpectStillAtLogin();
}

TEST_F(SessionEndTest, AGameListInTheFrameOfAKickIsIgnored) {
  // Both messages are queued before a frame runs, so the list is already waiting when the kick is
  // handled. Checking the visible page would not do; the end of the session itself has to turn the
  // list away.
  Game().GetLink().Inject(R"({"cmd":55,"reason":0,"reasonStr":"Kick"})");
  Game().GetLink().Inject(kGameList);
  ExpectStillAtLogin();
}

TEST_F(SessionEndTest, AGameListAfterARefusedResumptionIsIgnored) {
  Game().Recv(R"({"cmd":52,"body":{"result":false}})");
  Game().UntilState(kStateLogin);
  Game().Recv(kGameList);
  ExpectStillAtLogin();
}

// A list repeated while the road to the lobby waits for an answer asks nothing more; one after it, as the
// first.
TEST(RepeatedGameListTest, AsksOnceWhileTheAnswerIsAwaited) {
  // One way from the game list to the lobby: the sign-in flags that choose it, the question the
  // client asks, the answer it awaits and the page shown meanwhile.
  struct Road {
    const char* flags;
    int question;
    const char* answer;
    std::string_view page;
  };
  const Road roads[] = {
      {R"("isShowCashier":false)", CMD_QUERY_CURRENTFIXROOM, R"({"cmd":46,"body":{"isInRoom":false}})",
       UGUITools::S_WAITPAGE},
      {R"("isShowCashier":true)", CMD_QUERY_RULES_NEWS,
       R"({"cmd":66,"body":{"result":true,"isRules":true,"content":"Play fair."}})",
       UGUITools::S_ANNOUNCEMENTPAGE},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.flags);
    Driver game({.peer = Peer::Script});
    SignIn(game, "alice", {.flags = road.flags});
    for (int i = 0; i < 5; ++i) game.Recv(kGameList);
    // Five more lists arrived before the answer, and the question from sign-in remains the sole
    // one.
    EXPECT_EQ(game.Sent(road.question).size(), 1u);
    EXPECT_TRUE(game.HasPage(road.page));
    EXPECT_EQ(game.State(), kStateHome);

    game.Recv(road.answer);
    // The rules are only the first stop on this road: accepting them leads to the question about
    // the current room, which needs its answer before the road ends.
    if (road.question == CMD_QUERY_RULES_NEWS) {
      game.TapWhenReady("UIAnnouncementPage.mYesButton");
      sign_in::Exchange(game, CMD_QUERY_CURRENTFIXROOM, R"({"cmd":46,"body":{"isInRoom":false}})");
    }
    // Clears the record, so the count below is that of the new list alone.
    game.Sent();
    game.Recv(kGameList);
    EXPECT_EQ(game.Sent(road.question).size(), 1u);
  }
}

}  // namespace
}  // namespace quill
