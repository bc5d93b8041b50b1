/*
 * Drives the pages that open beside the play, such as the menu, the chat with its move log, the
 * jackpot and the profile. SidePages tests run at both tables, with Field() and IsDomino()
 * choosing node names and expected values; the TEST_F cases run at the table of game "4" alone. As
 * Sent() and Sounds() hand over what came since the last call, the order of the checks matters.
 */
#include "tables/domino/side_pages.h"

#include "core/strings.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "model/game_manager.h"
#include "tables/domino/top_tips_page.h"
#include "tables/scripted_table.h"
#include "tables/texas/result_page.h"
#include "tables/texas/side_pages.h"

namespace quill {
namespace {

class SidePages : public EitherTable {
 protected:
  void TapInMenu(std::string_view button) {
    // Tapped only when the menu is closed, so a test may call this twice without knowing whether
    // the last step left it open.
    if (!HasMenu()) Game().Tap("@BackButton");
    Game().TapWhenReady(Field(fmt::format("BackPage.{}", button)));
  }
  bool HasMenu() { return Game().HasPage(Root().Kind().pages.back); }
  void OpenChat() {
    Game().Tap("@ChatButton");
    Game().Wait(0.6);
  }
  Strings LogLines() { return Split(Trim(Game().Text(Field("ChatPage.mGameMoveText"))), '\n'); }
  void AskForANewTable() {
    // Domino's request goes through the tips page, pushed here by hand, with two taps on one
    // button; the other table has it in the menu.
    if (IsDomino()) {
      UGUITools::Push<Game5::UIGame5TopTipsPage>(UGUITools::S_GAME5_TOPTIPSPAGE)
          ->OpenTopTipsPage("Quiet here?");
      Game().Wait(0.6);
      Game().Tap("UIGame5TopTipsPage.mNewTableButton");
      Game().Tap("UIGame5TopTipsPage.mNewTableButton");
    } else {
      TapInMenu("mQuickSeatButton");
    }
    Game().Wait(1);
  }
};
QUILL_AT_BOTH_TABLES(SidePages);

TEST_P(SidePages, TheMenuStandsUpAndClosesOnAnyAnswer) {
  Arrive();
  TapInMenu("mStandOprButton");
  EXPECT_THAT(Game().Sent(30), ElementsAre(R"({"cmd":30})"));
  EXPECT_TRUE(HasMenu());
  // Even a refusal closes the menu; until an answer comes it stays open.
  Game().Recv(R"({"cmd":30,"body":{"result":false}})");
  Game().Wait(0.3);
  EXPECT_THAT(Game().Pages(), IsEmpty());
}

TEST_P(SidePages, TheMenuSeatsOnlyThoseWithAChairAndTheMinimum) {
  // Both reasons to refuse hold here, no free chair and 999 chips against a minimum of 1,000; the
  // full table is the one told.
  Arrive({.isSeated = false, .isFull = true}, {.coin = 999});
  TapInMenu("mStandOprButton");
  EXPECT_THAT(Game().Texts(), Contains("Every seat is taken."));

  Enter({.isSeated = false});
  TapInMenu("mStandOprButton");
  EXPECT_THAT(Game().Texts(), Contains("You do not have enough chips to sit here."));

  // Exactly the minimum is enough. The request then takes in these 1,000 and names no chair (-1).
  Game().Recv(R"({"cmd":81,"body":{"balance":1000}})");
  TapInMenu("mStandOprButton");
  Game().TapWhenReady("UITakeCoinPage.mBuyBtn");
  EXPECT_THAT(Game().Sent(29),
              ElementsAre(R"({"cmd":29,"body":{"roomid":"7","chair":-1,"takeInJetton":1000}})"));
  Game().Wait(0.3);
  EXPECT_FALSE(HasMenu());
}

TEST_P(SidePages, LeavingAsksFirstAndRemembersWhereTo) {
  Arrive();
  TapInMenu("mBackToRoomButton");
  Game().TapWhenReady("UIMessageBoxPage.mCancelButton");
  EXPECT_THAT(Game().Sent(32), IsEmpty());
  // The destination is already set, although the question was cancelled and no command 32 went
  // out.
  EXPECT_EQ(GameManager::GetInstance().func, IsDomino() ? enFunc_DominoPage : enFunc_RoomPage);
  EXPECT_EQ(GameManager::GetInstance().backRoomType, IsDomino() ? 2 : 3);

  TapInMenu(IsDomino() ? "mBackToRoomButton" : "mBackToLobbyButton");
  Game().TapWhenReady("UIMessageBoxPage.mOkButton");
  EXPECT_THAT(Game().Sent(32), ElementsAre(R"({"cmd":32})"));
  EXPECT_EQ(GameManager::GetInstance().func, IsDomino() ? enFunc_DominoPage : enFunc_Default);
}

TEST_P(SidePages, ANewTableIsAnyOfTheSameType) {
  Arrive();
  AskForANewTable();
  EXPECT_THAT(
      Game().Sent(45),
      ElementsAre(fmt::format(
          R"({{"cmd":45,"body":{{"gameid":"{}","roomType":3,"playerCount":-1,"isFast":-1}}}})", GameId())));
}

// A granted new table is followed by its room. Until that comes, the messages are the new table's and are
// kept off the old one, even where their numbers follow on; when it is lost, the table is asked for.
TEST_P(SidePages, ANewTableWhoseRoomIsLostIsAskedFor) {
  Arrive();
  AskForANewTable();
  Game().Sent();
  const auto showsBobsMove = [this] {
    BobActs(2, 0);
    Game().Wait(1.5);
    return std::ranges::count(Game().Texts(), "900") > 0;
  };
  Game().Recv(fmt::format(R"({{"cmd":45,"body":{{"gameid":"{}","result":true,"reason":""}}}})", GameId()));
  EXPECT_FALSE(showsBobsMove());
  EXPECT_THAT(Game().Sent(51), IsEmpty());
  EXPECT_EQ(Game().UntilSent(50), R"({"cmd":50,"isInRoom":1,"logicSeq":-1,"tstamp":0})");

  Game().Wait(5);
  EXPECT_FALSE(showsBobsMove());
  EXPECT_THAT(Game().Sent(51), ElementsAre(R"({"cmd":51})"));
  // The snapshot puts Bob back at 7,000, so a 900 found after it comes from the new move. Enter
  // also empties the sent record, so the last check covers the time after it.
  Enter({});
  EXPECT_TRUE(showsBobsMove());
  EXPECT_THAT(Game().Sent(51), IsEmpty());
}

TEST_P(SidePages, ChatSendsOnceAndCloses) {
  Arrive();
  OpenChat();
  // Changing tabs back and forth must not make the phrase go out more than once. Tapping the
  // phrase closes the page, so it is opened again for the emotion.
  for (const char* tab : {"\"Moves\"", "\"Chat\"", "\"Moves\"", "\"Chat\"", "\"Good luck!\""})
    Game().Tap(tab);
  OpenChat();
  Game().Tap(Game().FindAll(Field("ChatEmotionItem.mIconImage")).at(2));
  EXPECT_THAT(Game().Sent(17), ElementsAre(R"({"cmd":17,"body":{"content":{"type":2,"tent":"Good luck!"}}})",
                                           R"({"cmd":17,"body":{"content":{"type":3,"tent":"wink"}}})"));
  EXPECT_THAT(Game().Pages(), IsEmpty());
}

TEST_P(SidePages, TheLogShowsTheNewestMovesAndItsTabIsRemembered) {
  Arrive();
  StartHand();
  // More moves than the log keeps. Its oldest line is then call 61 in domino, which leaves 190
  // calls (250 - 60), and call 71 in the other game, which leaves 180.
  for (int chips = 1; chips <= 250; ++chips) BobActs(TexaspokerProto::enTPBetState_CALL, chips);
  OpenChat();
  Game().Tap("\"Moves\"");
  Game().Tap(Field("ChatPage.mCloseButton"));
  Game().Wait(0.3);
  OpenChat();
  EXPECT_EQ(LogLines().front(), IsDomino() ? "Bob calls 61" : "Bob calls 71");
  const auto scroll = Game().Get<ScrollView>(Field("ChatPage.mGameMoveScroll"));
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 0.001);

