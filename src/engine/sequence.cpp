/*
 * Runs coroutines in steps on behalf of an owning component. Each wait writes into the shared
 * `SequenceRun` which coroutine is suspended and what it waits for, and the scheduler resumes it
 * from there once that is due. An inner sequence shares the run of its caller, and control passes
 * straight into it and back.
 */
#include "engine/sequence.h"

#include <functional>

#include "engine/engine.h"
#include "engine/sequence_scheduler.h"
#include "platform/http.h"

namespace quill {

/// A started sequence, with those that it waits for inside it.
struct SequenceRun {
  // Owns the outermost coroutine, and through its local variables the inner sequences too, so
  // freeing the run frees them all.
  Sequence outermost;
  Ref<Component> owner;
  unsigned ownerEpoch = 0;
  bool ended = false;
  std::exception_ptr failure;

  // The present wait.
  Sequence::Handle waiting;
  bool atEndOfFrame = false;
  std::int64_t sinceFrame = 0;
  double until = 0;
  std::function<bool()> isReady;

  std::suspend_always Wait(Sequence::promise_type& promise, float seconds, std::function<bool()> ready = {}) {
    waiting = Sequence::Handle::from_promise(promise);
    atEndOfFrame = false;
    sinceFrame = Time::FrameCount();
    until = Time::Now() + seconds - Time::kSlack;
    isReady = std::move(ready);
    return {};
  }

  // A wait of 0 seconds has its time reached at once, so it is the frame count that holds it back
  // until the next frame.
  bool IsDue() const {
    return atEndOfFrame ||
           (Time::FrameCount() > sinceFrame && Time::Now() >= until && (!isReady || isReady()));
  }

  void Resume() {
    waiting.resume();
    // Thrown on only here, after the coroutine is suspended for good. The exchange empties
    // `failure` first, so it is reported once.
    if (failure) Engine::Get().Guard([this] { std::rethrow_exception(std::exchange(failure, nullptr)); });
  }
};

Download::Download(const std::string& url) : mRequest(GetPlatform().http->Get(url)) {}
Download::~Download() = default;
bool Download::IsDone() const { return mRequest->IsDone(); }
float Download::Progress() const { return mRequest->Progress(); }
const std::string& Download::Error() const { return mRequest->Error(); }
const std::string& Download::Body() const { return mRequest->Body(); }

bool SequenceHandle::IsRunning() const {
  const auto run = mRun.lock();
  return run && SequenceScheduler::IsLive(*run);
}

void SequenceHandle::Stop() {
  if (const auto run = mRun.lock()) run->ended = true;
}

Sequence::Transfer Sequence::promise_type::final_suspend() noexcept {
  if (caller && SequenceScheduler::IsLive(*run)) return {caller};
  run->ended = true;
  return {std::noop_coroutine()};
}

// Ends the whole run, even from an inner sequence: `final_suspend` then finds the run not live and
// does not return to the caller, which therefore cannot catch the exception.
void Sequence::promise_type::unhandled_exception() {
  run->failure = std::current_exception();
  run->ended = true;
}

std::suspend_always Sequence::promise_type::await_transform(Seconds wait) {
  return run->Wait(*this, wait.value);
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) { return run->Wait(*this, 0); }

std::suspend_always Sequence::promise_type::await_transform(EndOfFrame) {
  run->Wait(*this, 0);
  // Set after `Wait`, which clears it.
  run->atEndOfFrame = true;
  return {};
}

std::suspend_always Sequence::promise_type::await_transform(Download& download) {
  return run->Wait(*this, 0, [&download] { return download.IsDone(); });
}

// The handle is copied. An empty one, or one whose run is gone, counts as ended, so that wait is
// over on the next frame.
std::suspend_always Sequence::promise_type::await_transform(SequenceHandle& other) {
  return run->Wait(*this, 0, [other] { return !other.IsRunning(); });
}

Sequence::Transfer Sequence::promise_type::await_transform(Sequence& inner) {
  if (!SequenceScheduler::IsLive(*run)) return {std::noop_coroutine()};
  const Handle handle = SequenceScheduler::HandleOf(inner);
  if (handle.promise().run) throw std::logic_error("a sequence runs only once");
  handle.promise().run = run;
  handle.promise().caller = Handle::from_promise(*this);
  return {handle};
}

SequenceScheduler& SequenceScheduler::Get() { return Engine::Get().State<SequenceScheduler>(); }

bool SequenceScheduler::IsLive(const SequenceRun& run) {
  return !run.ended && run.owner && run.owner->mSequenceEpoch == run.ownerEpoch;
}

// The first stretch, up to the first wait, runs before this returns. The promise must know its run
// by then, because the waits write to it.
SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
  const auto run =
      std::make_shared<SequenceRun>(SequenceRun{std::move(sequence), &owner, owner.mSequenceEpoch});
  run->waiting = run->outermost.mHandle;
  run->waiting.promise().run = run.get();
  mRuns.push_back(run);
  run->Resume();
  return SequenceHandle(run);
}

void SequenceScheduler::ResumeDue(bool endOfFrame) {
  // By index, and only those that were there: a step may start more.
  for (std::size_t i = 0, count = mRuns.size(); i < count; ++i) {
    // Refers to the run and not to its place in the vector, which may move when a step starts
    // another.
    SequenceRun& run = *mRuns[i];
    if (run.atEndOfFrame == endOfFrame && IsLive(run) && run.IsDue()) run.Resume();
  }
  std::erase_if(mRuns, [](const auto& run) { return !IsLive(*run); });
}

}  // namespace quill
