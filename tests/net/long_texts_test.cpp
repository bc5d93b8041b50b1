// However long a text from outside, the frame that shows it is short, and the heartbeat keeps its time.

#include "support/long_texts.h"
#include "support/driver_test.h"

namespace quill {
namespace {

class LongTextTest : public DriverTest, public testing::WithParamInterface<TextPlace> {};

TEST_P(LongTextTest, ShowsWithinAFrameAndTheHeartbeatKeepsItsTime) {
  // The sanitizers make a frame several times slower than a player's, and a table's scene takes a few
  // tenths of a second to load under them; bench/run has the true figures.
  constexpr double kLongestFrame = 2;
  constexpr double kLongestLayout = 0.25;
  TimedClient client;
  Driver& game = Start(client.Options());
  const TextShowing showing = TimeLongText(game, client, GetParam(), std::string(100'000, 'W'));
  EXPECT_TRUE(showing.shown) << "the text is not on screen";
  EXPECT_LT(showing.longestFrame, kLongestFrame);
  EXPECT_LT(showing.longestShaping, kLongestLayout);
  EXPECT_GE(showing.heartbeats, 1);
  EXPECT_EQ(showing.resumptions, 0);
  EXPECT_TRUE(showing.connected);
}

INSTANTIATE_TEST_SUITE_P(Places, LongTextTest, testing::ValuesIn(TextPlaces()),
                         [](const testing::TestParamInfo<TextPlace>& place) { return place.param.name; });

class ScrollingTextTest : public DriverTest, public testing::WithParamInterface<ScrollingTextPlace> {};

TEST_P(ScrollingTextTest, ReadsToItsEndWhileEveryFrameStaysShort) {
  // As above, under the sanitizers; bench/run has the true figures.
  constexpr double kLongestFrame = 2;
  constexpr double kLongestLayout = 0.25;
  TimedClient client;
  Driver& game = Start(client.Options());
  const std::string text = Words(20'000) + " The end.";
  const ScrollingShowing showing = TimeScrollingText(game, client, GetParam(), text, 10);
  EXPECT_EQ(game.Text(GetParam().label), text);
  EXPECT_GT(showing.shownAtTheEnd, text.size() - 100)
      << "the view ends at " << text.substr(std::min(showing.shownAtTheEnd, text.size()), 30);
  EXPECT_LT(showing.longestArrival, kLongestFrame);
  EXPECT_LT(showing.longestScroll, kLongestFrame);
  EXPECT_LT(showing.longestShaping, kLongestLayout);
  EXPECT_FALSE(game.Get<Text>(GetParam().label)->IsCutOff());
}

INSTANTIATE_TEST_SUITE_P(Places, ScrollingTextTest, testing::ValuesIn(ScrollingTextPlaces()),
                         [](const testing::TestParamInfo<ScrollingTextPlace>& place) {
                           return place.param.name;
                         });

}  // namespace
}  // namespace quill
