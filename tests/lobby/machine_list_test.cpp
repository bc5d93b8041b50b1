/*
 * Tests the list of game 6's machines, from the first request to sorting, searching, tabs, history
 * and joining. Open brings up the list and answers it with the given machines, Answer replaces
 * that answer later, and Machines reads the numbers in view back as one string. A new answer
 * redraws the rows but keeps the chosen sort order, so the order of taps and answers within a test
 * matters.
 */
#include "engine/widgets/recycled_list.h"
#include "lobby_fixture.h"

namespace quill {
namespace {

// Machine 7 has no nowName and 27 no hisToday, which covers the absent fields. Both have a royal
// of 5000, which makes a tie for sorting.
constexpr char kFourMachines[] = R"("roomList":[
    {"roomId":27,"nowName":"ada","royal":5000,"k5":1,"str":4,"k4":2,"hisYesterday":[9]},
    {"roomId":7,"royal":5000,"k5":2,"str":3,"k4":1,"hisToday":[8,16],"hisYesterday":[11]},
    {"roomId":70,"nowName":"Budi","royal":1,"k5":4,"str":1,"k4":3,"hisToday":[-1,25,3]},
    {"roomId":17,"nowName":"cara","royal":9000,"k5":3,"str":2,"k4":4}])";

class MachineListTest : public LobbyFixture {
 protected:
  // Answer goes through Game(), so the driver passed in must be the fixture's own.
  Driver& Open(Driver& game, std::string_view members) {
    OpenList(game, "6");
    Answer(members);
    game.Wait(3);
    return game;
  }
  // The members are bare key and value pairs, since the braces and roomType are added here.
  void Answer(std::string_view members, int roomType = 7) {
    Game().Recv(GameFrame("6", 12, fmt::format(R"({{"roomType":{},{}}})", roomType, members)));
  }
  std::string Machines() { return fmt::format("{}", fmt::join(Column("UIRoomSevenPageItem.mNoText"), " ")); }
};

TEST_F(MachineListTest, ShowsTheMachinesAndJoinsOne) {
  Driver& game = Open(Arrive(), kFourMachines);
  EXPECT_EQ(game.Sent(93).size(), 1);
  EXPECT_EQ(game.Sent(28), Strings{R"({"cmd":28,"body":{"gameid":"6","roomtype":-8}})"});
  // A nowName turns Play into Watch. The last text but one joins today's and yesterday's history
  // with a slash, so 27 begins with the slash.
  EXPECT_EQ(game.Texts("@7"), (Strings{"7", "5,000", "2", "3", "1", "ROYAL FUL / 4K", "Play"}));
  EXPECT_EQ(game.Texts("@27"), (Strings{"27", "ada", "5,000", "1", "4", "2", " / 5K", "Watch"}));
  const auto history = game.Get<Text>(Label("ROYAL FUL / 4K"));
  EXPECT_EQ(history->GetText(), "<color=#FF0000FF>ROYAL</color> FUL / 4K");
  EXPECT_EQ(history->GetFont().size, 20);

  game.Tap("UIRoomSevenPage.mRefreshButton");
  // The first request carried -8; a refresh asks for 7, the type that the answer named.
  EXPECT_EQ(game.Sent(28), Strings{R"({"cmd":28,"body":{"gameid":"6","roomtype":7}})"});
  Answer(kFourMachines);
  game.Tap(Label("Play"));
  EXPECT_EQ(game.Sent(31), Strings{R"({"cmd":31,"body":{"gameid":"6","roomid":"7","takeInJetton":-1}})"});
}

TEST_F(MachineListTest, SortsBothWaysOnItsSixColumnsAndKeepsTheOrderForTheNextAnswer) {
  Driver& game = Open(Arrive(), kFourMachines);
  EXPECT_EQ(Machines(), "7 17 27 70");
  // Names sort without regard to case, with Budi between ada and cara and the nameless 7 lowest.
  // In the third pair the tied 27 and 7 swap places too when the direction turns.
  const std::pair<const char*, const char*> largestAndSmallestFirst[] = {
      {"70 27 17 7", "7 17 27 70"}, {"17 70 27 7", "7 27 70 17"}, {"17 27 7 70", "70 7 27 17"},
      {"70 17 7 27", "27 7 17 70"}, {"27 7 17 70", "70 17 7 27"}, {"17 70 27 7", "7 27 70 17"}};
  int column = 0;
  for (const auto& [largest, smallest] : largestAndSmallestFirst) {
    const std::string header = fmt::format("UIRoomSevenPage.mSortButton[{}]", column++);
    game.Tap(header);
    EXPECT_EQ(Machines(), largest) << header;
    game.Tap(header);
    EXPECT_EQ(Machines(), smallest) << header;
  }
  game.Tap("UIRoomSevenPage.mSortButton[3]");
  // The search matches the end of a number, so 70 drops out. Matches come in the order of the
  // answer, not of the sorted column; the next answer lifts the search and sorts again.
  game.Type("@Search", "7");
  EXPECT_EQ(Machines(), "27 7 17");
  Answer(kFourMachines);
  EXPECT_EQ(Machines(), "70 17 7 27");
}

