/*
 * Steps through a list of sprites on a timer and puts the current one into the node's `Image`. The
 * play methods only set the direction and the running flag; `OnUpdate` does the stepping, and
 * `ShowFrame` keeps the index and the picture together.
 */
#include "core/widgets/sprite_animation.h"

#include <stdexcept>

#include "core/sound.h"
#include "engine/ui.h"

namespace quill {

QUILL_SCRIPT(UISpriteAnimation)

std::vector<Sprite> UISpriteAnimation::LoadFrames(std::string_view stem) {
  std::vector<Sprite> frames;
  // The first gap ends the list: with 01, 02 and 04 present, two pictures are loaded.
  while (Sprite frame = Sprite::Load(fmt::format("{}_{:02}", stem, frames.size() + 1))) {
    frames.push_back(std::move(frame));
  }
  return frames;
}

void UISpriteAnimation::Bind(Binder& binder) {
  QUILL_BIND(binder, SpriteFrames, FPS, Foward, AutoPlay, Loop, isAutoSetImageSize);
  binder.Property("frames", [this](std::string_view stem) {
    SpriteFrames = LoadFrames(stem);
    if (SpriteFrames.empty()) throw std::invalid_argument("names no numbered pictures");
  });
}

void UISpriteAnimation::OnStart() {
  IsPlaying = AutoPlay;
  if (AutoPlay) Foward = true;
}

void UISpriteAnimation::SetSprite(int index) {
  if (index < 0 || index >= FrameCount()) return;
  const Ref<Image> image = GetComponent<Image>();
  image->SetSprite(SpriteFrames[index]);
  if (isAutoSetImageSize) image->SetNativeSize();
}

void UISpriteAnimation::ShowFrame(int index) {
  mCurFrame = index;
  SetSprite(index);
}

void UISpriteAnimation::Play() { IsPlaying = Foward = true; }

void UISpriteAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void UISpriteAnimation::PlayFromStart(bool autoSetImageSize) {
  isAutoSetImageSize = autoSetImageSize;
  // `OnStart` copies `AutoPlay` into `IsPlaying`, so without this a call made before the start
  // would be undone.
  AutoPlay = true;
  Rewind();
}

void UISpriteAnimation::SetPlaySound(int frameIndex, std::string_view soundName) {
  mPlaySoundFrameIndex = frameIndex;
  mPlayerSoundName = soundName;
}

void UISpriteAnimation::Stop() {
  ShowFrame(0);
  IsPlaying = false;
}

void UISpriteAnimation::Rewind() {
  ShowFrame(0);
  Play();
}

void UISpriteAnimation::OnUpdate() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += Time::Delta();
  // At 5 FPS a step needs more than 0.2 seconds. The surplus is dropped, so an update steps by one
  // picture at most.
  if (mDelta * FPS <= 1) return;
  mDelta = 0;
  // Tested before the step, so a single play also sounds its last frame. The default -1 matches no
  // frame.
  if (mCurFrame == mPlaySoundFrameIndex) PlaySound(mPlayerSoundName);

  const int next = mCurFrame + (Foward ? 1 : -1);
  if (next >= 0 && next < FrameCount()) {
    ShowFrame(next);
  } else if (Loop) {
    ShowFrame(next < 0 ? FrameCount() - 1 : 0);
  } else {
    // The end picture stays and `mCurFrame` with it; `Rewind` starts over.
    IsPlaying = false;
  }
}

}  // namespace quill
