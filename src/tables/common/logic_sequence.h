#pragma once

namespace quill {

/// Keeps a table in step with the server: it takes a message numbered like the last one or up to two beyond.
class LogicSequence {
 public:
  /// -1 from a refusal until the next `Reset`.
  int Current() const { return mLogicSeq; }
  void Reset(int seq) { mLogicSeq = seq; }

  /// True when the message must be dropped; the table's whole state has then been asked for.
  [[nodiscard]] bool ProcessNeedRevertGame(int seq);

 private:
  int mLogicSeq = 0;
};

}  // namespace quill
