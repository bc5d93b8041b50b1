#pragma once

namespace quill {

/// Keeps a table in step with the server: it takes a message numbered like the last one or up to two beyond.
/// A message out of step asks for the table's whole state once; until the answer, further messages out of
/// step are dropped, and the heartbeat's -1 repeats the question. A question left unanswered for
/// `kRevertPatience` is taken as lost: the next message out of step asks again, since a table in play may
/// never fall quiet enough for the server to act on the heartbeat.
class LogicSequence {
 public:
  /// -1 from a refusal until the next `Reset`.
  int Current() const { return mLogicSeq; }
  void Reset(int seq) { mLogicSeq = seq; }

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

  int mLogicSeq = 0;
  double mAskedAt = 0;
};

}  // namespace quill
