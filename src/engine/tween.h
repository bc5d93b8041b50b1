#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace quill {

class Graphic;
struct TweenState;

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  OutElastic, InOutElastic, OutBounce,
};
// clang-format on

/// The curve's value at `t`, from 0 to 1.
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

/// Names a tween or a timeline; all of it is harmless once that has ended. A tween reads its start value
/// when its delay ends, and runs on while its target is hidden.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetTimeScale(float scale) const;
  Tween SetId(std::string id) const;
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  /// At the end of every loop.
  Tween OnStepComplete(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  // A timeline takes over the tweens that it is given; set them up before.

  /// After everything so far.
  Tween Append(const Tween& part) const;
  /// Beside the last one appended.
  Tween Join(const Tween& part) const;
  Tween Insert(float atSeconds, const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  bool IsActive() const;
  /// Stops where it is.
  void Kill() const;
  /// Stops at its end value, and calls its completion.
  void Complete() const;

 private:
  std::weak_ptr<TweenState> mState;
};

/// Starts tweens, which end with their owner or their target. Durations are seconds of game time.
class Tweener {
 public:
  explicit Tweener(Ref<const Object> owner) : mOwner(std::move(owner)) {}

  /// To a world position.
  Tween Move(const NodeArg& node, Vec2 to, float duration) const;
  Tween LocalMove(const NodeArg& node, Vec2 to, float duration) const;
  Tween LocalMoveX(const NodeArg& node, float to, float duration) const;
  Tween LocalMoveY(const NodeArg& node, float to, float duration) const;
  Tween Scale(const NodeArg& node, Vec2 to, float duration) const;
  Tween Scale(const NodeArg& node, float to, float duration) const;
  Tween ScaleY(const NodeArg& node, float to, float duration) const;
  Tween Resize(const NodeArg& node, Vec2 to, float duration) const;
  /// To a world angle, the shortest way.
  Tween Rotate(const NodeArg& node, float to, float duration) const;
  /// The shortest way about each axis.
  Tween LocalRotate(const NodeArg& node, Vec3 to, float duration) const;
  /// By any number of degrees about z.
  Tween Spin(const NodeArg& node, float by, float duration) const;
  /// The opacity of a node with its descendants.
  Tween FadeNode(const NodeArg& node, float to, float duration) const;
  /// The alpha of one image's or label's colour.
  Tween Fade(const Ref<Graphic>& graphic, float to, float duration) const;
  Tween Value(float from, float to, float duration, std::function<void(float)> set) const;
  Tween Count(std::int64_t from, std::int64_t to, float duration,
              std::function<void(std::int64_t)> set) const;
  /// Tweens one after another and side by side.
  Tween Timeline() const;

 private:
  Ref<const Object> mOwner;
};

void KillTweensById(std::string_view id, bool complete = false);
/// The tweens that change this node, or a graphic on it.
void KillTweensOf(const NodeArg& node, bool complete = false);

}  // namespace quill
