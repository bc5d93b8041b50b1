/*
 * Signs alice in, seats her at a table of the practice server and plays hands through the buttons
 * on the screen. The inspector reads the server's own state, which the tests compare with the
 * texts, cards and timer in view. It also rigs the stacks, the cards and the bots' play. A deal is
 * rigged before the wait for the Starting phase, because it is meant for the hand to come.
 */
#include <gmock/gmock.h>

#include "core/money.h"
#include "engine/graphic.h"
#include "server/practice_inspector.h"
#include "support/driver_test.h"
#include "support/enter_room.h"
#include "support/frames.h"
#include "support/sign_in.h"
#include "tables/common/card_config.h"

namespace quill {
namespace {

using Phase = TableView::Phase;
using testing::Contains;

constexpr double kLongWait = 240;
// These are room numbers for SitDown, not numbers of seats.
constexpr int kNineSeats = 1;
constexpr int kTwoSeats = 2;

/// Plays against the practice server, and compares the screen with what that knows.
class PracticePlayTest : public DriverTest {
 protected:
  PracticeInspector Inspector() { return PracticeInspector(Game().GetServer()); }
  // Returns a new snapshot by value. A waiting condition therefore has to call this again each
  // time it is checked, while a stored copy keeps the state of its moment.
  TableView Table() { return Inspector().TableOf("alice").value(); }

