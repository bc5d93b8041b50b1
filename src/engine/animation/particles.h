#pragma once

#include <random>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace quill {

/// Throws small sprites out of its node's rectangle. Hiding it removes them.
class Particles : public Component {
 public:
  /// Emits the burst and starts the stream; on a hidden node, when that is shown.
  void Play();
  /// Emits no more; those in flight live on.
  void Stop();
  /// Stops, and removes those in flight.
  void Clear();
  /// Still emitting, or some are in flight.
  bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
  int Count() const { return static_cast<int>(mParticles.size()); }

  void Bind(Binder& binder) override;

 protected:
  void OnShown() override;
  void OnHidden() override { Clear(); }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float angle = 0;
    float spin = 0;
    float size = 0;
    float age = 0;
    float lifetime = 0;
  };

  void OnLateUpdate() override;
  void OnDraw(Painter& painter) override;
  void Advance(float seconds);
  void Emit(int count);
  float Between(Vec2 range);

  // A pair of numbers is a range to draw from.
  Sprite mSprite;
  std::vector<Color> mColors;
  int mBurst = 0;
  float mRate = 0;
  float mDuration = 0;
  Vec2 mLifetime{1, 1};
  Vec2 mSpeed{100, 100};
  Vec2 mStartSize{16, 16};
  float mEndScale = 1;
  float mDirection = 90;
  float mSpread = 360;
  float mGravity = 0;
  float mSpin = 0;
  float mFade = 0.4f;
  bool mTrail = false;
  bool mAutoPlay = false;

  std::vector<Particle> mParticles;
  std::minstd_rand mRandom;
  Affine mLastToWorld;
  float mElapsed = 0;
  float mOwed = 0;
  bool mEmitting = false;
  bool mBurstDue = false;
};

}  // namespace quill
