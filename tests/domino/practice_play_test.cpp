/*
 * Plays hands through the client's own buttons and holds the texts on its screen against the table
 * as the practice server sees it. Each test runs once per room and starts by taking a seat, since
 * the server's view is looked up through the seated player. From there a hand is begun under
 * rigged conditions and played on until some state of the server or screen is reached, with the
 * checks made at that point. The link can be cut in between, after which the same checks must hold
 * for the rebuilt table.
 */
#include "core/money.h"
#include "domino/domino_table.h"
#include "server/practice_inspector.h"
#include "support/enter_room.h"
#include "tables/domino/domino_judge.h"

namespace quill {
namespace {

using Phase = TableView::Phase;

constexpr double kLongWait = 240;
// These choose the room to enter and are not seat counts; Size() turns them into 7 and 5.
constexpr int kSevenSeats = 1;
constexpr int kFiveSeats = 2;

/// Plays in a room of the practice server, and compares the screen with what that knows.
class DominoPracticeTest : public DriverTest, public testing::WithParamInterface<int> {
 protected:
  PracticeInspector Inspector() { return PracticeInspector(Game().GetServer()); }
  // Looked up afresh on each call, so a condition that calls it sees the table move on. It throws
  // while alice has no table.
  TableView Table() { return Inspector().TableOf("alice").value(); }
  int Size() const { return GetParam() == kSevenSeats ? 7 : 5; }
  // Turns the server's chair into a slot on the screen, where the player's own chair is slot 0.
  // Adding Size() keeps the remainder from going negative: with own chair 4 of 7, chair 1 gives (1
  // - 4 + 7) % 7 = 4.
  Ref<Node> SeatOf(int chair) { return DominoSlot(Game(), (chair - Table().ownChair + Size()) % Size()); }

