/*
 * Turns each request to animate something into a TweenState that knows how to read the start value
 * and how to write a value at a share of the way. The player owns that state and drives it from
 * its Update; the Tween handed back holds only a weak pointer, through which its setters edit the
 * state before returning the handle for chaining. The start value is read when the tween starts,
 * not when it is made. A timeline is a state that has parts in place of a writer.
 */
#include "engine/tween.h"

#include <tweeny/easing.h>

#include "engine/graphic.h"
#include "engine/tween_player.h"

namespace quill {
namespace {

template <class Curve>
float Run(float t) {
  return Curve::run(t, 0.0f, 1.0f);
}

/// Exact at both ends.
template <class T>
T Between(T from, T to, float share) {
  return share == 1 ? to : Lerp(from, to, share);
}

// Shifts `from` by whole turns until it is at most 180 degrees from `to`. From 350 to 10 the
// difference is -340, its remainder 20 and the result -10, so the tween turns 20 degrees instead
// of 340. Moving the start leaves the end exactly as asked.
float NearestTurn(float from, float to) { return to - std::remainder(to - from, 360.0f); }

Tween Start(const Ref<const Object>& owner, std::optional<Ref<Node>> target, float duration,
            std::function<TweenState::Writer()> begin) {
  const auto tween = std::make_shared<TweenState>();
  tween->owner = owner;
  tween->target = std::move(target);
  // A negative or NaN duration counts as 0, and such a tween goes to its end value on the first
  // update past its delay.
  tween->duration = duration > 0 ? duration : 0;
  tween->begin = std::move(begin);
  return TweenPlayer::Get().Add(tween);
}

/// Tweens what `get` reads from the node, through `set`.
template <class T, class Get, class Set>
Tween Change(const Ref<const Object>& owner, const NodeArg& node, T to, float duration, Get get, Set set) {
  // The closures below keep a plain reference, so they may run only while the target lives;
  // TweenState checks its Ref before it calls them.
  Node& target = *node.Get();
  return Start(owner, node.Get(), duration, [&target, to, get, set]() -> TweenState::Writer {
    const T from = std::invoke(get, target);
    return [&target, from, to, set](float share) { std::invoke(set, target, Between(from, to, share)); };
  });
}

template <class Apply>
Tween Edit(const Tween& handle, const std::weak_ptr<TweenState>& state, Apply apply) {
  // The lock keeps the state alive while `apply` runs; once the tween is gone, the edit does
  // nothing.
  if (const auto tween = state.lock()) apply(*tween);
  return handle;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  using E = tweeny::easing;
  // In the order of `Ease`.
  static constexpr float (*kCurves[])(float) = {
      Run<E::linearEasing>,           Run<E::sinusoidalInEasing>,  Run<E::sinusoidalOutEasing>,
      Run<E::sinusoidalInOutEasing>,  Run<E::quadraticInEasing>,   Run<E::quadraticOutEasing>,
      Run<E::quadraticInOutEasing>,   Run<E::cubicInEasing>,       Run<E::cubicOutEasing>,
      Run<E::cubicInOutEasing>,       Run<E::quarticInEasing>,     Run<E::quarticOutEasing>,
      Run<E::quarticInOutEasing>,     Run<E::exponentialInEasing>, Run<E::exponentialOutEasing>,
      Run<E::exponentialInOutEasing>, Run<E::circularInEasing>,    Run<E::circularOutEasing>,
      Run<E::circularInOutEasing>,    Run<E::backInEasing>,        Run<E::backOutEasing>,
      Run<E::backInOutEasing>,        Run<E::elasticOutEasing>,    Run<E::elasticInOutEasing>,
      Run<E::bounceOutEasing>,
  };
  // Compares only the count with the last ease, so entries in the wrong order pass, and a new last
  // ease must be named here.
  static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::OutBounce) + 1);
  return kCurves[static_cast<int>(ease)](t);
}

Tween Tween::SetEase(Ease ease) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.ease = ease; });
}

// The delay runs in scaled time: 1 second at a time scale of 2 takes half a second.
Tween Tween::SetDelay(float seconds) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return Edit(*this, mState, [&](TweenState& tween) {
    // Any negative count means endless, and 0 plays once.
    tween.loops = loops < 0 ? kEndless : std::max(loops, 1);
    tween.loopType = type;
  });
}

Tween Tween::SetTimeScale(float scale) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.timeScale = scale; });
}

Tween Tween::SetId(std::string id) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit(*this, mState, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
  return Edit(*this, mState, [&](TweenState& timeline) {
    const auto tween = part.mState.lock();
    if (!tween) return;
    // The player now skips the part and drops it at its next update; from then on the timeline's
    // own pointer keeps it alive.
    tween->inTimeline = true;
    timeline.parts.push_back({atSeconds, tween});
    // A part at 1 with a delay of 0.5, a duration of 2 and a time scale of 2 ends at 1 + 2.5 / 2 =
    // 2.25. Its length is read only here, so later changes to the part do not stretch the
    // timeline.
    timeline.duration = std::max(timeline.duration, atSeconds + tween->Length() / tween->timeScale);
  });
}

Tween Tween::Append(const Tween& part) const {
  // The old duration is stored before Insert extends it, so that a Join that follows starts with
  // this part, not after it.
  return Edit(*this, mState,
              [&](TweenState& timeline) { Insert(timeline.lastAppendedAt = timeline.duration, part); });
}

