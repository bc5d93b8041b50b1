#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween.h"

namespace quill {

/// A tween or a timeline, as the player moves it.
struct TweenState {
  /// Writes the value at an eased share of the way.
  using Writer = std::function<void(float)>;

  struct Part {
    float at = 0;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Object> owner;
  std::optional<Ref<Node>> target;
  std::string id;
  /// Reads the start value.
  std::function<Writer()> begin;
  Writer write;
  std::vector<Part> parts;
  float lastAppendedAt = 0;

  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

  double elapsed = 0;
  std::int64_t loopsDone = 0;
  bool started = false;
  bool ended = false;
  bool inTimeline = false;

  bool IsLive() const { return !ended && owner && (!target || *target); }
  /// From its creation to its end; an endless one counts a single loop.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  /// Goes on to `time` seconds after its creation.
  void Seek(double time);
  void Complete();

 private:
  void Start();
  void Show(double timeInLoop, bool backwards);
  void ShowParts(double time, bool backwards);
  void Rewind();
  void Finish();
  void Call(const std::function<void()>& callback) const;
};

/// Moves the running tweens. Only the engine uses it.
class TweenPlayer {
 public:
  static TweenPlayer& Get();

  Tween Add(std::shared_ptr<TweenState> tween);
  void Update(float seconds);
  void KillIf(const std::function<bool(const TweenState&)>& matches, bool complete);
  void Clear() { mTweens.clear(); }

 private:
  std::vector<std::shared_ptr<TweenState>> mTweens;
};

}  // namespace quill
