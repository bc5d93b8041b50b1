/*
 * Moves tweens to an absolute time: Update adds scaled time to each one outside a timeline, and
 * Seek plays out the loops that have passed, then shows the place in the current one. A timeline
 * does the same by seeking its parts, each at its own time. A callback can end a tween or destroy
 * its target, so Seek checks that it is still live before it writes again. Ended tweens stay in
 * the list until Update has gone through it.
 */
#include "engine/tween_player.h"

#include "engine/engine.h"

namespace quill {
void TweenState::Call(const std::function<void()>& callback) const {
  // A copy, because the callback may replace itself.
  if (callback) Engine::Get().Guard(std::function(callback));
}

void TweenState::Start() {
  if (std::exchange(started, true)) return;
  // A rewound part keeps its writer, and so the start value that it first read.
  if (begin && !write) write = begin();
  Call(onStart);
}

void TweenState::Seek(double time) {
  if (!IsLive()) return;
  time -= delay;
  if (time < -Time::kSlack) return;
  Start();

  const bool endless = loops == Tween::kEndless;
  // With a duration of 2, time 5 has passed 2 whole loops and leaves 1 second of the third.
  // Without a duration each call plays one loop, so an endless tween cannot hang here.
  const std::int64_t whole =
      duration > 0 ? static_cast<std::int64_t>((time + Time::kSlack) / duration) : loopsDone + 1;
  while (IsLive() && loopsDone < whole) {
    if (!endless && (loopsDone + 1 >= loops || duration <= 0)) return Finish();
    Show(duration, loopType == LoopType::Yoyo && loopsDone % 2 == 1);
    ++loopsDone;
    if (loopType == LoopType::Restart) Rewind();
    if (IsLive()) Call(onStepComplete);
  }
  if (!IsLive()) return;
  Show(std::max(0.0, time - static_cast<double>(loopsDone) * duration),
       loopType == LoopType::Yoyo && loopsDone % 2 == 1);
  if (IsLive()) Call(onUpdate);
}

void TweenState::Show(double timeInLoop, bool backwards) {
  const double time = backwards ? duration - timeInLoop : timeInLoop;
  if (!write) return ShowParts(time, backwards);
  const float share = duration > 0 ? static_cast<float>(time / duration) : !backwards;
  write(share >= 1 ? 1 : share <= 0 ? 0 : Evaluate(ease, share));
}

void TweenState::ShowParts(double time, bool backwards) {
  // By index, and only while live: a part's callback may add parts, or kill the timeline.
  for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) {
    // Backwards the earlier parts go last, so that where two change the same value, the earlier
    // one wins once it is reached.
    const Part part = parts[backwards ? parts.size() - 1 - i : i];
    TweenState& tween = *part.tween;
    if (!tween.ended) {
      tween.Seek((time - part.at) * tween.timeScale);
    } else if (loopsDone > 0 && loopType == LoopType::Yoyo && tween.write &&
               (!tween.target || *tween.target)) {
      // After the first pass a yoyo only moves its parts to and fro.
      const double own = (time - part.at) * tween.timeScale - tween.delay;
      if (backwards ? own <= tween.duration + Time::Delta() : own >= 0) {
        tween.Show(std::clamp<double>(own, 0, tween.duration), false);
      }
    }
  }
}

void TweenState::Rewind() {
  for (const Part& part : parts) {
    part.tween->ended = part.tween->started = false;
    part.tween->loopsDone = 0;
    part.tween->Rewind();
  }
}

void TweenState::Finish() {
  const bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
  Show(duration, endsAtStart);
  if (!IsLive()) return;
  // Set before the callbacks, so that one that calls Complete again does nothing.
  ended = true;
  Call(onUpdate);
  Call(onStepComplete);
  Call(onComplete);
}

void TweenState::Complete() {
  if (!IsLive()) return;
  Start();
  if (IsLive()) Finish();
}

TweenPlayer& TweenPlayer::Get() { return Engine::Get().State<TweenPlayer>(); }

Tween TweenPlayer::Add(std::shared_ptr<TweenState> tween) {
  return Tween(mTweens.emplace_back(std::move(tween)));
}

void TweenPlayer::Update(float seconds) {
  // By index, and only those that were there: a callback may start more.
  for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) {
    // Refers to the state, not to its slot: a callback may add tweens and move the vector's
    // storage.
    TweenState& tween = *mTweens[i];
    if (tween.inTimeline) continue;
    tween.elapsed += static_cast<double>(seconds) * tween.timeScale;
    try {
      tween.Seek(tween.elapsed);
    } catch (...) {
      // One that throws is ended, or it could throw again on every update.
      tween.ended = true;
      Engine::Get().Guard([] { throw; });
    }
  }
  std::erase_if(mTweens, [](const auto& tween) { return tween->inTimeline || !tween->IsLive(); });
}

void TweenPlayer::KillIf(const std::function<bool(const TweenState&)>& matches, bool complete) {
  for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) {
    TweenState& tween = *mTweens[i];
    if (tween.inTimeline || !tween.IsLive() || !matches(tween)) continue;
    if (complete) tween.Complete();
    tween.ended = true;
  }
}

}  // namespace quill
