// Three people do whatever comes to mind in one room, while a fourth watches and keeps the books.

#include <numeric>
#include <random>

#include "house_fixture.h"
#include "net/protocol/domino_proto.h"
#include "net/protocol/poker7_proto.h"

namespace quill {
namespace {

using namespace TexaspokerProto;
using testing::Contains;
using testing::IsEmpty;

constexpr int kHands = 60;
// A step passes 0 to 599 ms, so this many steps come to roughly eight hours of played time before
// the run counts as stalled.
constexpr int kMostSteps = 100'000;

struct Setting {
  const char* game;
  int room;
  int seed;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it the
// raw bytes would be shown, pointer included.
void PrintTo(const Setting& setting, std::ostream* out) {
  *out << "game" << setting.game << "room" << setting.room;
}

/// The number under which a frame travels; none for one outside the sequence.
std::optional<int> NumberOf(const Heard& frame) {
  if (frame.cmd == 11) return JsonObject::Parse(frame.json)->GetInt("logicSeq");
  // The answers to sitting down (29) and standing up (30) are both read through the stand-up
  // record. One whose result is false has no number, so CheckNumber passes it over.
  if (frame.cmd != 29 && frame.cmd != 30) return std::nullopt;
  const auto body = frame.As<ClientProto::SC_CMD_ROOM_STANDUP>().body;
  return body.result ? std::optional(body.logicSeq) : std::nullopt;
}

class RandomPlayTest : public HouseTest, public testing::WithParamInterface<Setting> {
 protected:
  RandomPlayTest() : HouseTest(GetParam().seed) {}

  // Gives 0 to below - 1, so below must not be 0. The choices all draw on one generator: adding or
  // moving a call changes the rest of the play for the same seed.
  int Roll(int below) { return static_cast<int>(mRandom() % below); }
  // The string_view makes this compare characters; two plain pointers would compare addresses.
  bool IsMachine() const { return GetParam().game == std::string_view("6"); }
  void Enter(Guest& guest) { guest.Enter(GetParam().game, GetParam().room); }

  /// Runs until `act` and `audit` have been through enough hands.
  void Play(const std::function<void(Guest&)>& act, const std::function<void(const Heard&)>& audit) {
    // The watcher enters before anyone else and never sits or bets, so audit follows the room from
    // its first hand. The people come in later, through Wander.
    Guest& watcher = Join("watcher");
    Guest* const people[] = {&Join("ann"), &Join("bob"), &Join("cy")};
    Enter(watcher);
    // A failed EXPECT in an audit does not leave the loop, so HasFailure ends the run before the
    // next step piles more failures on the first.
    for (int step = 0; mHands < kHands && !HasFailure(); ++step) {
      ASSERT_LT(step, kMostSteps) << "the room has stalled";
      Pass(std::chrono::milliseconds(Roll(600)));
      for (Guest* person : people) {
        // Frames are taken both before and after each move because CheckSecrecy holds them against
        // the table as it stands now. Read later, the seats might already have changed.
        Hear(*person);
        Wander(*person);
        Hear(*person);
        act(*person);
        Hear(*person);
        ASSERT_GE(Balance(*person), 0);
      }
      for (const Heard& frame : watcher.Take()) {
        CheckNumber(watcher, frame);
        audit(frame);
      }
      ASSERT_EQ(mInspector.TotalChips(), mChips);
    }
  }

  // Raised by the derived test's audit, not by Play. An audit that left it alone would run into
  // kMostSteps.
  int mHands = 0;

 private:
  void Wander(Guest& person) {
    if (!mInspector.TableOf(person.name)) return Enter(person);
    // Six of the 400 numbers do something, so a person stays put in 98.5% of the steps and hands
    // can be played to their end.
    switch (Roll(400)) {
      case 0: return person.Send(R"({"cmd":32})");
      case 1:
      case 2: return person.Send(R"({"cmd":30})");
      case 3: return person.Resume();
      case 4:
      case 5: return person.Send(R"({"cmd":51})");
      default: return;
    }
  }

