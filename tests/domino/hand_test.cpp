/*
 * Plays the server of a domino hand and checks what the player sees from the deal through the peek
 * at the fourth domino and the throws to the showdown, and again after a reconnect. Numbered
 * messages go out through Send and throws through Recv without a number, while time moves only by
 * explicit waits, so the waits in a test add up along the timeline of the animations. Reading the
 * sent messages or sounds without using the result clears what was gathered so far. Rebuild tests
 * enter the room with a status record in place of the messages that led to it.
 */
#include "core/text/drop_down.h"
#include "domino/domino_table.h"
#include "support/bounds.h"
#include "tables/common/table_root.h"

namespace quill {
namespace {

using testing::UnorderedElementsAre;

constexpr auto kCover = "FourthPeek.mBigCardGo";
constexpr auto kBanner = "ShowdownBanner.mTablePKGo";

class DominoHandTest : public DominoTableTest {
 protected:
  // The cover's resting place is {0, 5}; a drag is measured from there.
  Vec2 CoverPlace() { return Game().Find(kCover)->AnchoredPosition(); }
  // Counts game messages of any kind, so a test must send nothing else of that command after
  // PlayToFourthDeal.
  std::size_t Throws() { return Game().Sent(ClientProto::CMD_GAME_MESSAGE).size(); }
  /// P1 wins 450 of the 1,150 with four doubles, and alice the rest.
  void Showdown() {
    // Both lists describe the same 1,150: 700 + 450 by winner, and 150 + 1,000 by pile on the
    // table.
    Send(12, R"("potList":[700,450],"potShow":[150,1000])");
    Game().Wait(1.2);
    Send(5, ShowdownRecord());
    Game().Sounds();
  }
  // Returns the members without outer braces, so that a caller can add a sequence number beside
  // them. P1 ends with 441, the 450 won less the fee of 9. The name holds markup on purpose.
  static std::string ShowdownRecord() {
    const std::string p1 =
        R"({"CharId":1,"playerid":"p1","nickName":"<b>P1","cardType":4,"winJetton":450,)"
        R"("feeJetton":9,"totalJetton":441,"cardList":[0,11,22,44],"holeCards":[0,11,22,44]})";
    const std::string me = R"({"CharId":0,"playerid":"1001","nickName":"alice","cardType":1,"winJetton":700,)"
                           R"("totalJetton":5150,"cardList":[12,60,33,56],"holeCards":[12,60,33,56]})";
    return fmt::format(R"("GameResult":[{{"winNoticeType":4,"CmpPlayerList":[{0}],"ShowKeyCard":[44]}},)"
                       R"({{"winNoticeType":6,"CmpPlayerList":[{1}]}}],"AllPlayerCmpRes":[{0},{1}],)"
                       R"("AllJackpotWinRes":[{{"CharId":0,"winJetton":100000}}])",
                       p1, me);
  }
};

// The digits of a code are its two ends, and a pair counts the last digit of their sum. 12 and 33
// give 1+2+3+3 = 9, and 56 alone gives 11, so 1. The points stay hidden until the hand is in
// order.
TEST_F(DominoHandTest, ThreeDominoesTurnUpOneByOneAndSlideIntoOrder) {
  StartHand();
  EXPECT_THAT(Pots(), ElementsAre("000000150", "150"));
  DealThree();
  for (const int faces : {1, 2, 3}) {
    // The first wait is longer because it includes the start of the deal.
    Game().Wait(faces == 1 ? 1.15 : 0.9);
    EXPECT_EQ(std::ranges::count_if(Hand(0), [](const auto& piece) { return piece != "back"; }), faces);
    EXPECT_THAT(Points(0), IsEmpty());
  }
  Game().Wait(0.5);
  EXPECT_THAT(Hand(0), ElementsAre("12", "33", "56"));
  EXPECT_THAT(Points(0), ElementsAre("9", "1"));
  EXPECT_THAT(Hand(1), ElementsAre("back", "back", "back"));
}

// The fourth domino lies second in the server's order, and it changes the second pair from 1 to 7:
// 3+3+5+6 = 17.
TEST_F(DominoHandTest, TheFourthIsSqueezedAndJoinsTheHandWithoutAThrow) {
  PlayToFourthDeal();
  Game().Wait(1.5);
  EXPECT_THAT(Dominoes(Game().Find("@Peek")), ElementsAre("60"));
  EXPECT_EQ(Game().Text("UIGame5Root.mCheckCardTimeText"), "Arrange your dominoes: 8");
  // A short drag springs back. The second round shows that the cover can be taken up again from
  // its resting place.
  for (int drag = 0; drag < 2; ++drag) {
    Game().Press(kCover);
    Game().Move({60, 0}, 0.2);
    EXPECT_GT(CoverPlace().x, 25);
    Game().Release();
    Game().Wait(0.7);
    EXPECT_EQ(CoverPlace(), (Vec2{0, 5}));
  }
  Game().Drag(kCover, {-260, 0}, 0.2);
  // A long drag leaves the cover at a fixed place, not where the finger let go.
  EXPECT_EQ(CoverPlace(), (Vec2{220, 5}));
  Game().Wait(6.5);
  EXPECT_EQ(Throws(), 0u);
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
  EXPECT_THAT(Points(0), ElementsAre("9", "7"));
}

TEST_F(DominoHandTest, ARepeatedFourthDealChangesNothing) {
  PlayToFourthDeal();
  const std::string fourth = R"("isFirstTurn":false,"cardList":[12,60,33,56])";
  Game().Wait(1.5);
  // The first repeat arrives while the peek is open and must not restart it; the later one arrives
  // when the hand is complete and must not open it again.
  Send(1, fourth);
  Game().Wait(1.5);
  EXPECT_THAT(Dominoes(Game().Find("@Peek")), ElementsAre("60"));
  Game().Wait(9);
  EXPECT_FALSE(Game().IsVisible("@Peek"));
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
  Send(1, fourth);
  Game().Wait(1.5);
  EXPECT_FALSE(Game().IsVisible("@Peek"));
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
  EXPECT_THAT(Dominoes(SlotNode(1)), ElementsAre("back", "back", "back", "back"));
}

TEST_F(DominoHandTest, ADoubleTapAsksForOneThrowAndThePushPlaysIt) {
  PlayToFourthDeal();
  Game().Wait(1.2);
  Game().Tap(kCover);
  Game().Wait(2.2);
  // This tap comes 2.2 s after the first, too late to make a pair with it. The next one makes the
  // pair, and the third quick tap must not ask for another throw.
  Game().Tap(kCover);
  EXPECT_EQ(Throws(), 0u);
  Game().Tap(kCover);
  Game().Tap(kCover);
  EXPECT_EQ(Throws(), 1u);

  // The client's request alone plays nothing; the throw is carried out when the server's push
  // arrives. P1's domino turns up as 0, the double blank, which is a real code and not a missing
  // one.
  for (const auto thrown : {R"({"iCharId":0,"card":60})", R"({"iCharId":1,"card":0})"})
    Game().Recv(GameFrame("5", 16, thrown));
  Game().Wait(4);
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
  EXPECT_THAT(Dominoes(SlotNode(1)), ElementsAre("back", "back", "back", "0"));
  // Throws carry no number, so they must leave the table's sequence number as it was.
  EXPECT_EQ(TableRoot::GetInstance()->GetLogicSeq(), mSeq);
}

// Once the large domino itself is in view a single tap is enough, while the cover needs two.
TEST_F(DominoHandTest, OneTapThrowsTheLargeDomino) {
  PlayToFourthDeal();
  Game().Until("FourthPeek.mFourthCard", 6.2);
  Game().Tap("FourthPeek.mFourthCard");
  EXPECT_EQ(Throws(), 1u);
}

// By now the peek is over and 60 is already part of the hand. It leaves the hand for the throw, so
// three remain at first, and it returns to its place in the order afterwards.
TEST_F(DominoHandTest, ALateThrowTakesItsDominoFromWhereItLies) {
  PlayToFourthDeal();
  Game().Wait(9.5);  // the hand is sliding into order
  Game().Recv(GameFrame("5", 16, R"({"iCharId":0,"card":60})"));
  Game().Wait(1);
  EXPECT_THAT(Hand(0), ElementsAre("12", "33", "56"));
  Game().Wait(3);
  EXPECT_THAT(Hand(0), ElementsAre("12", "60", "33", "56"));
}

TEST_F(DominoHandTest, ThePeekLeavesTheOwnDominoesThePotsAndTheCountdownInView) {
  PlayToFourthDeal();
  // Called at several moments, because the drawn bounds of the peek change while its cover is
  // moved.
  const auto check = [&](std::string_view moment) {
    const Rect peek = DrawnBounds(*Game().Find("@Peek"));
    for (const Ref<Game5::DominoPiece>& piece : SlotNode(0)
                                                    ->GetComponentInChildren<SeatView>()
                                                    ->GetNode()
                                                    ->Find("Hand")
                                                    ->GetComponentsInChildren<Game5::DominoPiece>()) {
      // Hidden pieces keep their bounds but cover nothing on the screen.
      if (piece->GetNode()->IsShown()) {
        EXPECT_FALSE(Overlap(peek, WorldBounds(*piece->GetNode()))) << moment;
      }
    }
    EXPECT_FALSE(Overlap(peek, DrawnBounds(*Game().Find("@Pots")))) << moment;
    const Ref<Text> countdown = Game().Get<Text>("UIGame5Root.mCheckCardTimeText");
    EXPECT_TRUE(Game().IsVisible(countdown)) << moment;
    // An empty countdown could not overlap anything, and the check below would then prove nothing.
    EXPECT_FALSE(countdown->GetText().empty()) << moment;
    EXPECT_FALSE(Overlap(peek, InkBounds(*countdown))) << moment;
  };
  Game().Wait(1.5);
  check("squeezing");
  Game().Press(kCover);
  Game().Move({60, 0}, 0.2);
  check("dragging");
  Game().Release();
}

TEST_F(DominoHandTest, ATurnCutsThePeekAndItsLastSecondsSound) {
  PlayToFourthDeal();
  Game().Wait(0.3);
  // The turn arrives 0.3 s into the deal of the fourth, so the domino has to join the hand at
  // once, without its peek.
  Send(3, R"("iCharId":1,"remaindSec":5000)");
  Game().Wait(1.5);
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
  EXPECT_THAT(Points(0), ElementsAre("9", "7"));
  Game().Sounds();
  // The time left is in milliseconds despite the field's name. With the 1.5 s before, 4.5 of the 5
  // s have passed, and the warning must have sounded once.
  Game().Wait(3);
  EXPECT_THAT(Game().Sounds(), ElementsAre("domino_time_out"));
}

TEST_F(DominoHandTest, AShowdownPaysThePilesPotByPot) {
  PlayToFourthDeal();
  // Lets the peek run out, so that the result starts from a hand of four.
  Game().Wait(10);
  Showdown();
  EXPECT_THAT(Pots(), ElementsAre("000001150", "150", "1,000"));
  Game().Wait(3);
  EXPECT_TRUE(Game().IsVisible(kBanner));
  // The banner comes first; the other hands turn up after it.
  EXPECT_THAT(Hand(1), testing::Each("back"));
  Game().Wait(1.5);
  EXPECT_THAT(Hand(1), ElementsAre("0", "11", "22", "44"));
  EXPECT_THAT(Game().Sounds(), ElementsAre("domino_flipping_cards"));

  Game().Wait(4.8);
  // These sounds belong to the same stretch of time, so their order is left open.
  EXPECT_THAT(Game().Sounds(),
              UnorderedElementsAre("domino_big_win", "domino_twin_series", "domino_get_chips"));
  EXPECT_THAT(SeatTexts(1), testing::IsSupersetOf({"Winner", "Four Doubles", "Fee 9", "441"}));
  // The key domino is the one that the result lists in ShowKeyCard.
  EXPECT_THAT(Hand(1), ElementsAre("0", "11", "22", "44 key"));
  // While P1 is paid, the hand that did not win this pot is grey.
  EXPECT_THAT(Hand(0), testing::Each(testing::EndsWith("grey")));
  // P1's 450 is out: the counter goes from 1,150 to 700, and the last pile from 1,000 to 550.
  EXPECT_THAT(Pots(), ElementsAre("000000700", "150", "550"));
  Game().Wait(4);
  EXPECT_THAT(Pots(), ElementsAre("000000000"));
  Game().UntilTrue([&] { return Game().HasPage(UGUITools::S_GAME5_WINJACKPOTPAGE); }, 3);
  EXPECT_THAT(Hand(0), IsEmpty());

  // The names are set apart by isolate marks, and P1's markup is escaped so that it shows as plain
  // letters. P1's four doubles count 0+0+1+1 = 2 and 2+2+4+4 = 12, hence 2/2. Alice's record has
  // no fee, which reads as 0.
  const auto& lines = TableRoot::GetInstance()->GetMoveHistory().Lines();
  EXPECT_THAT(
      Strings(lines.end() - 3, lines.end()),
      ElementsAre("<color=#ffffff>  \u2068alice\u2069 : </color>9/7",
                  "\u2068" + Text::Escape("<b>P1") + "\u2069 wins a side pot of 450 (fee 9) 2/2 Four Doubles",
                  "\u2068alice\u2069 wins 700 (fee 0) 9/7 "));
}

TEST_F(DominoHandTest, AResultThatCameWhileAwayPlaysOnlyWhatIsLeftOfIt) {
  // The whole result takes 15.5 s, and the stacks count for a moment after it.
  for (const auto& [away, left] : {std::pair{8.0, 7.6}, std::pair{30.0, 2.0}}) {
    // 8 s away and 7.6 s here add up to 15.6 s, just past the end of the result. After 30 s away
    // the result is long over, and 2 s are left for the stacks.
    SCOPED_TRACE(away);
    PlayToFourthDeal();
    Game().Wait(10);
    Send(12, R"("potList":[700,450],"potShow":[150,1000])");
    Game().Wait(1.2);
    // The record reaches the link while the game is suspended. It is built by hand here, so it
    // needs its own braces and a new sequence number.
    Game().Suspend(away, [this] {
      Game().GetLink().Inject(
          GameFrame("5", 5, fmt::format(R"({{{},"logicSeq":{}}})", ShowdownRecord(), mSeq += 2)));
    });
    EXPECT_FALSE(Game().IsVisible(kBanner));
    Game().Wait(left);
    EXPECT_THAT(Pots(), ElementsAre("000000000"));
    EXPECT_THAT(Hand(0), IsEmpty());
    EXPECT_THAT(SeatTexts(1), Contains("441"));
    // Closes the jackpot page so that the second round starts from the bare table.
    UGUITools::Pop(UGUITools::S_GAME5_WINJACKPOTPAGE);
  }
}

TEST_F(DominoHandTest, ABannerCutShortStillGivesTheFinalStacks) {
  PlayToFourthDeal();
  Showdown();
  Game().Until(kBanner, 2);
  // A turn for another chair ends the result early. P1's dominoes then stay face down, but the
  // stack must still jump to its final 441.
  Send(3, R"("iCharId":2,"remaindSec":20000)");
  Game().Wait(5);
  EXPECT_FALSE(Game().IsVisible(kBanner));
  EXPECT_THAT(SeatTexts(1), Contains("441"));
  EXPECT_THAT(Hand(1), testing::Each("back"));
}

// The double tap asks for a throw and no push follows, so the domino is in neither a finished
// throw nor the hand. The others fold, and the hand must show all four again when the result
// arrives.
TEST_F(DominoHandTest, AThrowThatWasLostStillLeavesFourDominoesAtTheEnd) {
  PlayToFourthDeal();
  Game().Wait(1.2);
  Game().Tap(kCover);
  Game().Tap(kCover);
  EXPECT_EQ(Throws(), 1u);
  Game().Wait(2);
  Bet(1, 1, 0, 4950);
  Bet(2, 1, 0, 4950);
  const std::string me =
      R"({"CharId":0,"playerid":"1001","directOver":true,"winJetton":150,"totalJetton":5100,)"
      R"("holeCards":[12,60,33,56]})";
  Send(5, fmt::format(R"("GameResult":[{{"CmpPlayerList":[{0}]}}],"AllPlayerCmpRes":[{0}])", me));
  Game().Wait(1);
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
}

TEST_F(DominoHandTest, AFoldWinRevealsNothing) {
  StartHand();
  DealThree();
  Game().Wait(3.5);
  // A bet type of 1 is a fold. With chairs 0 and 2 out, P1 wins the 150 without a showdown.
  Bet(0, 1, 0, 4950);
  Bet(2, 1, 0, 4950);
  const std::string p1 =
      R"({"CharId":1,"playerid":"p1","directOver":true,"winJetton":150,"totalJetton":5100,)"
      R"("holeCards":[0,11,22]})";
  // The record does contain P1's dominoes, but directOver means that they must stay face down.
  Send(5, fmt::format(R"("GameResult":[{{"CmpPlayerList":[{0}]}}],"AllPlayerCmpRes":[{0}])", p1));
  Game().Wait(1.8);
  EXPECT_FALSE(Game().IsVisible(kBanner));
  Game().Until(Label("Winner"), 0.3);
  // The player's own folded hand stays in view in grey, while the folded hand of chair 2 is taken
  // away.
  EXPECT_THAT(Hand(0), ElementsAre("12 grey", "33 grey", "56 grey"));
  EXPECT_THAT(Hand(1), ElementsAre("back", "back", "back"));
  EXPECT_THAT(Hand(2), IsEmpty());
}

TEST_F(DominoHandTest, MorePotsThanPilesAndBadValuesDoNoHarm) {
  StartHand();
  Strings piles{"150"};
  // Each amount is beyond a signed 32-bit number. The sum is 150 + 5 x 3,000,000,000 =
  // 15,000,000,150, more digits than the counter's usual nine.
  for (int round = 1; round <= 5; ++round) {
    piles.push_back("3000000000");
    Send(12, fmt::format(R"("potList":[{0}],"potShow":[{0}])", fmt::join(piles, ",")));
  }
  // From here on the values make no sense: an empty pile list, five dominoes with codes such as 99
  // and -5, a chair beyond the table, a chair that is not in the hand, and chair -1. None of them
  // may change the pots.
  Send(12, R"("potList":[1],"potShow":[])");
  Send(1, R"("isFirstTurn":true,"cardList":[99,-5,12,13,14])");
  Game().Recv(GameFrame("5", 16, R"({"iCharId":9,"card":1})"));
  Game().Recv(GameFrame("5", 16, R"({"iCharId":4,"card":1})"));
  Bet(-1, 5, 100, 100);
  Game().Wait(12);
  // There is room for four piles, so the last one takes the rest: 3 x 3,000,000,000.
  EXPECT_THAT(Pots(), ElementsAre("15000000150", "150", "3,000,000,000", "3,000,000,000", "9,000,000,000"));
}

// Enters a room whose status record describes a hand in progress, with no messages to play it up
// to that point.
class DominoRebuildTest : public DominoTableTest {
 protected:
  /// P1 has bet 300 and thrown a double blank.
  void Rebuild(std::string_view members, int ownThrow = -1) {
    // A higher number marks the room as newer than the table in view, so the client has to build
    // it anew. An own throw of -1 means none, as 0 is the double blank.
    mSeq += 2;
    Enter(
        {.size = 5,
         .status = fmt::format(
             R"("gameStatus":2,"button":0,"potShow":[12000,0,500],"chairStatusList":[)"
             R"({{"charId":0,"isPlaying":true,"totalJetton":900,"holeCards":[12,33,56,60],"throughCardShow":{}}},)"
             R"({{"charId":1,"isPlaying":true,"totalJetton":800,"betType":5,"iTurnJetton":300,)"
             R"("throughCardShow":0}}],{})",
             ownThrow, members),
         .isReconnect = true});
  }
};

TEST_F(DominoRebuildTest, RestoresDominoesPilesBetsAndTimer) {
  StartHand();
  Send(12, R"("potList":[999],"potShow":[150,849])");
  Rebuild(R"("gamePlayingStatus":9,"curOpChair":1,"curOpRemainSec":5000,"curOpAllSce":20000)");
  Game().Wait(1);
  // The old 999 is gone, and the counter is the sum of the new piles, 12,000 + 500. The pile of 0
  // is not drawn.
  EXPECT_THAT(Pots(), ElementsAre("000012500", "12,000", "500"));
  EXPECT_THAT(Hand(0), ElementsAre("12", "33", "56", "60"));
  EXPECT_THAT(Points(0), ElementsAre("9", "7"));
  EXPECT_THAT(Hand(1), ElementsAre("back", "back", "back", "0"));
  EXPECT_THAT(SeatTexts(1), Contains("300"));
  // The image fills as time runs out: 5 of 20 s were left and one more has passed, so 16 / 20 =
  // 0.8.
  EXPECT_NEAR(Game().Get<Image>("UIGame5PlayerTimeCutdown.mCutTimeImage2")->FillAmount(), 0.8, 0.02);
}

// The first three codes lie in the hand, and the last one, 60, is held back for the peek.
TEST_F(DominoRebuildTest, DuringTheFourthDealThePeekShowsTheFourthCode) {
  Rebuild(R"("gamePlayingStatus":4,"leftSendCardTime":300,"curOpChair":-1)");
  Game().Wait(1.5);
  EXPECT_THAT(Dominoes(Game().Find("@Peek")), ElementsAre("60"));
  EXPECT_THAT(Hand(0), ElementsAre("12", "33", "56"));
}

// The same moment of the deal as in the test above, but an own throw of 33 shows that the player
// has already seen all four.
TEST_F(DominoRebuildTest, ADominoThatWasThrownIsNotPeekedAtAgain) {
  Rebuild(R"("gamePlayingStatus":4,"leftSendCardTime":300,"curOpChair":-1)", 33);
  Game().Wait(1.5);
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "33", "56", "60"));
  EXPECT_THAT(Hand(1), ElementsAre("back", "back", "back", "0"));
}

