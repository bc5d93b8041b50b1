#pragma once

#include "engine/sequence.h"

namespace quill {

/// Runs the sequences that must outlive every page and scene.
class SequenceRunner {
 public:
  static SequenceHandle StartSequence(Sequence sequence);
  static void StopSequence(SequenceHandle sequence) { sequence.Stop(); }
  /// Ends every sequence that was started here.
  static void ClearSequences();
};

}  // namespace quill