  void Hear(Guest& person) {
    for (const Heard& frame : person.Take()) {
      CheckNumber(person, frame);
      if (!IsMachine()) CheckSecrecy(person, frame);
    }
  }

  void CheckNumber(const Guest& guest, const Heard& frame) {
    int& last = mLastNumber[guest.name];
    if (frame.cmd == 31) {
      // The room's state is JSON text inside the JSON body and has to be parsed a second time. It
      // sets the number anew, so entering or resuming does not count as a gap.
      const std::string room = frame.As<ClientProto::SC_CMD_ROOM_ENTER>().body.roomInfo.fixRoomPrivate;
      last = FromJson<ClientProto::FixRoomTexasInfo>(room)->gameStatus.logicSeq;
    } else if (const std::optional<int> number = NumberOf(frame)) {
      // In game 5 the guest's own sit-down repeats the last number, while other people's sit-downs
      // move it on.
      const bool followsItsRoom =
          GetParam().game == std::string_view("5") && frame.cmd == 29 &&
          frame.As<ClientProto::SC_CMD_ROOM_SITDOWN>().body.member.id == guest.self.id;
      const bool repeats = followsItsRoom || (IsMachine() && (frame.sub == 2 || frame.sub == 15));
      // Numbers rise by two: after 14 comes 16, or 14 again for a repeat. The exchange stores the
      // new number even on a mismatch, so one gap is not reported again for the frames behind it.
      EXPECT_EQ(*number, std::exchange(last, *number) + (repeats ? 0 : 2)) << frame.text;
    }
  }

  void CheckSecrecy(const Guest& guest, const Heard& frame) {
    std::vector<ChairStatus> chairs;
    // Seats are listed in two messages, the start of a hand and the entry into a room. Other
    // frames leave the list empty and the loop below idle.
    if (frame.sub == SUBS_GAME_START) chairs = frame.As<SC_SUBS_GAME_START>().playerIdList;
    if (frame.cmd == 31) {
      const std::string room = frame.As<ClientProto::SC_CMD_ROOM_ENTER>().body.roomInfo.fixRoomPrivate;
      chairs = FromJson<ClientProto::FixRoomTexasInfo>(room)->gameStatus.chairStatusList;
    }
    for (const ChairStatus& chair : chairs) {
      if (chair.playerid == guest.self.id) continue;
      EXPECT_THAT(chair.holeCards, IsEmpty());
      EXPECT_EQ(chair.allPacketJetton, 0);
    }
    const std::optional<TableView> table = mInspector.TableOf(guest.name);
    if (frame.sub != SUBS_SEND_HAND_CARD || !table) return;
    for (const TableView::Seat& seat : table->seats) {
      if (seat.chair == table->ownChair) continue;
      // The dealt cards are compared with what the inspector sees in the other seats, so a hand
      // sent to the wrong guest shows up here.
      for (const int card : frame.As<SC_SUBS_SEND_HAND_CARD>().cardList)
        EXPECT_THAT(seat.cards, testing::Not(Contains(card)));
    }
  }