TEST_F(DominoRebuildTest, AReconnectToAnUnchangedHandShowsTheThrowsItMissed) {
  // The throws have no number, so a room at the same number has only them to tell.
  const auto reconnect = [this](int ownThrow) {
    // The sequence number is not raised here, unlike in Rebuild, so the client keeps its table and
    // has to take the missed throws from throughCardShow.
    Enter({.size = 5,
           .status = fmt::format(
               R"("gameStatus":2,"button":0,"gamePlayingStatus":4,"curOpChair":-1,"potShow":[150],)"
               R"("chairStatusList":[{{"charId":0,"isPlaying":true,"holeCards":[12,60,33,56],)"
               R"("throughCardShow":{}}},{{"charId":1,"isPlaying":true,"throughCardShow":0}},)"
               R"({{"charId":2,"isPlaying":true,"throughCardShow":-1}}])",
               ownThrow),
           .isReconnect = true});
  };
  PlayToFourthDeal();
  Game().Wait(2);
  reconnect(-1);
  EXPECT_THAT(Hand(1), ElementsAre("back", "back", "back", "0"));
  EXPECT_THAT(Hand(2), ElementsAre("back", "back", "back", "back"));
  // P1's throw does not end the player's own peek; the next reconnect brings the player's own
  // throw, and that does.
  EXPECT_TRUE(Game().IsVisible("@Peek"));

  reconnect(60);
  EXPECT_FALSE(Game().IsVisible("@Peek"));
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
  // Long enough for a second run of the throw or the peek to show up.
  Game().Wait(4);
  EXPECT_THAT(Dominoes(SlotNode(0)), ElementsAre("12", "60", "33", "56"));
  EXPECT_THAT(Hand(1), ElementsAre("back", "back", "back", "0"));
  // Learning of a throw from the status must not make the client ask for one.
  EXPECT_EQ(Game().Sent(ClientProto::CMD_GAME_MESSAGE).size(), 0u);
}

