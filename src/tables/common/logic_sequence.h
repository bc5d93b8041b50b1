#pragma once

#include <limits>

namespace quill {

/// Keeps a table in step with the server: it takes a message numbered like the last one or up to two beyond.
/// A message out of step asks for the table's whole state once; until the answer, every numbered message is
/// dropped, and the heartbeat's -1 repeats the question. A question left unanswered for `kRevertPatience` is
/// taken as lost: the next message asks again, since a table in play may never fall quiet enough for the
/// server to act on the heartbeat.
class LogicSequence {
 public:
  /// -1 from a question or a room awaited until the next `Reset`.
  int Current() const { return mIsAwaiting ? kAwaitingRevert : mLogicSeq; }
  void Reset(int seq) {
    mLogicSeq = seq;
    mIsAwaiting = false;
  }
  /// Counts a step of the player's own, whose message is still to come. While the whole state is awaited,
  /// that state counts it.
  void Advance() {
    if (!mIsAwaiting && mLogicSeq < std::numeric_limits<int>::max()) ++mLogicSeq;
  }

  /// True when the message must be dropped; the table's whole state has then been asked for.
  [[nodiscard]] bool ProcessNeedRevertGame(int seq);
  /// Asks for the table's whole state, unless that question is under way already.
  void AskForState();
  /// The table's whole state is on its way unasked, as the room of a granted new table is: until it comes,
  /// messages are dropped as while a question is under way, and past the patience the next one asks.
  void AwaitState();

 private:
  static constexpr int kAwaitingRevert = -1;
  static constexpr double kRevertPatience = 5;

  bool IsAnswerDue() const;

  int mLogicSeq = 0;
  /// Apart from the number, so that no number is ever in step with the question's -1.
  bool mIsAwaiting = false;
  double mAskedAt = 0;
};

}  // namespace quill
