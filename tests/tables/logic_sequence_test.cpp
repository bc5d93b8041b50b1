#include <limits>

#include "tables/common/logic_sequence.h"
#include "tables/scripted_table.h"

namespace quill {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

/// Where the sequence stands when a message comes.
enum class Before { InStep, Asked, AwaitingARoom, AskedLongAgo };

struct Case {
  Before before;
  int held;  ///< the number last taken, before the question if there was one
  int seq;   ///< the message's
  bool isDropped;
  bool asks;  ///< sends the question for the whole state
};

class LogicSequenceTest : public ScriptedTable {
 protected:
  /// Sends nothing that the case does not.
  LogicSequence Prepare(const Case& row) {
    LogicSequence sequence;
    sequence.Reset(row.held);
    if (row.before == Before::Asked || row.before == Before::AskedLongAgo) sequence.AskForState();
    if (row.before == Before::AwaitingARoom) sequence.AwaitState();
    if (row.before == Before::AskedLongAgo) Game().Wait(6);
    Game().Wait(0.05);
    Game().Sent();
    return sequence;
  }
};

TEST_F(LogicSequenceTest, TakesTheNextTwoAndAsksOnceWhileAQuestionIsOpen) {
  Arrive();
  const Case cases[] = {
      {Before::InStep, 10, 10, false, false},
      {Before::InStep, 10, 11, false, false},
      {Before::InStep, 10, 12, false, false},
      {Before::InStep, 10, 13, true, true},
      {Before::InStep, 10, 9, true, true},
      {Before::InStep, 0, 0, false, false},
      {Before::InStep, 0, -1, true, true},
      {Before::InStep, kLargest - 1, kLargest, false, false},
      {Before::InStep, kLargest, std::numeric_limits<int>::min(), true, true},
      // While the whole state is on its way, no number is in step, not even those next to the -1 that
      // the heartbeat reports: the answer brings what they would.
      {Before::Asked, 10, 11, true, false},
      {Before::Asked, 10, -1, true, false},
      {Before::Asked, 10, 0, true, false},
      {Before::Asked, 10, 1, true, false},
      {Before::AwaitingARoom, 10, -1, true, false},
      {Before::AwaitingARoom, 10, 0, true, false},
      {Before::AwaitingARoom, 10, 1, true, false},
      {Before::AwaitingARoom, 10, 12, true, false},
      // A question left unanswered is taken as lost.
      {Before::AskedLongAgo, 10, 0, true, true},
      {Before::AskedLongAgo, 10, 11, true, true},
  };
  for (const Case& row : cases) {
    LogicSequence sequence = Prepare(row);
    const bool awaits = row.before != Before::InStep;
    EXPECT_EQ(sequence.Current(), awaits ? -1 : row.held);
    EXPECT_EQ(sequence.ProcessNeedRevertGame(row.seq), row.isDropped) << row.held << " " << row.seq;
    Game().Wait(0.05);
    EXPECT_EQ(Game().Sent(51).size(), row.asks ? 1u : 0u) << row.held << " " << row.seq;
    EXPECT_EQ(sequence.Current(), row.isDropped ? -1 : row.seq) << row.held << " " << row.seq;
  }
}

TEST_F(LogicSequenceTest, TheAnswerPutsItInStepAgainAndAnOwnStepDoesNot) {
  Arrive();
  LogicSequence sequence;
  sequence.Reset(4);
  sequence.Advance();
  EXPECT_EQ(sequence.Current(), 5);

  sequence.AwaitState();
  sequence.Advance();
  EXPECT_EQ(sequence.Current(), -1);
  EXPECT_TRUE(sequence.ProcessNeedRevertGame(0));

  sequence.Reset(0);
  EXPECT_FALSE(sequence.ProcessNeedRevertGame(0));
  EXPECT_FALSE(sequence.ProcessNeedRevertGame(1));
  EXPECT_EQ(sequence.Current(), 1);
  Game().Wait(0.05);
  EXPECT_THAT(Game().Sent(51), IsEmpty());
}

}  // namespace
}  // namespace quill