  /// On chair 0, across the table.
  void AskForASeat() {
    SignIn(Start());
    EnterRoom(Game(), "5", GetParam());
    Game().TapWhenReady(DominoSlot(Game(), GetParam() == kSevenSeats ? 4 : 3)->FindDescendant("Sitdown"));
    Game().TapWhenReady("UITakeCoinPage.mBuyBtn");
    Game().Until("UIGame5Root.mChatButton");
  }
  void BeginHand() {
    // The rigging comes before the hand number is noted, so the hand waited for is one that starts
    // after it.
    Inspector().Rig("alice", {.stacks = {{0, 20'000}}, .bots = RiggedDeal::Bots::Call});
    const int last = Table().handNumber;
    Game().UntilTrue([&] { return Table().handNumber != last; }, kLongWait);
  }
  /// Checks or calls whenever it is the player's turn.
  void PlayUntil(const std::function<bool()>& isDone) {
    while (!isDone()) {
      // The goal may be reached while others play, so the wait ends on either condition, and the
      // goal is tested again before a button is tapped.
      Game().UntilTrue([&] { return Table().IsOwnTurn() || isDone(); }, kLongWait);
      if (isDone()) return;
      Game().Wait(0.7);
      Game().Tap(Game().IsVisible("@CheckButton") ? "@CheckButton" : "@CallButton");
      // The turn is read from the server, so the tap gets time to arrive there; otherwise the loop
      // could act twice in one turn.
      Game().Wait(0.4);
    }
  }
  void ExpectTheServersChips() {
    const TableView table = Table();
    for (const TableView::Seat& seat : table.seats)
      EXPECT_THAT(Game().Texts(SeatOf(seat.chair)),
                  Contains(MoneyConvert::GetThousandsSeparator(seat.stack)));
  }
  void ExpectThePilesToMakeTheCounter() {
    // The first label is the counter, padded to nine digits, and the rest are the piles. Piles of
    // 1,200 and 300 must go with 000001500, and also match the sum of the server's pots.
    const Strings labels = Game().Texts("@Pots");
    std::int64_t piles = 0;
    for (std::size_t i = 1; i < labels.size(); ++i) piles += ParseInt64(Replace(labels[i], ",", "")).value();
    EXPECT_EQ(ZeroPad(piles, 9), labels.at(0));
    EXPECT_EQ(piles, SumChips(Table().pots));
  }
  void ExpectMyDominoes() {
    // AskForASeat() puts alice on chair 0, which makes the front seat hers.
    const std::vector<int> cards = Table().seats.front().cards;
    Strings codes;
    for (const int code : cards) codes.push_back(std::to_string(code));
    EXPECT_EQ(Dominoes(SeatOf(0)), codes);
    const Strings points = Game().Texts(SeatOf(0)->Find("PokerRoot/PokerGame/Hand"));
    EXPECT_EQ(fmt::format("{}", fmt::join(points, "/")), Game5::PairPointsText(cards));
  }
  /// The table that comes back has to be built anew: this one has lost its place in the sequence.
  void CutTheLink() {
    Game().Drop();
    // Should this pot of 1 outlive the reconnect, the pile checks made afterwards would disagree
    // with the server.
    Game().GetLink().Inject(GameFrame("5", 12, R"({"potList":[1],"logicSeq":0})"));
    Game().Until(Label("You are back at the table."));
    Game().Wait(0.6);
  }
};

TEST_P(DominoPracticeTest, TheSeatsGoRoundAndWholeHandsEndAtTheServersChips) {
  AskForASeat();
  // Right after sitting down the seat is still in the upper half; half a second later it has moved
  // to the player's place at the bottom. This has to be read before the wait.
  EXPECT_GT(SeatOf(0)->WorldPosition().y, 0);
  Game().Wait(0.5);
  EXPECT_LT(SeatOf(0)->WorldPosition().y, -100);
  EXPECT_THAT(Game().Texts(SeatOf(0)), Contains("alice"));

  for (int hand = 0; hand < 3; ++hand) {
    BeginHand();
    // PlayUntil() only checks or calls, so one hand goes through the bet button and its confirm
    // page first.
    if (hand == 1) {
      Game().UntilTrue([&] { return Table().IsOwnTurn(); }, kLongWait);
      Game().Wait(0.7);
      Game().Tap("@BetButton");
      Game().TapWhenReady("UIGame5ConfirmPage.mConfirmButton");
      Game().Wait(1);
    }
    PlayUntil([&] { return Table().phase == Phase::Result; });
    Game().Wait(0.2);
    ExpectMyDominoes();
    Game().Until(Label("Winner"));
    EXPECT_THAT(Game().CutOffTexts(), IsEmpty());
    Game().Wait(1.5);
    if (Table().pots.size() == 1) ExpectTheServersChips();
  }
  EXPECT_THAT(Game().Sent(51), IsEmpty());

  Game().Tap("@HistoryButton");
  Game().Until("UIGame5HistoryPage.mRightRoot");
  EXPECT_THAT(Game().Texts("UIGame5HistoryPage.mRightRoot"), testing::IsSupersetOf({"alice", "Winner"}));
  EXPECT_THAT(Dominoes(Game().Find("@0")), testing::SizeIs(4));
  // Entries count back from the newest, so entry 2 is the first of the three hands: if the last
  // was 12, it reads Hand #10.
  Game().TapWhenReady("@2");
  EXPECT_THAT(Game().Texts("UIGame5HistoryPage.mRightRoot"),
              Contains(fmt::format("Hand #{}", Table().handNumber - 2)));
}

TEST_P(DominoPracticeTest, CuttingTheLinkInEveryPhaseRestoresTheHand) {
  AskForASeat();
  BeginHand();
  CutTheLink();
  for (const std::size_t dominoes : {3, 4}) {
    PlayUntil([&] { return Table().seats.front().cards.size() == dominoes; });
    // The first cut comes as soon as the server has dealt, whatever the screen is showing by then;
    // the second comes on the player's own turn, with the same checks before and after it.
    CutTheLink();
    Game().UntilTrue([&] { return Table().IsOwnTurn(); }, kLongWait);
    Game().Wait(0.6);
    ExpectMyDominoes();
    ExpectThePilesToMakeTheCounter();
    CutTheLink();
    ExpectMyDominoes();
    ExpectThePilesToMakeTheCounter();
    ExpectTheServersChips();
    EXPECT_THAT(Dominoes(SeatOf(Table().seats.back().chair)), testing::SizeIs(dominoes));
    // The turn outlives the cut, so its countdown must come back with time left on it.
    EXPECT_GT(Game().Get<Image>("UIGame5PlayerTimeCutdown.mCutTimeImage2")->FillAmount(), 0.05);
  }
  PlayUntil([&] { return Game().IsVisible("ShowdownBanner.mTablePKGo"); });
  CutTheLink();
  EXPECT_FALSE(Game().IsVisible("ShowdownBanner.mTablePKGo"));
  // Matching exactly one label also proves that no pile is left beside the zero counter.
  EXPECT_THAT(Game().Texts("@Pots"), ElementsAre("000000000"));
  ExpectTheServersChips();
}

TEST_P(DominoPracticeTest, AnotherClientSeesTheThrownDomino) {
  AskForASeat();
  Driver watcher(Game(), {});
  SignIn(watcher, "bob");
  EnterRoom(watcher, "5", GetParam());
  BeginHand();
  PlayUntil([&] { return Game().IsVisible("FourthPeek.mCard"); });
  const Strings fourth = Dominoes(Game().Find("FourthPeek.mCard"));
  Game().Tap("FourthPeek.mBigCardGo");
  Game().Tap("FourthPeek.mBigCardGo");
  watcher.Until("FourthThrow.mSurpriseCardImg", 1);
  watcher.UntilGone("FourthThrow.mSurpriseCardImg", 4);
  // The watcher takes no seat, so chair 0 stays in the slot where alice found it. Only the thrown
  // domino may show its face there.
  EXPECT_THAT(Dominoes(DominoSlot(watcher, GetParam() == kSevenSeats ? 4 : 3)),
              ElementsAre("back", "back", "back", fourth.at(0)));
}

INSTANTIATE_TEST_SUITE_P(Rooms, DominoPracticeTest, testing::Values(kSevenSeats, kFiveSeats));

}  // namespace
}  // namespace quill
