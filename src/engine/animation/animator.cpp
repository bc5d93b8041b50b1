/*
 * Advances one clip at a time and writes its tracks to the nodes, blending from the previous pose
 * if asked. `Start` notes through `Depart` where the tracks stand, `OnLateUpdate` moves the time
 * on, and `Pose` writes the values. Both writing a pose and `onComplete` can run scripts that
 * start another clip, so state is updated or copied before such calls.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/element.h"
#include "engine/engine.h"
#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(Animator)

void Animator::Bind(Binder& binder) { binder.Fields("autoPlay, speed, blend", mAutoPlay, mSpeed, mBlend); }

bool Animator::ReadElement(const Element& element) {
  if (element.tag != "clip") return false;
  Clip clip(element);
  if (HasClip(clip.name)) throw TemplateError(element.where, "there is already a clip " + clip.name);
  // `mClip` and the departures point into `mClips`, so the list must not grow once a clip has
  // played.
  mClips.push_back(std::move(clip));
  return true;
}

void Animator::OnBound() {
  AttachTracks();
  // Called only for its exception: a wrong name fails here, not when the node is first shown.
  if (!mAutoPlay.empty()) FindClip(mAutoPlay);
}

// Also on the first play, because the hooks of a page run before those of the animators on it.
void Animator::AttachTracks() {
  if (std::exchange(mAttached, true)) return;
  for (Clip& clip : mClips) {
    for (Track& track : clip.tracks) track.Attach(*GetNode());
  }
}

void Animator::OnShown() {
  if (!mPlaying && !mAutoPlay.empty()) Play(mAutoPlay);
}

void Animator::OnHidden() {
  // With `mPlaying` cleared, `OnShown` can start the automatic clip again.
  if (!std::exchange(mPlaying, false) || mSpeed <= 0) return;
  mTime = mClip->length;
  mBlendLeft = 0;
  Pose();
}

bool Animator::HasClip(std::string_view clip) const {
  return std::ranges::find(mClips, clip, &Clip::name) != mClips.end();
}

const Clip& Animator::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(mClips, name, &Clip::name);
  if (found != mClips.end()) return *found;
  throw std::invalid_argument("the animator of \"" + GetNode()->Name() + "\" has no clip " +
                              std::string(name));
}

void Animator::Play(std::string_view clip, float normalizedTime) {
  const Clip& found = FindClip(clip);
  Start(found, normalizedTime, found.loops);
}

void Animator::PlayOnce(std::string_view clip) { Start(FindClip(clip), 0, false); }
void Animator::PlayLooped(std::string_view clip) { Start(FindClip(clip), 0, true); }

void Animator::Reset() {
  Stop();
  Depart({});
  // Only after `Depart`, which reads the old clip. Without a clip, the next start does not blend.
  mClip = nullptr;
  for (const Departure& departure : std::exchange(mDepartures, {}))
    departure.track->Write(departure.track->Rest());
}

void Animator::Start(const Clip& clip, float normalizedTime, bool loops) {
  AttachTracks();
  const float share = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0;
  // At speed 0 `OnLateUpdate` does nothing, so a blend would never finish.
  mBlendLeft = mClip && share == 0 && mSpeed > 0 ? mBlend : 0;
  // Must precede the change of `mClip`, as it collects the old clip's tracks and their current
  // values.
  Depart(clip.tracks);
  mClip = &clip;
  mLoops = loops;
  mPlaying = loops || share < 1;
  // In a clip of 2 seconds, 2.25 means 0.5 seconds when looping, and the held end at 2 seconds
  // when not.
  mTime = (loops ? std::fmod(share, 1.0f) : std::min(share, 1.0f)) * clip.length;
  ++mPlayCount;
  Pose();
}

// If the old clip moves an arm and a leg and the next only the arm, the leg is sent to its rest
// value. Tracks still on their way to rest from an earlier change are carried over.
void Animator::Depart(std::span<const Track> next) {
  std::vector<Departure> departures;
  const auto release = [&](const Track& track) {
    if (std::ranges::none_of(next, [&](const Track& other) { return other.HasSameTarget(track); }))
      departures.push_back({&track, track.Current(), true});
  };
  for (const Departure& departure : mDepartures) {
    if (departure.toRest) release(*departure.track);
  }
  if (mClip) std::ranges::for_each(mClip->tracks, release);
  for (const Track& track : next) departures.push_back({&track, track.Current(), false});
  mDepartures = std::move(departures);
}

void Animator::Pose() {
  if (mDepartures.empty()) {
    for (const Track& track : mClip->tracks) track.Write(track.At(mTime));
    return;
  }
  // With a blend of 0.4 and 0.1 left, the share is 0.75.
  const float share = mBlendLeft > 0 ? 1 - mBlendLeft / mBlend : 1;
  // A copy: showing a node runs scripts, which may start another clip.
  const std::vector<Departure> departures = mDepartures;
  // Cleared before writing, so that a clip started by a script keeps its own departures. Later
  // poses write only the clip's tracks.
  if (mBlendLeft <= 0) mDepartures.clear();
  for (const auto& [track, from, toRest] : departures)
    track->Write(track->Mix(from, toRest ? track->Rest() : track->At(mTime), share));
}

void Animator::OnLateUpdate() {
  if (!mPlaying || mSpeed <= 0) return;
  const float seconds = Time::Delta() * mSpeed;
  const unsigned play = mPlayCount;
  mTime += seconds;
  mBlendLeft -= seconds;
  // A long frame can pass the end repeatedly: 2.5 seconds into a looping clip of 1 second
  // completes twice and goes on at 0.5.
  while (mTime >= mClip->length) {
    mPlaying = mLoops;
    mTime = mLoops ? mTime - mClip->length : mClip->length;
    mBlendLeft = 0;
    // Taken before `Pose`, which may lead to a change of `mClip`.
    const std::string& name = mClip->name;
    Pose();
    onComplete(name);
    // The count also reveals a restart of the same clip, whose fresh time must not be advanced
    // here.
    if (!mPlaying || play != mPlayCount) return;
  }
  Pose();
}

}  // namespace quill