TEST_F(DominoRebuildTest, ASeatThatFoldedAfterItsThrowShowsNoDominoes) {
  // Rebuild gives chair 1 a bet type of 5, so this test writes its own status with a fold. The
  // fold outweighs the domino that the seat has thrown.
  Enter({.size = 5,
         .status = R"("gameStatus":2,"button":0,"gamePlayingStatus":9,"curOpChair":-1,"chairStatusList":[)"
                   R"({"charId":0,"isPlaying":true,"holeCards":[12,60,33,56],"throughCardShow":-1},)"
                   R"({"charId":1,"isPlaying":true,"betType":1,"throughCardShow":0}])",
         .isReconnect = true});
  Game().Wait(1);
  EXPECT_THAT(Hand(1), IsEmpty());
}

TEST_F(DominoRebuildTest, NeverStartsASecondShuffle) {
  StartHand();
  Rebuild(R"("gamePlayingStatus":1,"curOpChair":-1)");
  Rebuild(R"("gamePlayingStatus":1,"curOpChair":-1)");
  Game().Wait(6);
  // The sounds were not cleared before, so the four cover the start of the hand and both rebuilds;
  // another shuffle would add to them.
  EXPECT_EQ(std::ranges::count(Game().Sounds(), "domino_shuffle_card"), 4);
}

