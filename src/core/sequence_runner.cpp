/*
 * Runs sequences on a singleton component, made when first needed; clearing destroys it, and a
 * later start gets a new one.
 */
#include "core/sequence_runner.h"

#include "core/singleton.h"

namespace quill {
namespace {

class SequenceHost : public QuillMonoSingleton<SequenceHost> {};

}  // namespace

SequenceHandle SequenceRunner::StartSequence(Sequence sequence) {
  return SequenceHost::GetInstance().StartSequence(std::move(sequence));
}

void SequenceRunner::ClearSequences() { SequenceHost::DestroyInstance(); }

}  // namespace quill
