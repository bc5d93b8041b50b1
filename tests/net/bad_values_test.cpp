// Replies that carry less than they should, or more than fits, change no more than they can show.

#include "model/login_manager.h"
#include "support/driver_test.h"
#include "support/sign_in.h"

namespace quill {
namespace {

using namespace ClientProto;

constexpr char kGameList[] = R"({"cmd":3,"body":{"gamelist":[{"gameid":"4","name":"Texas"}]}})";

class SignInReplyTest : public DriverTest {
 protected:
  void SetUp() override { ReachLoginPage(Start({.peer = Peer::Script})); }
  void AskToSignIn() {
    Game().Type("UILoginPage.mUserNameInputField", "alice");
    Game().Type("UILoginPage.mPasswordInputField", "secret1");
    Game().Tap("UILoginPage.mLoginButton");
    Game().UntilSent(CMD_LOGIN);
  }
};

TEST_F(SignInReplyTest, AReplyThatCannotBeReadIsARefusal) {
  AskToSignIn();
  Game().Recv(R"({"cmd":1,"body":{"result":"yes","data":{"name":"alice"}}})");
  EXPECT_FALSE(Game().HasPage(UGUITools::S_WAITPAGE));
  EXPECT_TRUE(Game().IsVisible(Label("Something went wrong. Please try again.")));
  Game().Recv(kGameList);
  Game().Wait(1);
  EXPECT_EQ(Game().State(), kStateLogin);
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

  SignIn(Game());
  EXPECT_EQ(Game().State(), kStateHome);
  EXPECT_EQ(LoginManager::GetInstance().MyName(), "alice");
}

}  // namespace
}  // namespace quill