TEST_F(DominoTableTest, EveryTableSizeDealsThePlayerAWholeHand) {
  // The player's own slot depends on the size of the table: 2 at a table for one, 1 at a table for
  // three and 0 at the others here.
  for (const auto& [size, ownSlot] : {std::pair{1, 2}, {2, 0}, {3, 1}, {4, 0}, {6, 0}, {7, 0}}) {
    ScriptedRoom room{.size = size, .others = {}};
    Strings players{R"({"charId":0,"totalJetton":5000})"};
    for (int chair = 1; chair < size; ++chair) {
      room.others.push_back(chair);
      players.push_back(fmt::format(R"({{"charId":{},"totalJetton":5000}})", chair));
    }
    Enter(room);
    Send(7, fmt::format(R"("button":0,"playerIdList":[{}])", fmt::join(players, ",")));
    DealThree();
    Game().Wait(6.5);
    Send(1, R"("isFirstTurn":false,"cardList":[12,60,33,56])");
    Game().Wait(10);
    EXPECT_THAT(Hand(ownSlot), ElementsAre("12", "60", "33", "56")) << size;
    EXPECT_THAT(Points(ownSlot), ElementsAre("9", "7")) << size;
    // Seven seats take 4 x 7 = 28 dominoes, the whole double-six set, so none may be missing or
    // drawn twice.
    EXPECT_THAT(Dominoes(Game().Find("@PlayerRoot")), testing::SizeIs(4 * size));
  }
}