TEST_F(MachineListTest, PrizesBeyondThirtyTwoBitsShowWholeAndSortByValue) {
  Driver& game = Open(Arrive(), R"("roomList":[{"roomId":1,"royal":3000000000,"k4":4000000000},
      {"roomId":2,"royal":7},{"roomId":3,"royal":5000000000}])");
  EXPECT_EQ(Column("UIRoomSevenPageItem.mRoyalText"), (Strings{"3,000,000,000", "7", "5,000,000,000"}));
  EXPECT_EQ(Column("UIRoomSevenPageItem.mFourKText")[0], "4,000,000,000");
  // Cut to 32 bits, 5,000,000,000 would become 705,032,704 and fall behind machine 1.
  game.Tap("UIRoomSevenPage.mSortButton[2]");
  EXPECT_EQ(Machines(), "3 1 2");
  game.Tap("UIRoomSevenPage.mSortButton[2]");
  EXPECT_EQ(Machines(), "2 1 3");
}

TEST_F(MachineListTest, ShowsTheTabsThatTheAnswerLists) {
  Driver& game = Open(Arrive(), kFourMachines);
  // The order of the types counts: [2,4] gives two tabs, [4,2] just one, and an empty list four.
  const std::pair<const char*, Strings> cases[] = {
      {"[2,4]", {"×10", "×2"}}, {"[4,2]", {"×2"}}, {"[]", {"×2", "50c", "20c", "10c"}}};
  for (const auto& [types, tabs] : cases) {
    Answer(fmt::format(R"("roomTypeList":{},"roomList":[{{"roomId":1}}])", types), 4);
    EXPECT_EQ(Column("UIRoomSevenPage.mRoomTypeButton"), tabs);
    EXPECT_EQ(Marked("UIRoomSevenPage.mRoomTypeButton"), Strings{"2"});
  }
  // The smallest int, written as a difference because 2147483648 does not fit an int. Neither it
  // nor 99 has a tab to mark.
  Answer(kFourMachines, -2147483647 - 1);
  // Without a roomList the rows of the previous answer must stay.
  Answer(R"("willShowMessage":"Closing soon")", 99);
  EXPECT_EQ(Marked("UIRoomSevenPage.mRoomTypeButton"), Strings{});
  EXPECT_EQ(Machines(), "7 17 27 70");
  game.Until(Label("Closing soon"), 1);
}

TEST_F(MachineListTest, OpensAMachinesHistory) {
  Driver& game = Open(Arrive(), kFourMachines);
  game.Tap(Label("ROYAL FUL / 4K"));
  EXPECT_TRUE(Mentions(game.Pages(), "Game6HistoryPage"));
  // The history request sends the number 7, whereas joining sends it as a string.
  EXPECT_TRUE(Mentions(game.Requests(), R"("gameid":"6","roomid":7})"));
}

TEST_F(MachineListTest, ThePortraitEditionsTwoCopiesActAsOne) {
  std::string machines = R"("roomList":[{"roomId":1})";
  for (int id = 2; id <= 100; ++id) machines += fmt::format(R"(,{{"roomId":{}}})", id);
  Driver& game = Open(ArriveUpright(), machines + "]");
  EXPECT_EQ(game.Sent(28).size(), 1);
  game.Recv(R"({"cmd":93,"word":"Welcome"})");
  game.TapWhenReady("UIMessageBoxPage.mSingleOkButton");
  // One tap must clear the greeting for both copies, leaving no second box.
  EXPECT_EQ(game.Pages(), Strings{"Prefabs/RoomPage/SevenPokerRoomPage"});

  ASSERT_TRUE(game.IsVisible("@SevenPokerRoomPage_V"));
  game.Get<RecycledList>("UIRoomSevenPage.mTableScroll")->SetVerticalPosition(0.5f);
  game.Frames(2);
  const std::string top = Column("UIRoomSevenPageItem.mNoText").at(1);
  game.PressKey(Key{'w'});
  ASSERT_TRUE(game.IsVisible("@SevenPokerRoomPage_H"));
  // The layouts may show different rows, so it is enough that the noted machine is still in view.
  EXPECT_TRUE(Mentions(Column("UIRoomSevenPageItem.mNoText"), top));

  game.Type("@Search", "00");
  game.PressKey(Key::Enter);
  game.PressKey(Key{'q'});
  EXPECT_TRUE(game.IsVisible("@SevenPokerRoomPage_V"));
  // Typed in landscape and read in portrait: of 1 to 100, just 100 ends in 00.
  EXPECT_EQ(Machines(), "100");
  game.Tap("UIRoomSevenPage.mHomeButton");
  EXPECT_EQ(game.Pages(), Strings{});
}

}  // namespace
}  // namespace quill