Tween Tween::Join(const Tween& part) const {
  return Edit(*this, mState, [&](TweenState& timeline) { Insert(timeline.lastAppendedAt, part); });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit(*this, mState, [&](TweenState& timeline) {
    // With 2 seconds so far and an interval of 1, a following Join starts at 2 and a following
    // Append at 3.
    timeline.lastAppendedAt = timeline.duration;
    timeline.duration += seconds;
  });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  return Edit(*this, mState, [&](TweenState& timeline) {
    // A tween of no length completes as soon as the timeline reaches it, and adds nothing to the
    // duration.
    Append(Start(timeline.owner, {}, 0, {}).OnComplete(std::move(callback)));
  });
}

bool Tween::IsActive() const {
  const auto tween = mState.lock();
  return tween && tween->IsLive();
}

// Only marks the state: no callback runs, and the player drops it at the end of its next update.
void Tween::Kill() const {
  Edit(*this, mState, [](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const {
  Edit(*this, mState, [](TweenState& tween) { tween.Complete(); });
}

Tween Tweener::Move(const NodeArg& node, Vec2 to, float duration) const {
  return Change(mOwner, node, to, duration, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tweener::LocalMove(const NodeArg& node, Vec2 to, float duration) const {
  return Change(mOwner, node, to, duration, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tweener::LocalMoveX(const NodeArg& node, float to, float duration) const {
  const auto get = [](Node& target) { return target.LocalPosition().x; };
  return Change(mOwner, node, to, duration, get, &Node::SetLocalX);
}

Tween Tweener::LocalMoveY(const NodeArg& node, float to, float duration) const {
  const auto get = [](Node& target) { return target.LocalPosition().y; };
  return Change(mOwner, node, to, duration, get, &Node::SetLocalY);
}

Tween Tweener::Scale(const NodeArg& node, Vec2 to, float duration) const {
  return Change(mOwner, node, to, duration, &Node::Scale,
                [](Node& target, Vec2 scale) { target.SetScale(scale); });
}

Tween Tweener::Scale(const NodeArg& node, float to, float duration) const {
  return Scale(node, Vec2{to, to}, duration);
}

Tween Tweener::ScaleY(const NodeArg& node, float to, float duration) const {
  const auto get = [](Node& target) { return target.Scale().y; };
  // Takes x afresh at each write, so that a change made to it meanwhile survives.
  const auto set = [](Node& target, float y) { target.SetScale({target.Scale().x, y}); };
  return Change(mOwner, node, to, duration, get, set);
}

Tween Tweener::Resize(const NodeArg& node, Vec2 to, float duration) const {
  return Change(mOwner, node, to, duration, &Node::Size, &Node::SetSize);
}

Tween Tweener::Rotate(const NodeArg& node, float to, float duration) const {
  const auto get = [to](Node& target) { return NearestTurn(target.WorldAngle(), to); };
  return Change(mOwner, node, to, duration, get, &Node::SetWorldAngle);
}

Tween Tweener::LocalRotate(const NodeArg& node, Vec3 to, float duration) const {
  const auto get = [to](Node& target) {
    const Vec3 from = target.Rotation();
    return Vec3{NearestTurn(from.x, to.x), NearestTurn(from.y, to.y), NearestTurn(from.z, to.z)};
  };
  return Change(mOwner, node, to, duration, get, &Node::SetRotation);
}

Tween Tweener::Spin(const NodeArg& node, float by, float duration) const {
  // `by` is not reduced to the nearest turn: 720 makes two full turns.
  return Start(mOwner, node.Get(), duration, [target = node.Get(), by]() -> TweenState::Writer {
    return [target, from = target->Angle(), by](float share) { target->SetAngle(from + by * share); };
  });
}

Tween Tweener::FadeNode(const NodeArg& node, float to, float duration) const {
  return Change(mOwner, node, to, duration, &Node::Opacity, &Node::SetOpacity);
}

Tween Tweener::Fade(const Ref<Graphic>& graphic, float to, float duration) const {
  const auto get = [graphic](Node&) { return graphic->GetColor().a; };
  return Change(mOwner, graphic, to, duration, get,
                [graphic](Node&, float alpha) { graphic->SetAlpha(alpha); });
}

Tween Tweener::Value(float from, float to, float duration, std::function<void(float)> set) const {
  return Start(mOwner, {}, duration,
               [=]() -> TweenState::Writer { return [=](float share) { set(Between(from, to, share)); }; });
}

Tween Tweener::Count(std::int64_t from, std::int64_t to, float duration,
                     std::function<void(std::int64_t)> set) const {
  // Tweens the share rather than the amount, because a float cannot tell 16777217 from 16777216.
  // The clamp stops curves that overshoot from counting past either end; halves round away from
  // zero, so 2.5 gives 3.
  return Value(0, 1, duration, [=](float share) {
    // A long double holds every 64-bit amount.
    const long double value = Lerp<long double>(from, to, std::clamp(share, 0.0f, 1.0f));
    set(share >= 1 ? to : std::llround(value));
  });
}

// It begins with no length, so one that is still empty at its first update ends there.
Tween Tweener::Timeline() const { return Start(mOwner, {}, 0, {}); }

void KillTweensById(std::string_view id, bool complete) {
  // Unnamed tweens all have an empty id, so an empty one must match nothing.
  TweenPlayer::Get().KillIf([id](const TweenState& tween) { return !id.empty() && tween.id == id; },
                            complete);
}

void KillTweensOf(const NodeArg& node, bool complete) {
  TweenPlayer::Get().KillIf(
      [&](const TweenState& tween) { return tween.target && *tween.target == node.Get(); }, complete);
}

}  // namespace quill
