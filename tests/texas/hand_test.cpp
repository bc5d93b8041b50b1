/*
 * Plays hold'em hands at a scripted table and checks seats, board, pot, log and sounds at set
 * moments. A hand runs through game messages: 7 starts it, 1 deals, 3 gives a chair its turn, 12
 * gathers the pots, 2 lays the board and 5 brings the result, which then plays out over several
 * seconds. Newer messages may overtake that show, so some tests wait past its end to see that
 * nothing old comes back.
 */
#include "core/strings.h"
#include "core/text/drop_down.h"
#include "support/bounds.h"
#include "tables/common/table_root.h"
#include "texas/holdem_table.h"

namespace quill {
namespace {

class HandTest : public HoldEmTableTest {
 protected:
  /// As a player reads them, without the isolate marks around the names.
  static Strings Moves() {
    Strings moves;
    for (const std::string& line : TableRoot::GetInstance()->GetMoveHistory().Lines())
      moves.push_back(WithoutIsolates(line));
    return moves;
  }
  bool IsPeeking() { return Game().HasPage(UGUITools::S_CHECKCARD); }
  void OpenPeek() {
    Enter({});
    // The 5000 is the time to look, in milliseconds; without it the cards turn up by themselves.
    // The hand has to start before the deal.
    StartHand(5000);
    Deal();
    Game().Until("UICheckCardPage.mRoot", 2.1);
  }
  // The height of the turned part: 0 when the cards lie flat, 294 when fully open.
  float FaceInView() { return Game().GetEngine().Find("Flap")->Height(); }