TEST_F(DominoTableTest, ARefusedSeatLeavesTheRingStill) {
  // Chair -1 makes the player an onlooker, who can ask for a seat.
  const ScriptedRoom room{.size = 7, .myChair = -1};
  Enter(room);
  const Vec2 home = SlotNode(0)->WorldPosition();
  Game().Tap(SlotNode(4)->FindDescendant("Sitdown"));
  Game().TapWhenReady("UITakeCoinPage.mBuyBtn");
  Game().Recv(R"({"cmd":29,"body":{"result":false}})");
  Enter(room);
  // The refusal and the second entry must not turn the ring towards the chair that was asked for.
  EXPECT_EQ(SlotNode(0)->WorldPosition(), home);
}

TEST_F(DominoTableTest, TheTurnTipStandsClearOfTheRoomLineTheDominoesThePotsAndTheSeatsInEveryLanguage) {
  const std::string toast = "UITipsPage.mContentImage";
  for (const int size : {5, 7}) {
    ScriptedRoom room{.size = size, .others = {}};
    Strings players;
    for (int chair = 0; chair < size; ++chair) {
      // Chair 0 is the player's own and does not belong among the others.
      if (chair > 0) room.others.push_back(chair);
      players.push_back(
          fmt::format(R"({{"charId":{},"betType":7,"iTurnJetton":50,"totalJetton":4950}})", chair));
    }
    Enter(room);
    Send(7, fmt::format(R"("gameUniqueId":1234567,"button":0,"playerIdList":[{}])", fmt::join(players, ",")));
    DealThree();
    Game().Wait(6.5);
    // Three piles, the widest counter, and a bet on the table beside them.
    Send(12, R"("potList":[1250000,4500,300],"potShow":[1250000,4500,300])");
    Game().Wait(1.2);
    // Chair 0 places no bet here because it is the one whose turn comes next.
    for (int chair = 1; chair < size; ++chair) Bet(chair, TexaspokerProto::enTPBetState_CALL, 12500, 37500);
    Game().Wait(1.2);
    for (int language = 0; language < 3; ++language) {
      // The language changes at the open table, so the same seats and piles are measured with each
      // wording.
      UIDropDown::ChooseLanguage(language);
      // A call, and the all-in, whose tip is the longest.
      for (const char* turn : {R"("iCharId":0,"remaindSec":15000,"callValue":12500,"iMyJetton":50000)",
                               R"("iCharId":0,"remaindSec":15000,"iAllInVal":1250000,"iMyJetton":1250000)"}) {
        Send(3, turn);
        Game().Until(toast, 0.5);
        // Gives the tip time to reach its resting place before it is measured.
        Game().Wait(0.5);
        const Rect tip = DrawnBounds(*Game().Find(toast));
        const Rect roomLine = DrawnBounds(*Game().Find("@RoomLine"));
        const std::string where = fmt::format("{} seats, language {}", size, language);
        EXPECT_FALSE(Overlap(tip, roomLine)) << where;
        // Neither the tip nor the room line hides the dealer or anything on the table.
        for (const auto& [name, shown] : {std::pair{"tip", tip}, {"room line", roomLine}}) {
          EXPECT_FALSE(Overlap(shown, DealerBounds(*Game().Find("@Dealer")))) << where << " " << name;
          for (const char* part : {"@Pots", "@BetMarker", "@Hand", "@Plate"}) {
            for (const Ref<Node>& node : Game().FindAll(part)) {
              // Markers and plates of unused places exist but are hidden, and they may lie
              // anywhere.
              if (node->IsShown()) {
                EXPECT_FALSE(Overlap(shown, DrawnBounds(*node))) << where << " " << name << " " << part;
              }
            }
          }
        }
        // Without this, the next turn could find the old tip still in view and measure that one.
        Game().UntilGone(toast, 3);
      }
    }
  }
}

}  // namespace
}  // namespace quill
