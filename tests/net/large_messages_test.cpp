// However large a message from outside, up to the size cap, no frame waits for it to be read, the heartbeat
// keeps its time and the link stays up.

#include "support/large_messages.h"
#include "support/driver_test.h"

namespace quill {
namespace {

class LargeMessageTest : public DriverTest, public testing::WithParamInterface<LargeMessage> {};

TEST_P(LargeMessageTest, NoFrameWaitsForItAndTheLinkStaysUp) {
  // The sanitizers make a frame several times slower than a player's; bench/run has the true figures.
  constexpr double kLongestFrame = 1;
  TimedClient client;
  Driver& game = Start(client.Options());
  const MessageTiming timing = TimeLargeMessage(game, client, GetParam());
  EXPECT_LT(timing.longestFrame, kLongestFrame);
  EXPECT_TRUE(timing.shown);
  EXPECT_GE(timing.heartbeats, 1);
  EXPECT_EQ(timing.resumptions, 0);
  EXPECT_TRUE(timing.connected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LargeMessageTest, testing::ValuesIn(LargeMessages()),
                         [](const testing::TestParamInfo<LargeMessage>& kind) { return kind.param.name; });

}  // namespace
}  // namespace quill

namespace quill {
namespace {

/// What a server sends when it cuts an emoji in half.
constexpr std::string_view kHalfEmoji = R"(\ud83d)";
constexpr std::string_view kReplacement = "\xef\xbf\xbd";

class CutCharacterTest : public DriverTest {};

TEST_F(CutCharacterTest, AMailListWithACutTitleShowsItsMails) {
  Driver& game = Start({.peer = Peer::Script});
  long_texts::OpenFromLobby(game, "UILobby.mMailButton");
  game.Recv(fmt::format(R"({{"cmd":39,"body":{{"isInBox":true,"mailList":[{{"mailid":"1","title":"Cut {}"}},)"
                        R"({{"mailid":"2","title":"Whole"}}]}}}})",
                        kHalfEmoji));
  EXPECT_TRUE(game.IsVisible(Label(fmt::format("Cut {}", kReplacement))));
  EXPECT_TRUE(game.IsVisible(Label("Whole")));
  EXPECT_EQ(game.GetLog().Count("no JSON object"), 0);
}

TEST_F(CutCharacterTest, ARoomEnterWithACutNameSeatsThePlayer) {
  Driver& game = Start({.peer = Peer::Script});
  SignIn(game);
  std::string enter = long_texts::RoomEnter("4", "guest@");
  enter.replace(enter.find("guest@"), 6, fmt::format("guest{}", kHalfEmoji));
  game.Recv(enter);
  game.Until("UIGame4Root.mBackButton");
  EXPECT_TRUE(Mentions(game.Texts(), fmt::format("guest{}", kReplacement)));
}

}  // namespace
}  // namespace quill
