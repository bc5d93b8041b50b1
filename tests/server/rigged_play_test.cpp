// Single hands and machine games with a stacked deck, as one player is told them.

#include "card_codes.h"
#include "house_fixture.h"
#include "net/protocol/domino_proto.h"
#include "net/protocol/poker7_proto.h"

namespace quill {
namespace {

using namespace TexaspokerProto;
namespace Seven = Poker7Proto;
using testing::ElementsAre;
using testing::IsEmpty;
using Bots = RiggedDeal::Bots;

class RiggedPlayTest : public HouseTest {
 protected:
  static constexpr std::int64_t kFirstBalance = 5'000'000;

  /// Ann sits on chair 0 before the table's first hand.
  void SitForDeal(std::string game, int room, RiggedDeal deal) {
    // No time passes between sitting down and rigging, so the deal is in place before WaitUntil
    // lets the clock run.
    mAnn.Enter(std::move(game), room);
    mAnn.Sit(0, 10'000);
    mInspector.Rig("ann", std::move(deal));
  }

  void WaitUntil(const std::function<bool()>& isDone) {
    constexpr auto kStep = 50ms;
    // Listen runs before each test of the condition, so isDone sees the newest frames, and a
    // condition that already holds costs no time. The limit is 6000 steps of 50 ms.
    for (auto left = 300'000ms; Listen(), !isDone(); left -= kStep) {
      if (left <= 0ms) throw std::runtime_error("waited in vain");
      Pass(kStep);
      // Only time passed here is counted. A test that calls Pass itself leaves mClock behind, so
      // Course measures hands driven by the Wait methods.
      mClock += kStep;
    }
  }
  void WaitForTurn() {
    WaitUntil([this] { return Table(mAnn).IsOwnTurn(); });
  }
  /// Until the next such message; Ann answers her turns with `betType` if there is one.
  void WaitForSub(int sub, int betType = 0) {
    // The count is taken when the lambda is made, and All reads waiting frames first. A message
    // that has already arrived therefore does not end the wait; only one sent later does.
    WaitUntil([&, before = All(11, sub).size()] {
      // A betType of 0 means that Ann stays silent, so a move with the value 0 cannot be asked for
      // here.
      if (betType != 0 && Table(mAnn).IsOwnTurn()) mAnn.Bet(betType);
      return All(11, sub).size() > before;
    });
  }

  /// All that Ann has been sent of one kind.
  std::vector<Heard> All(int cmd, int sub = 0) {
    Listen();
    std::vector<Heard> frames;
    for (const auto& [frame, time] : mLog) {
      if (frame.cmd == cmd && frame.sub == sub) frames.push_back(frame);
    }
    return frames;
  }
  template <class Record>
  Record Last(int cmd, int sub = 0) {
    const std::vector<Heard> frames = All(cmd, sub);
    // With no such frame, size() - 1 wraps round to a huge index and at() throws instead of
    // reading past the end.
    return frames.at(frames.size() - 1).As<Record>();
  }
  template <class Settings>
  auto StatusAfterReconnect() {
    // Frames from before the reconnect are logged first. Entering the room has already left a 31
    // in the log, which is why the last one is read.
    Listen();
    mAnn.Resume();
    return FromJson<Settings>(Last<ClientProto::SC_CMD_ROOM_ENTER>(31).body.roomInfo.fixRoomPrivate)
        .value()
        .gameStatus;
  }

  /// A table's messages but the turns: each sub-command, and the milliseconds since the message before.
  std::vector<std::pair<int, int>> Course() const {
    std::vector<std::pair<int, int>> steps;
    std::chrono::milliseconds before{};
    for (const auto& [frame, time] : mLog) {
      if (frame.cmd != 11) continue;
      // The exchange runs for turns and bets too, though they are left out below. A gap therefore
      // counts from the last table message of any kind: a pile sent together with the closing bet
      // has a gap of 0.
      const int gap = static_cast<int>((time - std::exchange(before, time)).count());
      if (frame.sub != SUBS_NOTICE_BET && frame.sub != SUBS_SEND_BET) steps.emplace_back(frame.sub, gap);
    }
    return steps;
  }
  // Only the least gap is checked; a longer pause passes.
  static auto Step(int sub, int leastGap) { return testing::Pair(sub, testing::Ge(leastGap)); }

  Guest& mAnn = Join("ann");

 private:
  void Listen() {
    // Frames are stamped when they are read, which makes the times exact to one 50 ms step.
    for (Heard& frame : mAnn.Take()) mLog.emplace_back(std::move(frame), mClock);
  }

  std::chrono::milliseconds mClock{};
  std::vector<std::pair<Heard, std::chrono::milliseconds>> mLog;
};

TEST_F(RiggedPlayTest, AHoldemHandLeavesTimeForEachAnimation) {
  SitForDeal("4", 2, {.bots = Bots::Call});
  WaitForSub(5, enTPBetState_CALL);
  // The 7 that opened this hand is already in the log, so this waits for the next hand and brings
  // the pause after the result into Course.
  WaitForSub(7);
  EXPECT_THAT(Course(),
              ElementsAre(Step(7, 1000), Step(1, 2000), Step(12, 0), Step(2, 600), Step(12, 0), Step(2, 600),
                          Step(12, 0), Step(2, 600), Step(12, 0), Step(5, 600), Step(7, 8000)));
}

TEST_F(RiggedPlayTest, AFoldWinTakesNoFeeOnTheUncalledBet) {
  SitForDeal("4", 2, {.button = 0, .bots = Bots::Fold});
  WaitForTurn();
  mAnn.Bet(enTPBetState_RAISE, 950);
  WaitForSub(5);
  const PotCmpRes pot = Last<SC_SUBS_COMP_CARDS_RES>(11, 5).GameResult.at(0);
  EXPECT_EQ(pot.winNoticeType, 0);
  EXPECT_TRUE(pot.CmpPlayerList.at(0).directOver);
  // Ann gains the 100 that the other side had put in, less a fee of 4, and ends with 10,096. The
  // part of her raise that nobody matched comes back whole.
  EXPECT_EQ(pot.CmpPlayerList.at(0).totalJetton, 10'000 + 100 - 4);
}

TEST_F(RiggedPlayTest, AStackThatCannotCoverTheCallIsOfferedAllIn) {
  SitForDeal("4", 2, {.stacks = {{0, 80}, {1, 5000}}, .button = 0});
  WaitForTurn();
  const auto notice = Last<SC_SUBS_NOTICE_BET>(11, 3);
  EXPECT_EQ(notice.callValue, 0);
  // Of the 80 chips 50 are already staked, which leaves 30 against the 50 still needed to call. So
  // no call is offered, only the 30 as an all-in.
  EXPECT_EQ(notice.iAllInVal, 30);
  EXPECT_GT(notice.iAllInMost, notice.iTurnJetton) << "or the bar hides its all-in button";
}

TEST_F(RiggedPlayTest, AFoldedPlayerTopsUpAtOnceAndOneInTheHandAfterIt) {
  SitForDeal("4", 1, {.bots = Bots::Call});
  WaitForTurn();
  mAnn.Play(14, R"({"addToJetton":20000})");
  // Ann is still in the hand, so her request waits without an answer.
  EXPECT_THAT(All(11, 14), IsEmpty());
  mAnn.Bet(enTPBetState_FOLD);
  mAnn.Play(14, R"({"addToJetton":15000})");
  EXPECT_EQ(Last<SC_SUBS_ADD_CHIPS>(11, 14).addToJetton, 15'000);
  WaitForSub(7);
  // The request made during the hand is carried out after it, even though a smaller one was
  // granted in between.
  EXPECT_EQ(Last<SC_SUBS_ADD_CHIPS>(11, 14).addToJetton, 20'000);
}

TEST_F(RiggedPlayTest, AJackpotStakeWinsAndEntersHistoryAndRecords) {
  SitForDeal("4", 2,
             {.hands = {{0, CardCodes("AS AH")}, {1, CardCodes("2S 3H")}},
              .board = CardCodes("AD AC 9H 0S 5D"),
              .bots = Bots::Call});
  mAnn.Play(6, R"({"jackpotVal":200})");
  WaitForSub(5, enTPBetState_CALL);
  // The stake of 200 is paid, the four aces win 20,000 from the jackpot, and the pot brings 100
  // less a fee of 4. That makes 19,896, the change expected in the row below.
  EXPECT_EQ(Balance(mAnn), kFirstBalance - 200 + 20'000 + 96);

  mAnn.Send(R"({"cmd":49,"gameid":"4"})");
  EXPECT_EQ(
      FromJson<GameHistory>(Last<ClientProto::SC_CMD_QUERY_GAMEHISTORY>(49).body.hisList.at(0))->JackPot, 200)
      << "the stake that was bought";
  mAnn.Send(R"({"cmd":70,"body":{"queryDate":"2023-11-15","hal":1}})");
  const auto row = Last<ClientProto::SC_CMD_QUERY_TRANS_WINLOSE>(70).body.info.at(0);
  EXPECT_EQ(row.change, "19896");
  EXPECT_EQ(row.card, "[0:AD-AC-9H-0S-5D],[1:AS-AH]");
  mAnn.Send(R"({"cmd":53,"body":{"gameid":"4"}})");
  const auto ring = Last<ClientProto::SC_CMD_QUERY_JACKPOT_WINLIST>(53).body.jackpotGroupList.at(2);
  // nextSaveIndex is the place written next, so the newest entry is the one before it. Adding the
  // size first keeps the index from going negative: with 10 places and index 0 it gives 9.
  EXPECT_EQ(ring.itemList.at((ring.nextSaveIndex + ring.itemList.size() - 1) % ring.itemList.size()).name,
            "ann");
}

TEST_F(RiggedPlayTest, AReconnectOnTheOwnTurnRestoresCardsBetsAndTimer) {
  SitForDeal("4", 2, {.hands = {{0, CardCodes("AS KH")}}, .button = 0});
  WaitForTurn();
  Pass(5s);
  const auto status = StatusAfterReconnect<ClientProto::FixRoomTexasInfo>();
  EXPECT_EQ(status.gamePlayingStatus, 4);
  EXPECT_EQ(status.curOpChair, 0);
  // Five seconds are gone from a turn of 20. The tolerance is one step of WaitUntil, which may
  // notice the turn that much late.
  EXPECT_NEAR(status.curOpRemainSec, 15'000, 50);
  EXPECT_EQ(status.noticeBet.callValue, 50);
  EXPECT_EQ(status.chairStatusList.at(0).holeCards, CardCodes("AS KH"));
  EXPECT_EQ(status.chairStatusList.at(1).iTurnJetton, 100);
}

TEST_F(RiggedPlayTest, ADominoHandIsArrangedPiledAndPacedForTheClient) {
  SitForDeal("5", 2, {.hands = {{0, {66, 4, 23, 16}}}, .bots = Bots::Call});
  WaitForTurn();
  // The first three dominoes are dealt now and the 16 follows later. The 4 and the 23 have 4 and 5
  // pips, so they are put together as a 9.
  EXPECT_THAT(Last<SC_SUBS_SEND_HAND_CARD>(11, 1).cardList, ElementsAre(4, 23, 66));
  mAnn.Bet(enTPBetState_BET, 300);
  WaitForSub(5, enTPBetState_CHECK);
  // With the 16 the second pair has 7 and 12 pips, which is 19 and counts as 9 too.
  EXPECT_THAT(Last<SC_SUBS_SEND_HAND_CARD>(11, 1).cardList, ElementsAre(4, 23, 16, 66));
  EXPECT_THAT(Last<DominoProto::SC_SUBS_UPDATE_POTLIST>(11, 12).potShow, ElementsAre(200, 1200))
      << "a checked round adds no pile";
  WaitForSub(7);
  EXPECT_THAT(Course(), ElementsAre(Step(7, 1000), Step(12, 1200), Step(1, 4800), Step(12, 1200),
                                    Step(1, 1200), Step(12, 1200), Step(5, 1200), Step(7, 11'500)));
}

TEST_F(RiggedPlayTest, AFourthDominoIsThrownOnceAndOutlastsAReconnect) {
  SitForDeal("5", 2, {.hands = {{0, {66, 4, 23, 16}}}, .bots = Bots::Call});
  WaitForTurn();
  mAnn.Play(16, "{}");
  EXPECT_THAT(All(11, 16), IsEmpty()) << "not dealt yet";
  WaitForSub(1, enTPBetState_CHECK);
  mAnn.Play(16, "{}");
  mAnn.Play(16, "{}");
  // The throw sent too early and the second one after the deal are both ignored, so one message
  // remains.
  EXPECT_THAT(All(11, 16), ElementsAre(testing::Field(&Heard::json, R"({"iCharId":0,"card":16})")));

  const auto status = StatusAfterReconnect<DominoProto::FixRoomTexasInfo>();
  EXPECT_EQ(status.gamePlayingStatus, 4);
  EXPECT_EQ(status.chairStatusList.at(0).throughCardShow, 16);
  EXPECT_EQ(status.chairStatusList.at(1).throughCardShow, -1);
}

class RiggedMachineTest : public RiggedPlayTest {
 protected:
  RiggedMachineTest() {
    mAnn.Enter("6", 501);
    mAnn.Play(1, R"({"callCoinCount":1})");
  }

  /// Makes this many bets, and folds if they are fewer than four.
  Seven::CmpPlayer PlayGame(std::string_view cards, int bets, int jackpotRow = 0) {
    mInspector.Rig("ann", {.board = CardCodes(cards), .machineJackpot = jackpotRow});
    // Two bets make three turns, bet, bet and fold, while four bets fill all four turns and leave
    // none for a fold.
    for (int bet = 0; bet < std::min(bets + 1, 4); ++bet) {
      WaitForTurn();
      mAnn.Bet(bet < bets ? Seven::enTPBetState_BET : Seven::enTPBetState_FOLD);
    }
    // On the machine 7 is the result, not the start of a hand as at the tables. It has to arrive
    // after the last bet's own frames, since WaitForSub does not count what is already waiting.
    WaitForSub(7);
    return Last<Seven::SC_SUBS_COMP_CARDS_RES>(11, 7).nowPlayer;
  }
};

TEST_F(RiggedMachineTest, PaysEveryKindOfPrize) {
  struct Case {
    std::string_view cards;
    int bets, jackpotRow, plain, fullHouse, shadow, jackpot;
    bool isMurni;
  };
  // A bet costs 10, so four bets stake 40: a full house returns 200, and one with three aces 400
  // more, which three kings do not get. The shadow prize goes to a player who folded after one
  // bet.
  constexpr Case kCases[]{
      {"AD 4H X1 9S JD 2H 7C", 2, 0, 20, 0, 0, 0, false},
      {"AD AH AC 9S 9D 2H 7C", 4, 0, 200, 400, 0, 0, false},
      {"KD KH KC 9S 9D 2H 7C", 4, 0, 200, 0, 0, 0, false},
      {"2D 5H 7C 5S JD QH KC", 1, 0, 0, 0, 30, 0, false},
      {"8D 2H 8C 4S 8H 8S KC", 4, 0, 400, 0, 0, 0, true},
      {"8D 2H 8C 4S 8H X1 KC", 4, 0, 400, 0, 0, 0, false},
      {"AD 4H AC 9S JD 2H 7C", 4, 10, 40, 0, 0, 4000, false},
  };
  for (const Case& game : kCases) {
    SCOPED_TRACE(game.cards);
    const Seven::CmpPlayer won = PlayGame(game.cards, game.bets, game.jackpotRow);
    EXPECT_THAT((std::array{won.winJetton, won.fullWin, won.shadowWin, won.jpWin}),
                ElementsAre(game.plain, game.fullHouse, game.shadow, game.jackpot));
    // The amount of this prize is not fixed here; it must equal the one announced with the last
    // bet. Four eights that need a joker do not earn it.
    EXPECT_EQ(won.murniWin, game.isMurni ? Last<Seven::SC_SUBS_SEND_BET>(11, 4).murniWinGet.at(0) : 0);
    for (const int saveTwiceAndStop : {8, 8, 14}) mAnn.Play(saveTwiceAndStop, "{}");
  }
  // The 8 is sent twice after each game but answered once, so there are as many answers as cases.
  EXPECT_EQ(All(11, 8).size(), std::size(kCases));
}

TEST_F(RiggedMachineTest, AWinWaitsThroughAReconnectAndIsPaidOnLeaving) {
  PlayGame("KD KH KC 9S 9D 2H 7C", 4);
  Pass(30s);
  const auto status = StatusAfterReconnect<Seven::PveRoomPoker7Info>();
  EXPECT_EQ(status.gameStatus, Seven::enGameState_CompareCard);
  EXPECT_EQ(status.gameResult.nowPlayer.winJetton, 200);
  mAnn.Send(R"({"cmd":32})");
  // The win of 200 less the 40 staked leaves 160 credits, and each is worth 10 on the balance:
  // 1600 more than at first.
  EXPECT_EQ(Balance(mAnn), kFirstBalance + (200 - 40) * 10);
}

}  // namespace
}  // namespace quill