  /// Chair 1 wins a side pot with a pair of nines, and the player the main pot with aces.
  void ShowDownTwoPots(std::string_view jackpots = {}) {
    PlayToFirstBet();
    Send(12, R"("potList":[3000,800])");
    Send(2, R"("publicCardList":[1,9,20,39,12])");
    // Codes are suit * 16 + rank: 49 and 1 are the aces, 61 a king, 12 a queen. The final stack is
    // the win less its fee, 3000 - 60 = 2940, and 800 - 16 = 784 for chair 1.
    const std::string me =
        R"({"CharId":0,"playerid":"1001","nickName":"alice","winJetton":3000,"feeJetton":60,)"
        R"("cardType":11,"cardList":[49,1,61,12,9],"holeCards":[49,61],"totalJetton":2940,)"
        R"("allPacketJetton":70000})";
    const std::string side =
        R"({"CharId":1,"playerid":"p1","nickName":"P1","winJetton":800,"feeJetton":16,)"
        R"("cardType":2,"cardList":[25,9,1,12,39],"holeCards":[25,2],"totalJetton":784})";
    // The pots are paid in list order, the side pot first. AllPlayerCmpRes gives final stacks,
    // also to chair 2, which won nothing and has no cards listed; an empty jackpots text leaves an
    // empty list.
    Send(5, fmt::format(R"("GameResult":[{{"CmpPlayerList":[{1}],"ShowKeyCard":[25,9],"winNoticeType":4}},)"
                        R"({{"CmpPlayerList":[{0}],"ShowKeyCard":[49,1],"winNoticeType":6}}],)"
                        R"("AllPlayerCmpRes":[{0},{1},{{"CharId":2,"playerid":"p2","totalJetton":1234}}],)"
                        R"("AllJackpotWinRes":[{2}])",
                        me, side, jackpots));
  }
};

TEST_F(HandTest, StartsWithTheBlindsAndDealsRoundTheTable) {
  Enter({});
  StartHand();
  EXPECT_THAT(Moves(), ElementsAre("", "Hand #77 begins", "P1 posts the small blind 50",
                                   "P2 posts the big blind 100"));
  Game().Wait(0.5);
  EXPECT_THAT(SeatTexts(1), ElementsAre("50", "P1", "4,950", "Small blind"));
  EXPECT_TRUE(Game().Find("@DealerMark")->IsInside(*SlotNode(0)));
  EXPECT_EQ(Balance(), 90'000);

  Game().Sounds();
  Deal();
  // Cards per chair at quarter-second steps, the first card at once. The deal begins at chair 1,
  // next to the dealer, and reaches chair 0 last in both rounds.
  const std::vector<std::size_t> dealtAfterEachStep[] = {{0, 1, 0}, {0, 1, 1}, {1, 1, 1},
                                                         {1, 2, 1}, {1, 2, 2}, {2, 2, 2}};
  for (const auto& dealt : dealtAfterEachStep) {
    EXPECT_EQ((std::vector{SeatCards(0).size(), SeatCards(1).size(), SeatCards(2).size()}), dealt);
    Game().Wait(0.25);
  }
  EXPECT_THAT(SeatCards(0), ElementsAre("back", "back"));
  Game().Wait(0.6);
  EXPECT_EQ(Game().Sounds(), Strings(6, "Texas_card_dealer"));
  // Without a time to look, the cards turn up by themselves.
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black", "13_black"));
  EXPECT_FALSE(IsPeeking());
}

TEST_F(HandTest, ThePeekBendsWithTheDragAndFallsBackOrOpens) {
  OpenPeek();
  Game().Wait(0.1);
  EXPECT_EQ(Game().Text("UIGame4Root.mCheckCardTimeText"), "Look at your cards: 5");
  Game().Press("UICheckCardPage.mRoot");
  // A drag of 120 shows 88 of 294 and falls back on release; 240 is enough to open, after which
  // the page closes by itself.
  Game().Move({0, 120}, 0.6);
  EXPECT_NEAR(FaceInView(), 88, 2);
  Game().Release();
  Game().Wait(0.5);
  EXPECT_EQ(FaceInView(), 0);

  Game().Drag("UICheckCardPage.mRoot", {0, 240}, 0.6);
  Game().Wait(0.4);
  EXPECT_EQ(FaceInView(), 294);
  EXPECT_EQ(Game().Get<Image>("UICheckCardPage.mCard2")->GetSprite().Name(), "PokerBig/13_black");
  Game().Wait(0.4);
  EXPECT_FALSE(IsPeeking());
}

TEST_F(HandTest, ThePeekClosesAtATapOrWhenItsTimeIsUp) {
  OpenPeek();
  Game().Tap("UICheckCardPage.mRoot");
  EXPECT_FALSE(IsPeeking());
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black", "13_black"));

  OpenPeek();
  Game().Wait(4.8);
  EXPECT_TRUE(IsPeeking());
  Game().Wait(0.3);
  EXPECT_FALSE(IsPeeking());
}

TEST_F(HandTest, AHandThatEndsDuringTheDealOpensNoPeekAndRevealsNothing) {
  Enter({});
  StartHand(5000);
  Deal();
  // The record does carry hole cards, but directOver ends the hand without a showdown, so the seat
  // must keep showing backs.
  const std::string winner =
      R"({"CharId":2,"playerid":"p2","nickName":"P2","directOver":true,"winJetton":150,)"
      R"("holeCards":[2,3],"totalJetton":5050})";
  Send(5, fmt::format(R"("GameResult":[{{"CmpPlayerList":[{0}]}}],"AllPlayerCmpRes":[{0}])", winner));
  Game().Until(Label("Winner"), 1.6);
  Game().Wait(1.6);
  EXPECT_FALSE(IsPeeking());
  EXPECT_THAT(SeatCards(2), ElementsAre("back", "back"));
  EXPECT_THAT(SeatTexts(2), Contains("5,050"));
  EXPECT_FALSE(Game().IsVisible("UIGame4Root.mGame4ResultPage"));
  EXPECT_EQ(Moves().back(), "P2 wins 150 (fee 0)");
}

TEST_F(HandTest, MarkersFlyToThePotOnEveryStreetAndTheLabelFollowsTheBoard) {
  PlayToFirstBet();
  // With 49 and 61 in hand, an ace and a king, the board's ace makes a pair, 13 adds a second king
  // and 17 a third ace, so the label rises to Full House.
  const struct {
    std::string pots, total, board, label;
    double labelDelay;
  } streets[] = {{"1000,250", "1,250", "1,9,20", "One Pair", 4},
                 {"1600,250", "1,850", "1,9,20,13", "Two Pair", 2},
                 {"12345678", "12,345,678", "1,9,20,13,17", "Full House", 2}};
  for (const auto& street : streets) {
    Bet(0, 5, 100, 4900);
    Bet(0, 8, 200, 4700);
    Game().Wait(0.5);
    const Ref<Node> marker = Game().Find(Label("300"))->Parent();
    const Vec2 home = marker->WorldPosition();
    // The same spot on each street: the marker must have come home after its last flight, or the
    // next one would start from the pot.
    EXPECT_EQ(home, (Vec2{-48, -74}));
    Send(12, fmt::format(R"("potList":[{}])", street.pots));
    Game().Wait(0.4);
    EXPECT_GT(marker->WorldPosition().y, home.y + 100);
    Game().Wait(0.3);
    EXPECT_FALSE(marker->IsShown());
    EXPECT_EQ(Game().Text("PotBox.mGame4ChipsText"), street.total);

    Send(2, fmt::format(R"("publicCardList":[{}])", street.board));
    // The label must be missing 0.2 seconds before its time and there 0.1 seconds after it, so
    // that it does not tell the hand before the cards are turned.
    Game().Wait(street.labelDelay - 0.2);
    EXPECT_THAT(SeatTexts(0), Not(Contains(street.label)));
    Game().Until(Label(street.label), 0.3);
  }
  EXPECT_THAT(BoardCards(), ElementsAre("1_square", "9_square", "4_red", "13_square", "1_red"));
}

TEST_F(HandTest, TheFlopTurnsCardByCardUnlessTheTurnOvertakesIt) {
  PlayToFirstBet();
  Send(2, R"("publicCardList":[1,9,20])");
  // At 1.7 seconds two of the three flop cards lie open. The next message puts the third down at
  // once and without a sound, hence two flop sounds and one for the turn.
  Game().Wait(1.7);
  EXPECT_THAT(BoardCards(), ElementsAre("1_square", "9_square"));
  Send(2, R"("publicCardList":[1,9,20,13])");
  EXPECT_THAT(BoardCards(), ElementsAre("1_square", "9_square", "4_red", "back"));
  Game().Wait(2);
  EXPECT_THAT(Game().Sounds(), ElementsAre("Texas_flop_flip", "Texas_flop_flip", "Texas_turnriver_flip"));
}

TEST_F(HandTest, ActionsShowAtTheSeatWithTheirSoundAndLine) {
  PlayToFirstBet();
  Send(3, R"("iCharId":1,"remaindSec":10000)");
  Game().Wait(5.5);
  EXPECT_EQ(Game().Get<Image>("UIGame4PlayerTimeCutdown.mCutTimeImage2")->GetColor(),
            Color::FromBytes(234, 222, 62));
  // Type 4, a call elsewhere, counts as an all-in here, where it leaves a stack of 0. Acting also
  // ends the countdown.
  Bet(1, 4, 4950, 0);
  EXPECT_FALSE(Game().IsVisible("UIGame4PlayerTimeCutdown.mCutTimeImage2"));
  EXPECT_THAT(Game().Sounds(), ElementsAre("Texas_chips_moving_onto_table", "Texas_all_in"));
  EXPECT_THAT(SeatTexts(1), Contains("All-in"));
  EXPECT_EQ(Moves().back(), "P1 goes all-in with 4,950");

  Bet(2, 1, 0, 4900);
  Game().Wait(1.1);
  EXPECT_THAT(SeatCards(2), IsEmpty());
  EXPECT_TRUE(IsGrey(2));
  EXPECT_FALSE(Game().IsVisible("UIGame4Root.mAddChipsButton"));

  Bet(0, 1, 0, 5000);
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black grey", "13_black grey"));
  EXPECT_EQ(Balance(), 80'000);
  // After the own fold the button for more chips is there to tap. A stack of 19,999 leaves its
  // page open and 20,000 closes it, so the limit is met exactly.
  Game().Tap("UIGame4Root.mAddChipsButton");
  Send(14, R"("iCharId":0,"addToJetton":19999)");
  EXPECT_TRUE(Game().HasPage(UGUITools::S_TAKECOINPAGE));
  Send(14, R"("iCharId":0,"addToJetton":20000)");
  EXPECT_FALSE(Game().HasPage(UGUITools::S_TAKECOINPAGE));
  EXPECT_FALSE(Game().IsVisible("UIGame4Root.mAddChipsButton"));
  EXPECT_EQ(Moves().back(), "alice tops up to 20k");
}

TEST_F(HandTest, ACheckShowsItsBadgeAndLeavesWithoutFlying) {
  PlayToFirstBet();
  Bet(0, 2, 0, 5000);
  Game().Wait(0.5);
  const Ref<Node> badge = Game().Find("UIGame4PlayerChip.mTypeArray[4]");
  EXPECT_TRUE(Game().IsVisible(badge));
  EXPECT_TRUE(badge->IsInside(*SlotNode(0)));
  EXPECT_EQ(badge->LocalPosition().x, 0);
  const Ref<Node> marker = badge->Parent();
  EXPECT_THAT(Game().Texts(marker), IsEmpty());
  const Vec2 home = marker->WorldPosition();
  // A check has no amount to carry to the pot: the marker is gone within 0.2 seconds and has not
  // left its place, where one with chips would still be flying.
  Send(12, R"("potList":[250])");
  Game().Wait(0.2);
  EXPECT_FALSE(marker->IsShown());
  EXPECT_EQ(marker->WorldPosition(), home);
}

TEST_F(HandTest, TheTurnTipWritesItsAmountPlain) {
  PlayToFirstBet();
  Send(3, R"("iCharId":0,"remaindSec":9000,"callValue":12500,"iAllInMost":50000,"iMyJetton":50000)");
  Game().Until(Label("Your turn: 12500 to call"), 0.5);
  Send(3, R"("iCharId":0,"remaindSec":9000,"iAllInVal":1250000,"iMyJetton":1250000)");
  Game().Until(Label("Your turn: go all-in for 1250000?"), 0.5);
}

TEST_F(HandTest, TheTurnTipStandsClearOfTheRoomLineTheBoardThePotAndTheSeatsInEveryLanguage) {
  Enter({.size = 9, .others = {1, 2, 3, 4, 5, 6, 7, 8}});
  StartHand();
  Deal();
  Game().Wait(2.2);
  Send(12, R"("potList":[1250000])");
  const std::string toast = "UITipsPage.mContentImage";
  for (int language = 0; language < 3; ++language) {
    UIDropDown::ChooseLanguage(language);
    // A call, and the all-in, whose tip is the longest.
    for (const char* turn : {R"("iCharId":0,"remaindSec":15000,"callValue":12500,"iMyJetton":50000)",
                             R"("iCharId":0,"remaindSec":15000,"iAllInVal":1250000,"iMyJetton":1250000)"}) {
      Send(3, turn);
      Game().Until(toast, 0.5);
      Game().Wait(0.5);
      const Rect tip = DrawnBounds(*Game().Find(toast));
      EXPECT_FALSE(Overlap(tip, DrawnBounds(*Game().Find("@RoomLine")))) << language;
      EXPECT_FALSE(Overlap(tip, DrawnBounds(*Game().Find("@Board")))) << language;
      EXPECT_FALSE(Overlap(tip, DrawnBounds(*Game().Find("@Pot")))) << language;
      EXPECT_FALSE(Overlap(tip, DealerBounds(*Game().Find("@Dealer")))) << language;
      for (const Ref<Node>& bet : Game().FindAll("@BetMarker")) {
        if (bet->IsShown()) {
          EXPECT_FALSE(Overlap(tip, DrawnBounds(*bet))) << language;
        }
      }
      for (int slot = 0; slot < 9; ++slot) {
        EXPECT_FALSE(Overlap(tip, DrawnBounds(*SlotNode(slot)))) << language << " " << slot;
      }
      // The old tip has to go first, or Until() would find it at once for the next turn and the
      // wrong one would be measured.
      Game().UntilGone(toast, 3);
    }
  }
}

TEST_F(HandTest, TheTurnBarsCallIsShortAndTakesTheLargestAmount) {
  PlayToFirstBet();
  Send(3, R"("iCharId":0,"remaindSec":9000,"callValue":9223372036854775807,"iAllInMost":9223372036854775807,)"
          R"("iMyJetton":9223372036854775807)");
  // Beyond four characters the call is whole, and of the nearest float: 2^63 / 1e9 is 9,223,371,776 as one.
  Game().Until(Label("9223371776b"), 1);
}

TEST_F(HandTest, APreSelectionFitsTheBetsAndActsOnce) {
  PlayToFirstBet();
  Game().TapWhenReady(Label("Call"));
  const std::string notice =
      R"("iCharId":0,"remaindSec":9000,"callValue":100,"iAllInMost":5000,"iMyJetton":5000)";
  Send(3, notice);
  Game().Until(Label("Your turn: 100 to call"), 0.5);
  EXPECT_EQ(Game().UntilSent(11), GameFrame("4", 4, R"({"betType":4,"betCount":100})"));
  Bet(0, 4, 100, 4900);
  // The bet of 5,950 is above the 4,900 alice has left, so the choices become folding or going
  // all-in. With nothing newly chosen, the second notice sends nothing: the first choice was used
  // up.
  Bet(1, 8, 5950, 10);
  Game().Wait(0.6);
  EXPECT_THAT(Game().Texts("UIGame4UserBar.mRootImage"), testing::IsSupersetOf({"Fold", "All-in"}));
  Send(3, notice);
  Game().Wait(2);
  EXPECT_THAT(Game().Sent(11), IsEmpty());
}

TEST_F(HandTest, ASeatedPlayerWhoIsLeftOutOfTheNextHandGetsNoCardsAndNoLabel) {
  PlayToFirstBet();
  // Chair 0 is missing from this list, so neither the board nor the empty deal may give it cards
  // or a hand label, and its stack stays.
  Send(7, R"("button":1,"playerIdList":[{"charId":1,"totalJetton":10},{"charId":2,"totalJetton":10}])");
  Send(2, R"("publicCardList":[1,9,20,13])");
  Send(1, R"("cardList":[])");
  Game().Wait(3);
  EXPECT_THAT(SeatCards(0), IsEmpty());
  EXPECT_THAT(SeatTexts(0), ElementsAre("alice", "5,000"));
}

TEST_F(HandTest, PotsArePaidOneByOne) {
  ShowDownTwoPots();
  // Balance and log take the result at once; the seats and the pot follow in step with the show.
  EXPECT_EQ(Balance(), 70'000);
  EXPECT_EQ(Moves().back(), "alice wins the main pot of 3,000 (fee 60) with One Pair ♠A♦A♠K♦Q♦9");
  Game().Wait(3.8);
  EXPECT_THAT(SeatCards(1), ElementsAre("9_red", "2_square"));
  EXPECT_THAT(SeatCards(2), ElementsAre("back", "back"));
  EXPECT_EQ(Game().Text("PotBox.mGame4ChipsText"), "3,800");

  // The side pot is paid: 3,800 - 800 = 3,000. Codes 25 and 9 are its key cards; 1, 39 and 12
  // complete the winner's five and stay plain, while 20 on the board is outside the five and turns
  // grey.
  Game().Wait(2);
  EXPECT_THAT(SeatTexts(1), testing::IsSupersetOf({"Side Pot Winner", "784", "Fee 16"}));
  EXPECT_EQ(Game().Text("PotBox.mGame4ChipsText"), "3,000");
  EXPECT_THAT(BoardCards(), ElementsAre("1_square", "9_square key", "4_red grey", "7_blossom", "12_square"));
  EXPECT_THAT(SeatCards(1), ElementsAre("9_red key", "2_square grey"));
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black grey", "13_black grey"));

  // Now the main pot, with 49 and 1 as keys. The highlights are worked out anew: 9 loses its key,
  // and 39, not among alice's five, turns grey.
  Game().Wait(4);
  EXPECT_THAT(SeatTexts(0), testing::IsSupersetOf({"Main Pot Winner", "2,940", "Fee 60"}));
  EXPECT_THAT(SeatTexts(1), Not(Contains("Side Pot Winner")));
  EXPECT_FALSE(Game().IsVisible("PotBox.mGame4ChipsText"));
  EXPECT_THAT(BoardCards(),
              ElementsAre("1_square key", "9_square", "4_red grey", "7_blossom grey", "12_square"));
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black key", "13_black"));
  EXPECT_THAT(SeatCards(1), ElementsAre("9_red grey", "2_square grey"));
  EXPECT_TRUE(Mentions(Game().Texts("UIGame4Root.mGame4ResultPage"), "One Pair"));

  Game().Wait(2.5);
  EXPECT_THAT(BoardCards(), IsEmpty());
  EXPECT_THAT(SeatTexts(2), ElementsAre("P2", "1,234"));
  EXPECT_EQ(std::ranges::count(Game().Sounds(), "Texas_game_win"), 1);
  Game().Tap(SlotNode(2)->FindDescendant("Head"));
  Game().Until("UIGame4ProfilePage.mChips");
  EXPECT_EQ(Game().Text("UIGame4ProfilePage.mChips"), "1,234");
}

TEST_F(HandTest, TheOwnJackpotOpensItsPageAfterThePots) {
  // Chair 1's entry comes first and must not open a page here; the own one waits until both pots
  // are paid.
  ShowDownTwoPots(R"({"CharId":1,"winJetton":5},{"CharId":0,"winJetton":12345})");
  Game().Wait(11.8);
  EXPECT_FALSE(Game().HasPage(UGUITools::S_GAME4WINJACKPOTPAGE));
  Game().Until(Label("12345"), 2);
  EXPECT_THAT(Game().Sounds(), Contains("Texas_gold"));
}

TEST_F(HandTest, ChipsBoughtDuringTheResultOutlastIt) {
  ShowDownTwoPots();
  // These changes are newer than the result. Its stacks, 784 and 1,234, must not be written over
  // them when the show ends.
  Send(14, R"("iCharId":1,"addToJetton":9000)");
  StandUp(2);
  SitDown(2, Member(2));
  Game().Wait(13);
  EXPECT_THAT(SeatTexts(1), ElementsAre("P1", "9,000"));
  EXPECT_THAT(SeatTexts(2), ElementsAre("P2", "5,000"));
}

TEST_F(HandTest, ANewHandCutsTheResultShortWithTheFinalStacks) {
  ShowDownTwoPots(R"({"CharId":0,"winJetton":12345})");
  Game().Wait(4.5);
  // The new hand arrives before the main pot is shown as paid. Alice, who is not in it, still gets
  // her 2,940; P1's 700 from the new list wins over 784; the jackpot page is dropped.
  Send(7, R"("button":1,"playerIdList":[{"charId":1,"totalJetton":700}])");
  Game().Wait(12);
  EXPECT_THAT(SeatTexts(0), ElementsAre("alice", "2,940"));
  EXPECT_THAT(SeatTexts(1), ElementsAre("P1", "700"));
  EXPECT_THAT(Game().Sounds(), Not(Contains("Texas_gold")));
}

TEST_F(HandTest, ARebuildDuringTheResultKeepsNothingOfIt) {
  ShowDownTwoPots();
  Game().Wait(4.5);
  // A new snapshot replaces the table in mid-show. The 12 seconds after it outlast the old show,
  // so a leftover step would turn up in the checks.
  Enter({.status = R"("gameStatus":2,"gamePlayingStatus":4,"curOpChair":-1,"publicCardList":[2,3,4])"});
  Game().Wait(12);
  EXPECT_THAT(BoardCards(), ElementsAre("2_square", "3_square", "4_square"));
  EXPECT_THAT(SeatTexts(1), ElementsAre("P1", "5,000"));
  EXPECT_FALSE(Game().IsVisible("UIGame4Root.mGame4ResultPage"));
}

TEST_F(HandTest, BadValuesAreSkippedAndTheRestIsShown) {
  // Chairs and cards out of range come beside good ones: 999 and 0 show as backs, the third own
  // card and the sixth and seventh of the board are dropped, and chair 0 still gets its 42.
  Enter({.size = 40,
         .others = {1, 2, 77, -4},
         .status = R"("gameStatus":2,"button":99,"curOpChair":50,"curOpRemainSec":9)"});
  Send(7, R"("button":-1,"playerIdList":[{"charId":9,"betType":7},{"charId":0,"totalJetton":42}])");
  Send(1, R"("cardList":[49,999,3])");
  Send(3, R"("iCharId":-1,"remaindSec":1000)");
  Bet(12, 4, 1, 1);
  Bet(1, 99, 1, 1);
  Send(14, R"("iCharId":9)");
  Send(12, R"("potList":[9223372036854775807,1])");
  Send(2, R"("publicCardList":[1,0,3,4,5,6,7])");
  StandUp(31);
  SitDown(30, Member(30));
  Send(5, R"("GameResult":[{"winNoticeType":1}],"AllPlayerCmpRes":[{"CharId":64,"holeCards":[1]}])");
  Game().Wait(3);
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black", "back"));
  EXPECT_THAT(BoardCards(), ElementsAre("1_square", "back", "3_square", "4_square", "5_square"));
  EXPECT_THAT(SeatTexts(0), Contains("42"));
  Game().Wait(6);
  // Bad values alone do not make the client ask for the table again.
  EXPECT_THAT(Game().Sent(51), IsEmpty());
}

}  // namespace
}  // namespace quill
