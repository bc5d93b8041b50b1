/*
 * Holds the started runs and resumes those that are due, with separate passes for ordinary and
 * end-of-frame waits.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace quill {

/// Resumes the started sequences. Only the engine uses it.
class SequenceScheduler {
 public:
  static SequenceScheduler& Get();

  SequenceHandle Start(Component& owner, Sequence sequence);
  void RunFrame() { ResumeDue(false); }
  void RunEndOfFrame() { ResumeDue(true); }
  void Clear() { mRuns.clear(); }

  static bool IsLive(const SequenceRun& run);
  static Sequence::Handle HandleOf(const Sequence& sequence) { return sequence.mHandle; }

 private:
  void ResumeDue(bool endOfFrame);

  // Handles watch a run weakly, so it is this list that keeps its coroutines alive between steps.
  std::vector<std::shared_ptr<SequenceRun>> mRuns;
};

}  // namespace quill
