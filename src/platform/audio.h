#pragma once

#include <filesystem>
#include <memory>

namespace quill {

/// A few numbered channels, each playing one clip file at a time.
class Audio {
 public:
  static constexpr int kChannels = 8;
  /// Streams its clip from the file; the other channels keep theirs decoded in memory.
  static constexpr int kMusicChannel = 0;

  virtual ~Audio() = default;
  /// Replaces what the channel plays.
  virtual void Play(int channel, const std::filesystem::path& clip, bool loop) = 0;
  /// Plays a clip once over whatever else sounds; stopping the channel stops it too.
  virtual void PlayOver(int channel, const std::filesystem::path& clip) = 0;
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  /// From 0 to 1; it outlasts the clip.
  virtual void SetVolume(int channel, float volume) = 0;
};

/// Silent when there is no audio device.
std::unique_ptr<Audio> OpenAudio();

}  // namespace quill
