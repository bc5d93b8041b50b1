/*
 * Keeps particles in the local space of their node and steps them once per late update. `Play`
 * emits nothing itself but marks what is due; the update then ages and moves those in flight,
 * emits new ones and asks for a redraw, and drawing reads the result without changing it. Once
 * emission has ended and the last particle is gone, the update returns at once.
 */
#include "engine/animation/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/templates.h"

namespace quill {
namespace {

constexpr int kMostParticles = 500;
constexpr float kDotSize = 16;

Vec2 Heading(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

QUILL_SCRIPT(Particles)

void Particles::Bind(Binder& binder) {
  binder.Fields("sprite, colors, burst, rate, duration", mSprite, mColors, mBurst, mRate, mDuration);
  binder.Fields("lifetime, speed, startSize, endScale, fade", mLifetime, mSpeed, mStartSize, mEndScale,
                mFade);
  binder.Fields("direction, spread, gravity, spin", mDirection, mSpread, mGravity, mSpin);
  binder.Fields("trail, autoPlay", mTrail, mAutoPlay);
}

void Particles::OnShown() {
  if (mAutoPlay) Play();
}

void Particles::Play() {
  // A generator of its own, so that decoration never shifts the numbers that the game draws.
  mRandom.seed(mRandom() + static_cast<unsigned>(Time::FrameCount() + GetNode()->SiblingIndex()));
  mEmitting = true;
  mBurstDue = true;
  mElapsed = 0;
  mOwed = 0;
}

void Particles::Stop() { mEmitting = false; }

void Particles::Clear() {
  Stop();
  if (!std::exchange(mParticles, {}).empty()) Engine::Get().Invalidate();
}

void Particles::OnLateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta();
  // Moving comes before emitting, so new particles start at age 0 and mLastToWorld is current for
  // them, even after an idle spell.
  Advance(seconds);
  if (mEmitting) {
    // Whole particles are emitted and the fraction is carried over: at rate 25 a step of 0.1
    // seconds owes 2.5, emits 2 and keeps 0.5.
    mOwed += mRate * seconds;
    mElapsed += seconds;
    const float due = std::floor(mOwed);
    mOwed -= due;
    Emit(static_cast<int>(due) + (std::exchange(mBurstDue, false) ? mBurst : 0));
    // Checked after emitting, so with a rate of 0 the burst still comes out once. A duration of 0
    // or less streams until Stop.
    mEmitting = mRate > 0 && (mDuration <= 0 || mElapsed < mDuration);
  }
  Engine::Get().Invalidate();
}

void Particles::Advance(float seconds) {
  const Affine toWorld = GetNode()->LocalToWorld();
  // For a trail this maps the last update's local space to the present one, so that particles stay
  // behind in the world: if the node moves 10 to the right, their local x drops by 10.
  const Affine drift = mTrail ? toWorld.Inverse() * mLastToWorld : Affine{};
  mLastToWorld = toWorld;
  for (Particle& particle : mParticles) {
    particle.velocity.y -= mGravity * seconds;
    particle.position = drift * particle.position + particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

float Particles::Between(Vec2 range) {
  return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(mRandom));
}

void Particles::Emit(int count) {
  const Rect area = GetNode()->LocalRect();
  // What exceeds the limit is dropped, not postponed: with 480 in flight, a request for 30 adds
  // 20.
  for (count = std::min(count, kMostParticles - Count()); count > 0; --count) {
    Particle& particle = mParticles.emplace_back();
    particle.position = {Between({area.min.x, area.max.x}), Between({area.min.y, area.max.y})};
    const Vec2 heading = Heading(mDirection + Between({-mSpread / 2, mSpread / 2}));
    particle.velocity = heading * Between(mSpeed);
    particle.color = mColors.empty() ? kWhite : mColors[mRandom() % mColors.size()];
    particle.angle = mSpin == 0 ? 0 : Between({0, 360});
    particle.spin = Between({-mSpin, mSpin});
    particle.size = Between(mStartSize);
    // Keeps the lifetime from being zero, by which OnDraw would divide.
    particle.lifetime = std::max(Between(mLifetime), static_cast<float>(Engine::kFrameTime));
  }
}

void Particles::OnDraw(Painter& painter) {
  const float aspect = mSprite ? mSprite.Size().y / mSprite.Size().x : 1;
  for (const Particle& particle : mParticles) {
    const float life = particle.age / particle.lifetime;
    // Fading fills the last share of life: with mFade at 0.4, alpha is full up to 0.6 of it and
    // one half at 0.8.
    const float alpha = mFade > 0 ? std::min((1 - life) / mFade, 1.0f) : 1;
    // The size goes into the transform, so that all dots are one picture to the renderer.
    const float scale = particle.size * Lerp(1.0f, mEndScale, life) / kDotSize;
    const Vec2 xAxis = Heading(particle.angle) * scale;
    Painter::Options options;
    options.tint = particle.color.WithAlpha(particle.color.a * alpha);
    options.transform = {xAxis, {-xAxis.y, xAxis.x}, particle.position};
    const Vec2 half = Vec2{1, aspect} * (kDotSize / 2);
    if (mSprite) {
      painter.DrawSprite(mSprite, {-half, half}, options);
    } else {
      painter.DrawShape({.top = kWhite, .bottom = kWhite, .radius = kDotSize / 2}, {-half, half}, options);
    }
  }
}

}  // namespace quill