  // Position 1 is the oldest line and 0 the newest. A reader who has scrolled up is pulled down by
  // a new move in domino and left in place in the other game.
  scroll->ScrollToStart();
  BobActs(TexaspokerProto::enTPBetState_CHECK, 0);
  Game().Frames(10);
  EXPECT_EQ(LogLines().back(), "Bob checks");
  EXPECT_NEAR(scroll->NormalizedPosition().y, IsDomino() ? 0 : 1, 0.001) << "only domino follows the newest";
}

// A name that turns the text after it around (U+202E) is set apart from its line: the amount after it still
// reads in order, to the right of the name.
TEST_P(SidePages, ANameCannotTurnTheAmountAfterItAround) {
  // The raw string leaves the escape for the JSON parser to decode.
  Arrive({.otherName = R"(\u202eevil)"});
  StartHand();
  BobActs(TexaspokerProto::enTPBetState_CALL, 1250);
  OpenChat();
  Game().Tap("\"Moves\"");
  const std::string amount = IsDomino() ? "1250" : "1,250";
  EXPECT_EQ(LogLines().back(), "\u202eevil calls " + amount) << "a reader sees no isolate marks";

  const auto log = Game().Get<Text>(Field("ChatPage.mGameMoveText"));
  const std::string text = log->PlainText();
  // PlainText() keeps the marks U+2068 and U+2069 that confine the name's direction; the text read
  // above comes without them.
  EXPECT_TRUE(Contains(text, "\u2068\u202eevil\u2069 calls " + amount)) << text;
  // Where the letters stand on the line: the left edge of each.
  const std::size_t name = text.rfind("evil");
  const std::size_t money = text.find(amount, name);
  ASSERT_NE(money, std::string::npos) << text;
  const auto left = [&](std::size_t byte) { return log->Shaped().Caret(byte).min.x; };
  // Inside its isolate the name runs right to left and shows as "live", so its rightmost letter is
  // its first one; the maximum finds it without relying on that.
  float rightmostOfName = 0;
  for (std::size_t letter = name; letter < name + 4; ++letter)
    rightmostOfName = std::max(rightmostOfName, left(letter));
  EXPECT_LT(rightmostOfName, left(money)) << "the amount stands before the name";
  // Left edges must rise from one character to the next, the comma of "1,250" included.
  for (std::size_t digit = money + 1; digit < money + amount.size(); ++digit)
    EXPECT_LT(left(digit - 1), left(digit)) << "the amount reads backwards at its letter " << digit - money;
}

TEST_P(SidePages, WithoutChatOnlyTheMovesAreOffered) {
  // The other game's switch stays on, so a table that read the wrong one would still offer the
  // chat.
  Arrive({}, {.flags = fmt::format(R"("isShowChat":{},"isShowChat_game5":{})", IsDomino(), !IsDomino())});
  OpenChat();
  EXPECT_THAT(Game().Texts(Field("ChatPage.mRootImage")),
              ElementsAre("Moves", "The moves of each hand will appear here."));
}

TEST_P(SidePages, TheJackpotPageListsTheRoomsMultipliers) {
  Arrive();
  Game().Tap("@JackpotButton");
  EXPECT_THAT(Game().Texts("@Prizes"),
              ElementsAre(IsDomino() ? "Six Devils" : "Royal Flush", "= 2000x", testing::_, "= 500x",
                          testing::_, "= 100x", testing::_, "= 10x"));
  Game().Tap(Field("JackpotPage.mCloseButton"));
  EXPECT_THAT(Game().Sounds(), Contains(IsDomino() ? "domino_close" : "close"));
  EXPECT_THAT(Game().Pages(), IsEmpty());
}

TEST_P(SidePages, AWonJackpotCountsUpAndATapFirstSkipsThenCloses) {
  Arrive();
  const std::string_view path = Root().Kind().pages.winJackpot;
  const std::string amount = Field("WinJackpotPage.mContentText");
  // The amount runs up in about a second: half a second in, 12345 should stand near 6172, and the
  // 250 allowed are some 20 ms of counting. It starts as "00000", already as wide as the final
  // number.
  UGUITools::Push<WinJackpotPage>(path)->OpenWinJackpotPage(12345, 3);
  EXPECT_EQ(Game().Text(amount), "00000");
  Game().Wait(0.5);
  EXPECT_NEAR(ParseInt(Game().Text(amount)).value(), 6172, 250);
  Game().Tap(Field("WinJackpotPage.mCloseMask"));
  EXPECT_EQ(Game().Text(amount), "12345");
  Game().Tap(Field("WinJackpotPage.mCloseMask"));
  EXPECT_FALSE(Game().HasPage(path));

  // The second argument is the time to stay open in seconds: with 2 the page is gone at 2.1
  // without a tap.
  UGUITools::Push<WinJackpotPage>(path)->OpenWinJackpotPage(7, 2);
  EXPECT_EQ(Game().Text(amount), "7");
  Game().Wait(2.1);
  EXPECT_FALSE(Game().HasPage(path));
}

TEST_P(SidePages, OnlyTheOwnProfileTellsWhatIsOffTheTable) {
  Arrive({}, {.coin = 1'000'000});
  const auto profileOf = [this](const RoomMember& member) {
    UGUITools::Push<SeatProfilePage>(IsDomino() ? UGUITools::S_GAME5_PROFILEPAGE
                                                : UGUITools::S_GAME4PROFILEPAGE)
        ->OpenGame4ProfilePage(member);
    Game().Wait(0.6);
    const std::string shown = Game().Text(Field("ProfilePage.mRootImage"));
    Game().Tap(Field("ProfilePage.mCloseMask"));
    Game().Wait(0.4);
    return shown;
  };
  // Compared whole, so that nothing besides name and table chips can slip into another player's
  // profile. For the own one, 1,000,000 owned less 250,000 at the table gives 750,000.
  EXPECT_EQ(profileOf({.name = "Bob", .id = "p1", .icon = "99", .jetton = 7000}),
            "Player Bob Table chips 7,000");
  EXPECT_THAT(profileOf({.name = "alice", .id = "1001", .jetton = 250'000}), testing::HasSubstr("750,000"));
  EXPECT_THAT(Game().Pages(), IsEmpty());
}

TEST_F(ScriptedTable, TheDominoRulesTurnLeafByLeafAboveTheMenu) {
  Arrive();
  UGUITools::Push<BackPage>(UGUITools::S_GAME5_BACKPAGE)->OpenGame4BackPage(&Root());
  Game().TapWhenReady("UIGame5BackPage.mRulesButton");
  for (const auto& [arrow, leaf] :
       {std::pair{"Next", 2}, {"Next", 3}, {"Next", 4}, {"Previous", 3}, {"Previous", 2}, {"Previous", 1}}) {
    Game().Tap(Label(arrow));
    EXPECT_THAT(Game().Texts(), Contains(fmt::format("{} / 4", leaf)));
    EXPECT_THAT(Game().Texts(), Contains(testing::EndsWith(" / 4")).Times(1));
  }
  Game().Tap("UIGame5RulesPage.mCloseButton");
  EXPECT_THAT(Game().Pages(), ElementsAre(UGUITools::S_GAME5_BACKPAGE));
}

TEST_F(ScriptedTable, TheSeatGetsItsFinalStackWhenTheJackpotPageCloses) {
  Arrive();
  const Ref<TableSeat> seat = Root().GetRightGamePlayer("1001");
  UGUITools::Push<UIGame4WinJackpotPage>(UGUITools::S_GAME4WINJACKPOTPAGE)
      ->OpenWinJackpotPage(1000, 3, 6000, seat);
  // The page stays for 3 seconds. At 2.9 the seat still has 5,000; at 3.1 it has the 6,000 passed
  // in.
  Game().Wait(2.9);
  EXPECT_EQ(seat->GetPlayerJetton(), 5000);
  Game().Wait(0.2);
  EXPECT_EQ(seat->GetPlayerJetton(), 6000);
}

TEST_F(ScriptedTable, TheBannerNamesOneHandAtATime) {
  Arrive();
  const auto banner = Root().GetNode()->GetComponentInChildren<UIGame4ResultPage>(true);
  const std::tuple<int, std::string_view, Strings> cases[] = {
      {8, "Four of a Kind A A 10 K 2", {"Texas_cardtype_fourofakind"}},
      {11, "One Pair A A 10 K 2", {}},
      {12, "Two Pair A A 10 K 2", {}},
      {13, "", {}},
      {-1, "", {}}};
  for (const auto& [cardType, shown, sounds] : cases) {
    banner->SetActive(true);
    // A card code is suit * 16 + rank: 1 and 17 are aces, 42 is 2 * 16 + 10, and 61 is 3 * 16 +
    // 13, a king. Hence "A A 10 K 2".
    banner->OpenResultPage({.CmpPlayerList = {{.cardType = cardType}}, .ShowKeyCard = {1, 17, 42, 61, 2}});
    Game().Wait(0.3);
    EXPECT_EQ(Game().Text("@ResultBanner"), shown);
    EXPECT_EQ(Game().Sounds(), sounds);
  }
}

TEST_P(SidePages, TheBroadcastKeepsItsTimingInTheNarrowBandAndItsTextSize) {
  Arrive();
  Game().Recv(fmt::format(R"({{"cmd":48,"body":{{"msg":"{}Rolling news at the table"}}}})", GameId()));
  Game().Until("UIBroadcast.showRoot", 1);
  const double start = Game().Now();
  const auto label = Game().Find("UIBroadcast.showRoot")->FindDescendant("Line")->GetComponent<Text>();
  const Ref<Node> track = label->GetNode()->Parent();
  EXPECT_LT(track->Scale().x, 0.5);
  // The track is shrunk and the font enlarged to match: at a scale of 0.4, a size of 42.5 still
  // shows as 17.
  EXPECT_FLOAT_EQ(label->GetFont().size * track->Scale().x, 17);
  // The line moves its own width plus 532 units at 60 units a second; a text 668 wide takes 1200 /
  // 60 = 20 seconds.
  const double pass = (label->PreferredWidth() + 532) / 60;
  Game().Wait(pass + 1);
  // One second into the second pass the line has moved 60 units, which puts its start near 480.
  EXPECT_NEAR(label->GetNode()->LocalPosition().x, 420, 15);
  Game().UntilGone("UIBroadcast.showRoot", 3 * pass);
  EXPECT_NEAR(Game().Now() - start, 3 * pass, 0.3);
}

}  // namespace
}  // namespace quill
