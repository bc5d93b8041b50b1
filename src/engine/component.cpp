/*
 * Passes a component's requests on to its node, the lifecycle, the sequence scheduler or a
 * tweener. The component itself keeps little more than flags and an epoch number.
 */
#include "engine/component.h"

#include "engine/lifecycle.h"
#include "engine/sequence_scheduler.h"
#include "engine/tween.h"

namespace quill {
namespace {

Sequence WaitAndCall(float seconds, std::function<void()> step) {
  co_await Seconds{seconds};
  step();
}

}  // namespace

std::string Component::TypeName() const { return PlainTypeName(typeid(*this)); }

void Component::SetActive(bool active) { mNode->SetActive(active); }

bool Component::IsActive() const { return mNode->IsActive(); }

void Component::SetEnabled(bool enabled) {
  // The new value is stored before `Refresh` runs, and setting the same value again refreshes
  // nothing.
  if (std::exchange(mEnabled, enabled) != enabled) Lifecycle::Get().Refresh(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (!mNode->IsShown()) return {};
  return SequenceScheduler::Get().Start(*this, std::move(sequence));
}

SequenceHandle Component::After(float seconds, std::function<void()> step) {
  return StartSequence(WaitAndCall(seconds, std::move(step)));
}

void Component::StopAllSequences() { ++mSequenceEpoch; }

Tweener Component::Animate() { return Tweener(this); }

void Component::RequestLayout() {
  // A hidden component just keeps the flag, and repeated requests queue it once.
  if (!std::exchange(mWantsLayout, true) && mShown) Lifecycle::Get().QueueLayout(*this);
}

void Component::UpdateFirst() { Lifecycle::Get().MoveToFront(*this); }

}  // namespace quill
