/*
 * Checks who sits where on the screen and what happens when players sit down, stand up, talk or
 * leave. Chairs are the server's numbers, while slots are places on the screen counted clockwise
 * from the bottom; smaller tables leave some slots out. A test enters a room with given chairs,
 * sends the server's messages, and reads the seats by slot.
 */
#include "model/game_manager.h"
#include "texas/holdem_table.h"

namespace quill {
namespace {

using SeatingTest = HoldEmTableTest;

TEST_F(SeatingTest, TheOwnChairIsAtTheBottomAndTheOthersFollowClockwise) {
  Enter({.size = 6, .others = {0, 1, 2, 3, 5}, .myChair = 4});
  // From chair 4 the order is 5, 0, 1, 2, 3, wrapping after chair 5. Slots 3, 6 and 8 do not exist
  // at a table of six, so chair 1, third in line, lands in slot 4.
  const std::pair<int, std::string> expected[] = {{0, "alice"}, {1, "P5"}, {2, "P0"},
                                                  {4, "P1"},    {5, "P2"}, {7, "P3"}};
  for (const auto& [slot, name] : expected) EXPECT_THAT(SeatTexts(slot), Contains(name));
  for (const int slot : {3, 6, 8}) EXPECT_FALSE(SlotNode(slot));
  // The numbers run in slot order and are the chair plus one.
  EXPECT_THAT(Game().Texts("@SeatNumbers"), ElementsAre("5", "6", "1", "2", "3", "4"));
  EXPECT_THAT(Game().Texts("@RoomLine"), ElementsAre("Small 007", "50/100"));
}

class SpectatorTest : public HoldEmTableTest, public testing::WithParamInterface<int> {};

// Without a chair of one's own the view is fixed: chair 0 is in slot 5 at all four sizes, and the
// free chairs offer a button.
TEST_P(SpectatorTest, SeesChairZeroAcrossTheTable) {
  Enter({.size = GetParam(), .others = {0}, .myChair = -1});
  EXPECT_THAT(SeatTexts(5), Contains("P0"));
  EXPECT_EQ(std::ssize(Game().FindAll("UIGame4Player.mSitdownButton")), GetParam() - 1);
  EXPECT_FALSE(Game().IsVisible("UIGame4Root.mChatButton"));
}
INSTANTIATE_TEST_SUITE_P(Sizes, SpectatorTest, testing::Values(2, 5, 6, 9));

TEST_F(SeatingTest, SittingTurnsTheTableAndStandingUpDoesNot) {
  Enter({.size = 5, .others = {0}, .myChair = -1});
  EXPECT_TRUE(Game().Find("@DealerMark")->IsInside(*SlotNode(5)));
  SitDown(3, Member(3, "alice", "1001"));
  // From chair 3 of five, chair 0 is two places on, which is slot 4 at this size.
  EXPECT_TRUE(Game().Find("@DealerMark")->IsInside(*SlotNode(4)));
  EXPECT_THAT(SeatTexts(0), Contains("alice"));
  EXPECT_THAT(SeatTexts(4), Contains("P0"));
  EXPECT_THAT(Game().Sounds(), Contains("Texas_player_sit"));
  EXPECT_FALSE(Game().IsVisible("UIGame4Player.mSitdownButton"));
  EXPECT_TRUE(Game().IsVisible("UIGame4Root.mChatButton"));

  StandUp(3, "131");
  // The view stays turned after the player gets up, so P0 does not jump back to slot 5.
  EXPECT_THAT(SeatTexts(4), Contains("P0"));
  EXPECT_EQ(Game().FindAll("UIGame4Player.mSitdownButton").size(), 4u);
  EXPECT_FALSE(Game().IsVisible("UIGame4Root.mChatButton"));
  Game().Until(Label("You missed two turns and lost your seat."), 0.5);
}

TEST_F(SeatingTest, ASeatNeedsTheLeastBuyIn) {
  // 1,999 is just too little for this room, and 2,500 opens the page for taking chips.
  Enter({.myChair = -1, .status = R"("gameStatus":1,"myAllPackageMoney":1999)"});
  Game().Tap("UIGame4Player.mSitdownButton");
  Game().Until(Label("You do not have enough chips to sit here."), 0.5);
  EXPECT_FALSE(Game().HasPage(UGUITools::S_TAKECOINPAGE));

  Enter({.myChair = -1, .status = R"("gameStatus":1,"myAllPackageMoney":2500)"});
  Game().Tap("UIGame4Player.mSitdownButton");
  EXPECT_TRUE(Game().HasPage(UGUITools::S_TAKECOINPAGE));

  Game().Recv(R"({"cmd":29,"body":{"result":false}})");
  Game().Until(Label("You could not take that seat. Please try another."), 1);
}

TEST_F(SeatingTest, ALeaversBetStaysUntilItIsCollectedAndANewcomerWaits) {
  PlayToFirstBet();
  // The name goes at once, but the big blind of 100 still belongs to the hand.
  StandUp(2);
  EXPECT_THAT(SeatTexts(2), Contains("100"));
  EXPECT_THAT(SeatTexts(2), Not(Contains("P2")));
  // A name with markup in it must be shown letter by letter and not as coloured text.
  SitDown(5, Member(5, "<color=#ff0000>x</color>"));
  EXPECT_TRUE(IsGrey(5));
  EXPECT_THAT(SeatTexts(5), Contains("<color=#ff0000>x</color>"));

  // The pot of 150 is made of the blinds, 100 + 50; its arrival clears the bets from the seats.
  Send(12, R"("potList":[150])");
  Game().Wait(0.7);
  EXPECT_THAT(SeatTexts(2), Not(Contains("100")));
}

TEST_F(SeatingTest, ChatShowsAtTheSpeakersSeatForAWhile) {
  Enter({});
  const auto say = [&](int type, std::string_view content) {
    Game().Recv(fmt::format(R"({{"cmd":17,"body":{{"playerId":"p2","content":{{"type":{},"tent":"{}"}}}}}})",
                            type, content));
  };
  say(2, "Nice hand");
  // A text stays for about three seconds: it is there at 2.8 and gone at 3.1.
  Game().Wait(2.8);
  EXPECT_THAT(SeatTexts(2), Contains("Nice hand"));
  Game().Wait(0.3);
  EXPECT_THAT(SeatTexts(2), Not(Contains("Nice hand")));

  // Neither name is that of an emotion, and the second points into another folder, so nothing is
  // drawn.
  for (const auto name : {"nothing", "../Shuffle/Cards"}) say(3, name);
  EXPECT_FALSE(Game().IsVisible("UIGame4Talk.mContentEmotion"));
  say(3, "wink");
  // An emotion lasts longer than a text, about four seconds.
  Game().Wait(3.8);
  EXPECT_TRUE(Game().IsVisible("UIGame4Talk.mContentEmotion"));
  Game().UntilGone("UIGame4Talk.mContentEmotion", 0.3);
}

TEST_F(SeatingTest, EscapeAsksOnceAndLeavesForTheRoomList) {
  Enter({});
  Game().PressKey(Key::Escape);
  // The second press must not put another box on top of the first.
  Game().PressKey(Key::Escape);
  EXPECT_EQ(std::ranges::count(Game().Pages(), UGUITools::S_MESSAGEBOX()), 1);
  Game().TapWhenReady("UIMessageBoxPage.mCancelButton");
  EXPECT_THAT(Game().Sent(32), IsEmpty());

  Game().PressKey(Key::Escape);
  Game().TapWhenReady("UIMessageBoxPage.mOkButton");
  // The room is left when the question is confirmed, and the lobby is told to return to the list
  // for room type 3.
  EXPECT_THAT(Game().Sent(32), ElementsAre(R"({"cmd":32})"));
  EXPECT_EQ(GameManager::GetInstance().func, enFunc_RoomPage);
  EXPECT_EQ(GameManager::GetInstance().backRoomType, 3);
}

}  // namespace
}  // namespace quill
