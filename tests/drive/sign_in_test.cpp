/*
 * Signs clients in against each kind of peer and checks the state they end in, including after a
 * second sign-in and a dropped link.
 */
#include "support/sign_in.h"

#include "support/driver_test.h"
#include "support/process.h"

namespace quill {
namespace {

class PeerTest : public DriverTest {};

TEST_F(PeerTest, EveryEditionReachesTheLobbyWithEitherLocalPeer) {
  for (const Peer peer : {Peer::Practice, Peer::Script}) {
    for (const std::string edition : {"quill", "parlor", "live", "skin11", "skin12"}) {
      SCOPED_TRACE(edition);
      Driver game({.peer = peer, .client = {.appId = "org.example." + edition, .device = true}});
      SignIn(game);
      EXPECT_EQ(game.State(), kStateHome);
      // Of these editions only skin12 is held upright.
      EXPECT_EQ(Screen::IsPortrait(), edition == "skin12");
    }
  }
}

TEST_F(PeerTest, ASecondClientMeetsTheFirstOnThePracticeServer) {
  Driver& first = Start();
  SignIn(first, "alice");
  // The same account signs in again, which sends the first client back to its login.
  SignIn(Start(), "alice");
  EXPECT_EQ(first.State(), kStateLogin);
}

TEST_F(PeerTest, ARemotePeerIsPlayedOverARealSocket) {
  // Port 0 lets the system pick a free port, so the address has to be taken from the last word of
  // the greeting.
  Process server({ProgramPath("quill-server"), "--port", "0"});
  const std::string greeting = server.ReadLine();
  Driver& game =
      Start({.peer = Peer::Remote, .client = {.server = greeting.substr(greeting.rfind(' ') + 1)}});
  SignIn(game);
  game.Drop();
  // The state is checked only after the reconnect has been sent and answered; before that it would
  // prove nothing.
  game.UntilSent(ClientProto::CMD_RECONNECT_LOGIN);
  game.UntilTrue(
      [&] { return bool(Mentions(game.GetLink().received, R"({"cmd":52,"body":{"result":true)")); });
  EXPECT_EQ(game.State(), kStateHome);
}

}  // namespace
}  // namespace quill
