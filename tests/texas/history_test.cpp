/*
 * Feeds invented hand records to the history page and compares the rows, seats, cards and texts it
 * draws with them. A test opens the page by a button, answers its request 49 through Answer, and
 * then reads the screen with the helpers of HoldEmTableTest. The reply lists the hands from oldest
 * to newest and the page shows them the other way round, so "@0" is the last hand passed in. The
 * blinds test at the end needs no page and calls the number formatting directly.
 */
#include <limits>

#include "core/strings.h"
#include "core/text/drop_down.h"
#include "holdem_table.h"
#include "tables/texas/history_page.h"

namespace quill {
namespace {

/// Hand 11 of a table of six. The player, on chair 2, beats chair 3; chair 4 folded, and chair 0 sat out.
constexpr std::string_view kShowdown =
    R"({"uniqueId":11,"roomType":3,"roomId":7,"mxPlayer":6,"time":1706699100,
  "selfChair":2,"Button":3,"JackPot":2000,"publicCardList":[1,2,3,4,5,6],"smallBlindCount":500,"bigBlindCount":1000,
  "memList":[
    {"bIsSet":true,"bIsPlay":true,"name":"alice","iChairId":2,"winJetton":4900,"feeJetton":100,"handCards":[49,61]},
    {"bIsSet":true,"bIsPlay":true,"name":"Bo","iChairId":3,"winJetton":-4000,"handCards":[17,18]},
    {"bIsSet":true,"bIsPlay":true,"name":"Cy","iChairId":4,"winJetton":-1000,"handCards":[33,34],"betState":1},
    {"bIsSet":true,"name":"Di","iChairId":0},
    {"bIsSet":true,"name":"Nowhere","iChairId":6}]})";
// The player's own chair 0 has no entry in the list, and the winner comes without cards.
constexpr std::string_view kFoldWin = R"({"uniqueId":10,"roomType":7,"roomId":123,"mxPlayer":2,"time":0,
  "selfChair":0,"Button":1,"memList":[{"bIsSet":true,"bIsPlay":true,"name":"Ed","iChairId":1,"winJetton":50}]})";

class HistoryTest : public HoldEmTableTest {
 protected:
  // The page must have sent its request before the reply goes in. A hand travels as JSON text
  // inside a JSON string, so the line breaks of the raw literals are taken out first. "broken" is
  // thus a valid entry whose content cannot be read.
  void Answer(const std::vector<std::string_view>& hands) {
    EXPECT_EQ(Game().UntilSent(49), R"({"cmd":49,"gameid":"4"})");
    Strings entries;
    for (const std::string_view hand : hands) entries.push_back(Embedded(Replace(hand, "\n", "")));
    Game().Recv(fmt::format(R"({{"cmd":49,"body":{{"hisList":[{}]}}}})", fmt::join(entries, ",")));
  }
  void OpenFromLobby(const std::vector<std::string_view>& hands) {
    Game().TapWhenReady("UILobby.mHistoryButton");
    Answer(hands);
  }
  Strings TextsIn(std::string_view field) {
    return Game().Texts(Game().Find(fmt::format("UIHistoryPage.{}", field)));
  }
};

TEST_F(HistoryTest, ListsTheNewestFirstAndDrawsItFromThePlayersChair) {
  OpenFromLobby({kFoldWin, kShowdown});
  // Times are shown seven hours ahead of UTC: 1706699100 is 11:05 UTC and reads 18:05, and 0 reads
  // 07:00.
  EXPECT_THAT(TextsIn("mLeftRoot"), ElementsAre("2024-01-31  18:05", "1970-01-01  07:00"));
  EXPECT_THAT(TextsIn("mRightRoot"),
              testing::IsSupersetOf({"Hand #11", "Table Small 007", "500/1k", "Bought Jackpot : 2000"}));
  // The record holds six public cards, and the board takes the first five.
  EXPECT_THAT(BoardCards(), ElementsAre("1_square", "2_square", "3_square", "4_square", "5_square"));

  using testing::UnorderedElementsAre;
  // The 4,900 is what the others lost, 4,000 + 1,000, less the fee of 100. The first text is the
  // chair number plus one.
  EXPECT_THAT(SeatTexts(0), UnorderedElementsAre("3", "alice", "4,900", "Fee 100", "Winner"));
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black", "13_black"));
  EXPECT_THAT(SeatTexts(1), UnorderedElementsAre("4", "Bo", "-4,000"));
  EXPECT_THAT(SeatCards(1), ElementsAre("1_red", "2_red"));
  EXPECT_TRUE(Game().Find("@DealerMark")->IsInside(*SlotNode(1)));
  EXPECT_THAT(SeatTexts(2), UnorderedElementsAre("5", "Cy", "-1,000", "Fold"));
  // Chair 0 is four places after chair 2. A table of six leaves out slot 3, so the fourth place is
  // slot 5.
  EXPECT_THAT(SeatTexts(5), UnorderedElementsAre("1", "Di", "0"));
  // A loss is not drawn in the gold of the winnings.
  EXPECT_NE(Game().Get<Text>(Label("-4,000"))->GetColor(), Game().Get<Text>(Label("4,900"))->GetColor());
  // Cy's two cards are in the record, but a folded hand is not shown.
  for (const int slot : {2, 5}) {
    EXPECT_THAT(SeatCards(slot), IsEmpty());
    EXPECT_TRUE(IsGrey(slot));
  }
  EXPECT_FALSE(Game().IsVisible(Slot(3)));
  // Chair 6 is outside the range 0 to 5 of a table of six, so its entry is dropped.
  EXPECT_FALSE(Game().IsVisible(Label("Nowhere")));

  for (int language = 0; language < 3; ++language) {
    UIDropDown::ChooseLanguage(language);
    Game().Tap("@0");
    EXPECT_THAT(Game().CutOffTexts(), IsEmpty());
  }
}