  std::mt19937 mRandom{static_cast<unsigned>(GetParam().seed)};
  std::map<std::string, int> mLastNumber;
};

class RandomTableTest : public RandomPlayTest {
 protected:
  void Act(Guest& person) {
    const std::optional<TableView> table = mInspector.TableOf(person.name);
    if (!table) return;
    if (table->ownChair < 0) {
      // One step in ten asks for a chair from -1 to 8 with 2000 to 5999 chips, so taken chairs
      // come up as well.
      if (Roll(10) == 0) person.Sit(Roll(10) - 1, 2000 + Roll(4000));
    } else if (Roll(table->IsOwnTurn() ? 3 : 100) == 0) {
      // A third of the bets take a random type from 0 to 9 and the rest call. Amounts run from 0
      // to 1450 in steps of 50, whether or not they suit the table.
      person.Bet(Roll(3) == 0 ? Roll(10) : enTPBetState_CALL, 50 * Roll(30));
    } else if (Roll(200) == 0) {
      person.Play(SUBS_ADD_CHIPS, fmt::format(R"({{"addToJetton":{}}})", Roll(30'000)));
      person.Play(SUBS_BUY_JACKPOT, fmt::format(R"({{"jackpotVal":{}}})", 100 * Roll(3)));
      person.Play(DominoProto::SUBS_SHOW_LAST_CARD, "{}");
    }
  }

  void Audit(const Heard& frame) {
    CheckOrder(frame);
    if (frame.sub == SUBS_GAME_START) {
      mStaked = 0;
      mFolded.clear();
      for (const ChairStatus& chair : frame.As<SC_SUBS_GAME_START>().playerIdList) {
        mStaked += chair.iTurnJetton;
        mStacks[chair.charId] = chair.totalJetton;
      }
    } else if (frame.sub == SUBS_SEND_BET) {
      const auto bet = frame.As<SC_SUBS_SEND_BET>();
      mStaked += bet.betCount;
      // The subtraction happens inside the expectation, and the later bets and the result rely on
      // it.
      EXPECT_EQ(bet.totalJetton, mStacks[bet.iCharId] -= bet.betCount);
      EXPECT_GE(bet.totalJetton, 0);
      if (bet.betType == enTPBetState_FOLD) mFolded.insert(bet.iCharId);
    } else if (frame.sub == SUBS_ADD_CHIPS) {
      const auto topUp = frame.As<SC_SUBS_ADD_CHIPS>();
      // The amount is taken as the whole new stack, not as an addition to the old one.
      mStacks[topUp.iCharId] = topUp.addToJetton;
    } else if (frame.sub == SUBS_SEND_HAND_CARD) {
      // The audited frames are the watcher's, who holds no chair and so may be shown no cards.
      EXPECT_THAT(frame.As<SC_SUBS_SEND_HAND_CARD>().cardList, IsEmpty());
    } else if (frame.sub == SUBS_UPDATE_POTLIST) {
      const auto pots = frame.As<SC_SUBS_UPDATE_POTLIST>().potList;
      EXPECT_EQ(std::reduce(pots.begin(), pots.end()), mStaked);
    } else if (frame.sub == SUBS_COMP_CARDS_RES) {
      AuditResult(frame.As<SC_SUBS_COMP_CARDS_RES>());
    }
  }

 private:
  void AuditResult(const SC_SUBS_COMP_CARDS_RES& result) {
    ++mHands;
    for (const PotCmpRes& pot : result.GameResult) {
      for (const CmpPlayer& winner : pot.CmpPlayerList) {
        EXPECT_FALSE(mFolded.contains(winner.CharId));
        // The pot gives up the full win while the stack receives it less the fee: a win of 200
        // with a fee of 4 takes 200 from mStaked and adds 196.
        mStaked -= winner.winJetton;
        mStacks[winner.CharId] += winner.winJetton - winner.feeJetton;
      }
    }
    EXPECT_EQ(mStaked, 0);
    // Jackpot prizes do not come out of the pot. They go to the stacks only, and before the totals
    // are compared below.
    for (const JackpotRes& win : result.AllJackpotWinRes) mStacks[win.CharId] += win.winJetton;
    for (const CmpPlayer& player : result.AllPlayerCmpRes) {
      EXPECT_EQ(player.totalJetton, mStacks[player.CharId]);
      EXPECT_EQ(player.holeCards.empty(), player.directOver || mFolded.contains(player.CharId));
    }
  }

  void CheckOrder(const Heard& frame) {
    // What may come just before each message. A turn is given again when somebody leaves or moves illegally.
    static const std::map<int, std::vector<int>> kAfter{
        {7, {5}}, {1, {7, 12}}, {2, {12}}, {5, {12}}, {3, {1, 2, 3, 4}}, {4, {3}}, {12, {1, 2, 3, 4, 7, 12}}};
    // Somebody who leaves folds without having been given a turn. Such a fold is checked only
    // after a 3, and no fold becomes mLastSub, so the next message is judged by what came before
    // it.
    const bool mayBeLeaving = frame.sub == 4 && frame.As<SC_SUBS_SEND_BET>().betType == enTPBetState_FOLD;
    if (!kAfter.contains(frame.sub) || (mayBeLeaving && mLastSub != 3)) return;
    EXPECT_THAT(kAfter.at(frame.sub), Contains(mLastSub)) << frame.text;
    if (!mayBeLeaving) mLastSub = frame.sub;
  }

  // A 7 may only follow a 5, so starting from 5 lets the first hand through.
  int mLastSub = 5;
  std::int64_t mStaked = 0;
  std::map<int, std::int64_t> mStacks;
  std::set<int> mFolded;
};

TEST_P(RandomTableTest, KeepsChipsOrderAndSecrets) {
  Play([this](Guest& person) { Act(person); }, [this](const Heard& frame) { Audit(frame); });
}
INSTANTIATE_TEST_SUITE_P(Rooms, RandomTableTest,
                         testing::Values(Setting{"4", 1, 1}, Setting{"4", 2, 2}, Setting{"4", 4, 3},
                                         Setting{"5", 1, 4}, Setting{"5", 2, 5}));

// GoogleTest instantiates a parameterized suite by its name, so the machine rooms need a fixture
// of their own.
class RandomMachineTest : public RandomPlayTest {};

TEST_P(RandomMachineTest, KeepsCreditOrderAndCoveredCards) {
  namespace Seven = Poker7Proto;
  const auto act = [this](Guest& person) {
    // Half of the steps bet, and one in eight of those folds instead. The others send a
    // sub-command from 1 to 15 with values that may not fit, such as a count of -1.
    if (Roll(2) == 0) return person.Bet(Roll(8) == 0 ? Seven::enTPBetState_FOLD : Seven::enTPBetState_BET);
    person.Play(1 + Roll(15), fmt::format(R"({{"callCoinCount":{},"card":{}}})", Roll(4) - 1, Roll(16)));
  };
  std::int64_t credit = 0;
  const auto audit = [&](const Heard& frame) {
    if (frame.cmd == 31) {
      const std::string room = frame.As<ClientProto::SC_CMD_ROOM_ENTER>().body.roomInfo.fixRoomPrivate;
      credit = FromJson<Seven::PveRoomPoker7Info>(room)->gameStatus.nowPlayer.totalJetton;
    } else if (frame.sub == Seven::SUBS_CALL_IN || frame.sub == Seven::SUBS_CALL_OUT) {
      credit = frame.As<Seven::SC_SUBS_CALL_IN>().nowCoin;
    } else if (frame.sub == Seven::SUBS_BET) {
      const auto bet = frame.As<Seven::SC_SUBS_SEND_BET>();
      // A bet costs 10 and a fold nothing; the condition is worked out before the subtraction.
      EXPECT_EQ(bet.totalJetton, credit -= bet.betType == Seven::enTPBetState_BET ? 10 : 0);
      EXPECT_GE(credit, 0);
    } else if (frame.sub == Seven::SUBS_SEND_CARD) {
      const std::vector<int> cards = frame.As<Seven::SC_SUBS_SEND_HAND_CARD>().cardList;
      // A 0 is a covered card: none among seven, one among three, otherwise two.
      EXPECT_EQ(std::ranges::count(cards, 0), cards.size() == 7 ? 0 : cards.size() == 3 ? 1 : 2);
    } else if (frame.sub == Seven::SUBS_COMP_CARDS_RES) {
      const Seven::CmpPlayer won = frame.As<Seven::SC_SUBS_COMP_CARDS_RES>().nowPlayer;
      // Prizes are only added up here. The next start of a game confirms the sum, when its total
      // must equal credit.
      credit += won.winJetton + won.fullWin + won.jpWin + won.murniWin + won.shadowWin;
      ++mHands;
    } else if (frame.sub == Seven::SUBS_GAME_START) {
      EXPECT_EQ(frame.As<Seven::SC_SUBS_GAME_START>().nowPlayer.totalJetton, credit);
    }
  };
  Play(act, audit);
}
INSTANTIATE_TEST_SUITE_P(Rooms, RandomMachineTest, testing::Values(Setting{"6", 501, 6}, Setting{"6", 1, 7}));

}  // namespace
}  // namespace quill
