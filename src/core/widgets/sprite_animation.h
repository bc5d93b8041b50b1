#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphic.h"

namespace quill {

/// Shows a list of pictures, one after another, in its node's image. A template lists them in `SpriteFrames`,
/// or says `frames="Shuffle/Cards"`.
class UISpriteAnimation : public Component {
 public:
  /// The pictures "<stem>_01", "<stem>_02" and on, as many as there are.
  static std::vector<Sprite> LoadFrames(std::string_view stem);

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  /// Nothing happens when there is no such picture.
  void SetSprite(int index);
  void Play();
  void PlayReverse();
  /// With `autoSetImageSize` the image takes the size of each picture.
  void PlayFromStart(bool autoSetImageSize);
  /// The sound plays when the animation steps away from that frame.
  void SetPlaySound(int frameIndex, std::string_view soundName);
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();

  void Bind(Binder& binder) override;

  std::vector<Sprite> SpriteFrames;
  float FPS = 5;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowFrame(int index);

  int mCurFrame = 0;
  float mDelta = 0;
  int mPlaySoundFrameIndex = -1;
  std::string mPlayerSoundName;
  bool isAutoSetImageSize = true;
};

}  // namespace quill