TEST_F(HistoryTest, AnotherHandKeepsNothingOfTheLast) {
  // From the top, the rows are hand 11, hand 10, the unreadable one, and hand 9, which has no
  // member list.
  OpenFromLobby({R"({"uniqueId":9,"mxPlayer":10})", "broken", kFoldWin, kShowdown});
  Game().Tap("@1");
  const Strings picture = TextsIn("mRightRoot");
  EXPECT_THAT(picture, testing::IsSupersetOf({"Hand #10", "Table  123", "Ed", "Winner"}));
  for (const auto gone : {"alice", "4,900", "Fee 100", "Bo", "Di", "Bought Jackpot : 2000"})
    EXPECT_THAT(picture, Not(Contains(gone)));
  EXPECT_THAT(Cards(Game().Find("UIHistoryPage.mRightRoot")), IsEmpty());
  // Slot 5 was grey for Di in hand 11, and the tint must not outlive that hand.
  EXPECT_FALSE(IsGrey(5));
  EXPECT_TRUE(Game().Find("UIHistoryPageItem.mSelectImage")->IsInside(*Game().Find("@1")));

  // Tapping the unreadable row leaves hand 10 in view.
  Game().Tap("@2");
  EXPECT_EQ(TextsIn("mRightRoot"), picture);
  Game().Tap("@3");
  EXPECT_EQ(Game().Text("UIHistoryPage.mGameUniqueId"), "Hand #9");
  EXPECT_FALSE(Game().IsVisible(Slot(0)));
}

TEST_F(HistoryTest, AnUnreadableNewestHandIsMarkedAndTheNextOneDrawn) {
  // The unreadable hand is the newest and takes row "@0", so the selection has to fall on "@1".
  OpenFromLobby({kFoldWin, "broken"});
  EXPECT_THAT(TextsIn("mLeftRoot"), ElementsAre("–", "1970-01-01  07:00"));
  EXPECT_TRUE(Game().IsVisible("UIHistoryPage.mRightRoot"));
  EXPECT_EQ(Game().Text("UIHistoryPage.mGameUniqueId"), "Hand #10");
  EXPECT_TRUE(Game().Find("UIHistoryPageItem.mSelectImage")->IsInside(*Game().Find("@1")));
  EXPECT_FALSE(Game().Get<Button>("@0")->IsInteractable());
}

TEST_F(HistoryTest, AtTheTableItLeavesTheRunningHandAlone) {
  PlayToFirstBet();
  // The history page draws seats too, with alice among them, so the table's own node is kept and
  // its texts are compared at the end.
  const Ref<Node> mine = SlotNode(0);
  const Strings before = Game().Texts(mine);
  Game().Tap("UIGame4Root.mHistoryButton");
  Answer({});
  EXPECT_TRUE(Game().IsVisible("UIHistoryPage.mEmptyRoot"));
  EXPECT_FALSE(Game().IsVisible("UIHistoryPage.mLeftRoot"));
  Game().Tap("UIHistoryPage.mCloseButton");

  // The second visit has a hand to show, so the notice of the empty first visit must be gone.
  Game().Tap("UIGame4Root.mHistoryButton");
  Answer({kShowdown});
  EXPECT_FALSE(Game().IsVisible("UIHistoryPage.mEmptyRoot"));
  Game().Tap("UIHistoryPage.mCloseButton");
  EXPECT_FALSE(Game().HasPage(UGUITools::S_HISTORYPAGE));
  EXPECT_EQ(Game().Texts(mine), before);
}

TEST_F(HistoryTest, BlindsAndTheJackpotBeyondThirtyTwoBitsShowWhole) {
  // 3,000,000,000 is past the signed 32-bit limit, and 5,000,000,000 and 6,000,000,000 are past
  // the unsigned one as well.
  std::string wide = Replace(std::string(kShowdown), R"("smallBlindCount":500,"bigBlindCount":1000)",
                             R"("smallBlindCount":3000000000,"bigBlindCount":6000000000)");
  wide = Replace(wide, R"("JackPot":2000)", R"("JackPot":5000000000)");
  OpenFromLobby({wide});
  EXPECT_THAT(TextsIn("mRightRoot"), testing::IsSupersetOf({"3b/6b", "Bought Jackpot : 5000000000"}));
}

// The unit is chosen before rounding, so 999,999 stays in thousands and reads 1000k. Values below
// 1,000, negative ones included, are printed whole. The 1.7k for 1,750 also rules out rounding
// halves to even, which would give 1.8k. The largest value divides to about 9,223,372,036.85;
// floats of that size are 1,024 apart, and the nearest is 9,223,371,776.
TEST(HistoryBlinds, DivideInSinglePrecisionAndRoundExactHalvesDown) {
  // 1,350 / 1,000 as a float lies just above 1.35, so it goes up; 1.75 and 1.25 are exact halves and go down.
  const std::pair<std::int64_t, std::string_view> cases[] = {
      {-5000, "-5000"},
      {500, "500"},
      {999, "999"},
      {1000, "1k"},
      {1500, "1.5k"},
      {2000, "2k"},
      {1750, "1.7k"},
      {1760, "1.8k"},
      {1350, "1.4k"},
      {25'000, "25k"},
      {50'000, "50k"},
      {999'999, "1000k"},
      {1'500'000, "1.5m"},
      {1'250'000'000, "1.2b"},
      {2'000'000'000, "2b"},
      {4'500'000'000, "4.5b"},
      {300'000'000'000, "300b"},
      {std::numeric_limits<std::int64_t>::max(), "9223371776b"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UIHistoryPage::GetNumber(value), text) << value;
}

}  // namespace
}  // namespace quill
