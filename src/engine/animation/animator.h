#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/signal.h"

namespace quill {

/// Plays the keyframe clips that its template holds, one at a time, on its node and that node's descendants.
/// A figure is a tree of nodes, its bones, below one animator.
///
/// Hidden or disabled, a running clip stops in its last pose; no completion is raised.
class Animator : public Component {
 public:
  /// At the end of a single play and of every loop, with the clip's name. It may start another clip.
  Signal<const std::string&> onComplete;

  /// Shows the pose at `normalizedTime` at once, and plays on from there, looping if the clip says so. Past
  /// the end of a clip that does not loop, it holds the last pose. An unknown name throws.
  void Play(std::string_view clip, float normalizedTime = 0);
  /// From the start, whatever the clip says about looping.
  void PlayOnce(std::string_view clip);
  void PlayLooped(std::string_view clip);
  /// Leaves the pose as it is.
  void Stop() { mPlaying = false; }
  /// Stops, and puts back what the last clip changed.
  void Reset();

  /// The time scale. At 0 only `Play` changes the pose.
  float Speed() const { return mSpeed; }
  void SetSpeed(float speed) { mSpeed = speed; }

  bool HasClip(std::string_view clip) const;
  bool IsPlaying() const { return mPlaying; }

  void Bind(Binder& binder) override;

 protected:
  bool ReadElement(const Element& element) override;
  void OnBound() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  /// Where a track stood when the clip changed.
  struct Departure {
    const Track* track = nullptr;
    Track::Value from{};
    bool toRest = false;  ///< the new clip does not move it
  };

  void OnLateUpdate() override;
  const Clip& FindClip(std::string_view name) const;
  void AttachTracks();
  void Start(const Clip& clip, float normalizedTime, bool loops);
  void Depart(std::span<const Track> next);
  void Pose();

  std::vector<Clip> mClips;
  std::vector<Departure> mDepartures;
  std::string mAutoPlay;
  const Clip* mClip = nullptr;
  float mTime = 0;
  float mSpeed = 1;
  float mBlend = 0;
  float mBlendLeft = 0;
  unsigned mPlayCount = 0;
  bool mAttached = false;
  bool mPlaying = false;
  bool mLoops = false;
};

}  // namespace quill
