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

class BackToBackTest : public DriverTest {};

// The message being read is the client's already: the next one waits in the socket, which then reads no
// more, so that of long messages back to back the client holds one and the socket another, not three.
TEST_F(BackToBackTest, TheNextLongMessageWaitsInTheSocketWhileOneIsRead) {
  TimedClient client;
  Driver& game = Start(client.Options());
  SignIn(game);
  client.clock->isVirtual = false;
  const std::string nickname =
      large_messages::Filled(R"({"cmd":37,"body":{"result":true,"nickName":")", "name", "\"}}");
  for (int copy = 0; copy < 3; ++copy) game.GetLink().Inject(nickname);
  std::size_t most = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((game.GetLink().IsBehind() || NetworkManager::WaitingBytes() > 0) &&
         std::chrono::steady_clock::now() < end) {
    client.clock->StartFrame();
    game.Frames(1);
    client.clock->Stop();
    most = std::max(most, NetworkManager::WaitingBytes());
    // In step with the virtual time, as a player's frames are.
    std::this_thread::sleep_for(std::chrono::duration<double>(Engine::kFrameTime));
  }
  client.clock->isVirtual = true;
  EXPECT_FALSE(game.GetLink().IsBehind());
  EXPECT_EQ(NetworkManager::WaitingBytes(), 0);
  // One, and a heartbeat's answer at most; not two.
  EXPECT_GE(most, nickname.size());
  EXPECT_LT(most, nickname.size() + 1000);
}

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