  // Spectators do not see the chat button, so its appearance shows that the seat was taken.
  void SitDown(int room) {
    SignIn(Start());
    EnterRoom(Game(), "4", room);
    Game().TapWhenReady("UIGame4Player.mSitdownButton");
    Game().TapWhenReady("UITakeCoinPage.mBuyBtn");
    Game().Until("UIGame4Root.mChatButton");
  }
  void UntilPhase(Phase phase) {
    Game().UntilTrue([&] { return Table().phase == phase; }, kLongWait);
  }
  /// False when the hand ends first.
  bool UntilOwnTurn() {
    // The hand can end without another turn for the player. Waiting for the turn alone would then
    // run on into a later hand or the time limit.
    Game().UntilTrue([&] { return Table().IsOwnTurn() || Table().phase == Phase::Result; }, kLongWait);
    return Table().IsOwnTurn();
  }
  // Check is preferred to Call, and All In is taken when neither is in view. The first wait gives
  // the buttons time to appear; the one after the tap lets the turn pass, so that the loop does
  // not answer the same turn twice.
  void CallDown() {
    while (UntilOwnTurn()) {
      Game().Wait(0.7);
      for (const auto button : {"@CheckButton", "@CallButton", "@AllInButton"}) {
        if (!Game().IsVisible(button)) continue;
        Game().Tap(button);
        break;
      }
      Game().Wait(0.4);
    }
  }
  Strings TextsOf(const std::string& name) {
    // The slot of a player depends on the chairs, so the seat is found from the name label by
    // climbing to the node that holds it.
    Ref<Node> seat = Game().Find(Label(name));
    while (!seat->Name().starts_with("PlayerInfo")) seat = seat->Parent();
    return Game().Texts(seat);
  }
  void ExpectTheServersStacks() {
    for (const TableView::Seat& seat : Table().seats) {
      EXPECT_THAT(TextsOf(seat.name), Contains(MoneyConvert::GetThousandsSeparator(seat.stack)));
    }
  }
};

class WholeHandsTest : public PracticePlayTest, public testing::WithParamInterface<int> {};

TEST_P(WholeHandsTest, EndAtTheServersStacksWithoutARevert) {
  SitDown(GetParam());
  for (int hand = 0; hand < 3; ++hand) {
    // The stack is set again for each hand, so losses cannot leave the player short of chips for
    // the next one.
    Inspector().Rig("alice", {.stacks = {{Table().ownChair, 20'000}}, .bots = RiggedDeal::Bots::Call});
    UntilPhase(Phase::Starting);
    CallDown();
    Game().Until("UIGame4Root.mGame4ResultPage");
    EXPECT_THAT(Game().CutOffTexts(), testing::IsEmpty());
    Game().UntilGone("UIGame4Root.mGame4ResultPage", kLongWait);
    // Once the next hand has begun, its bets change the stacks, so they are compared only while
    // the server still shows the result.
    if (Table().phase == Phase::Result) ExpectTheServersStacks();
  }
  // Command 51 asks for the table again. None may be sent, so the numbered messages must have
  // stayed in step through all three hands.
  EXPECT_THAT(Game().Sent(51), testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(Rooms, WholeHandsTest, testing::Values(kNineSeats, kTwoSeats));

TEST_F(PracticePlayTest, CuttingTheLinkOnTheOwnTurnRestoresTheHand) {
  SitDown(kNineSeats);
  Inspector().Rig("alice", {.bots = RiggedDeal::Bots::Call});
  UntilPhase(Phase::Starting);
  // A board card ends the wait too, so the assertion below fails if the betting before the flop
  // went by without a turn for the player.
  Game().UntilTrue([&] { return !Table().board.empty() || Table().IsOwnTurn(); }, kLongWait);
  ASSERT_TRUE(Table().IsOwnTurn());
  const TableView before = Table();

  Game().Wait(2);
  Game().Drop();
  // The table that comes back has to be built anew: this one has lost its place in the sequence.
  Game().GetLink().Inject(GameFrame("4", 12, R"({"potList":[1],"logicSeq":0})"));
  Game().Until(Label("You are back at the table."));
  Game().Wait(0.6);

  // The ring fills as the time runs out. One that started again would be near 0, and one that had
  // expired near 1.
  const float fill = Game().Get<Image>("UIGame4PlayerTimeCutdown.mCutTimeImage2")->FillAmount();
  EXPECT_GT(fill, 0.1);
  EXPECT_LT(fill, 0.9);
  // Bets and own cards are checked against the snapshot from before the cut, the stacks further
  // down against the server as it is now.
  for (const TableView::Seat& seat : before.seats) {
    if (seat.bet > 0) {
      EXPECT_THAT(TextsOf(seat.name), Contains(MoneyConvert::GetThousandsSeparator(seat.bet)));
    }
    if (seat.chair != before.ownChair) continue;
    for (std::size_t i = 0; i < seat.cards.size(); ++i) {
      const Ref<Image> card = Game().Get<Image>(fmt::format("UIGame4PlayerPoker.mOpenPokerArray[{}]", i));
      EXPECT_EQ(card->GetSprite(), UIGame4Config::GetPokerSprite(seat.cards[i]));
    }
  }
  ExpectTheServersStacks();
  Game().Tap("@FoldButton");
  Game().UntilTrue([&] { return !Table().IsOwnTurn(); }, 1);
}

TEST_F(PracticePlayTest, AnAllInOfUnequalStacksPaysEveryPot) {
  SitDown(kNineSeats);
  // The board has no pair, so {1, 17} makes a pair of aces and {13, 29} a pair of kings.
  RiggedDeal deal{.board = {2, 20, 39, 57, 11}, .bots = RiggedDeal::Bots::Call};
  // The shortest stack has the best hand, and the next shortest the next best.
  std::vector<std::vector<int>> hands = {{1, 17}, {13, 29}};
  std::int64_t stack = 0;
  // The first bot gets 1,000 and the aces, the second 2,000 and the kings, and the other seats
  // 5,000. With everybody all in, the bets split at 1,000 and 2,000, which gives the three pots
  // awaited below.
  for (const TableView::Seat& seat : Table().seats) {
    const bool isShort = seat.isBot && !hands.empty();
    deal.stacks[seat.chair] = isShort ? stack += 1000 : 5000;
    if (!isShort) continue;
    deal.hands[seat.chair] = hands.front();
    hands.erase(hands.begin());
  }
  Inspector().Rig("alice", deal);
  UntilPhase(Phase::Starting);
  ASSERT_TRUE(UntilOwnTurn());
  Game().TapWhenReady("@RaiseButton");
  Game().TapWhenReady("UIGame4ConfirmPage.mAllInButton");
  Game().TapWhenReady("UIGame4ConfirmPage.mConfirmButton");
  UntilPhase(Phase::Result);

  // The pots are paid one after another. The chips of one must appear and go again before the next
  // is looked for, or the same animation would be counted twice.
  for (int pot = 0; pot < 3; ++pot) {
    Game().Until("UIGame4GetChipsAnimation.mRootImage", 4.1);
    EXPECT_TRUE(Game().IsVisible("@SelectPoker"));
    Game().UntilGone("UIGame4GetChipsAnimation.mRootImage", 1.6);
    Game().Frames(3);
    EXPECT_TRUE(Mentions(Game().Texts(), "Fee "));
  }
  Game().UntilGone("UIGame4Root.mGame4ResultPage", 4);
  ExpectTheServersStacks();
}

}  // namespace
}  // namespace quill
