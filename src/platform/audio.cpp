#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

// The format of the clips themselves: any finer one would only multiply the memory that they take.
constexpr int kSampleRate = 22050;
constexpr int kSpeakers = 1;
constexpr int kBufferSamples = 512;
/// Voices beyond one for each channel, lent to whichever channel plays a clip over another.
constexpr int kSpareVoices = 16;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful to standard error when there is no sound card; one log line says the same.
void QuietenAlsa() {
  if (void* setter = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setter)(IgnoreAlsaError);
  }
}

/// The open device. A voice belongs to the channel that it last played for.
class Mixer {
 public:
  /// Empty when there is no device.
  static std::unique_ptr<Mixer> Open() {
    QuietenAlsa();
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (initialised &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0) {
      Mix_AllocateChannels(kVoices);
      return std::make_unique<Mixer>();
    }
    LogInfo("There is no audio device, so the game is silent: {}", SDL_GetError());
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }

  ~Mixer() {
    mMusic.reset();
    mClips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(int channel, const fs::path& clip, bool loop, int volume) {
    Stop(channel);
    if (channel != Audio::kMusicChannel) return PlayOnVoice(channel, channel, clip, loop, volume);
    mMusic.reset(Mix_LoadMUS(clip.c_str()));
    if (!mMusic) return ReportUnreadable(clip);
    Mix_VolumeMusic(volume);
    Mix_PlayMusic(mMusic.get(), loop ? -1 : 0);
  }

  void PlayOver(int channel, const fs::path& clip, int volume) {
    for (int voice = Audio::kChannels; voice < kVoices; ++voice) {
      if (Mix_Playing(voice) == 0) return PlayOnVoice(voice, channel, clip, false, volume);
    }
  }

  void Stop(int channel) {
    if (channel == Audio::kMusicChannel) mMusic.reset();
    for (int voice = 0; voice < kVoices; ++voice) {
      if (mOwners[voice] == channel) Mix_HaltChannel(voice);
    }
  }

  bool IsPlaying(int channel) const {
    if (channel == Audio::kMusicChannel && Mix_PlayingMusic() != 0) return true;
    for (int voice = 0; voice < kVoices; ++voice) {
      if (mOwners[voice] == channel && Mix_Playing(voice) != 0) return true;
    }
    return false;
  }

  void SetVolume(int channel, int volume) {
    if (channel == Audio::kMusicChannel) Mix_VolumeMusic(volume);
    for (int voice = 0; voice < kVoices; ++voice) {
      if (mOwners[voice] == channel) Mix_Volume(voice, volume);
    }
  }

 private:
  static constexpr int kVoices = Audio::kChannels + kSpareVoices;
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  static void ReportUnreadable(const fs::path& clip) {
    LogError("The clip {} cannot be played: {}", clip.string(), Mix_GetError());
  }

  void PlayOnVoice(int voice, int channel, const fs::path& clip, bool loop, int volume) {
    auto& chunk = mClips[clip];
    if (!chunk) chunk.reset(Mix_LoadWAV(clip.c_str()));
    if (!chunk) return ReportUnreadable(clip);
    mOwners[voice] = channel;
    Mix_Volume(voice, volume);
    Mix_PlayChannel(voice, chunk.get(), loop ? -1 : 0);
  }

  std::array<int, kVoices> mOwners{};
  std::map<fs::path, std::unique_ptr<Mix_Chunk, Free>> mClips;
  std::unique_ptr<Mix_Music, Free> mMusic;
};

/// Opens the device on a thread, since a sound server can take a second to answer. A loop that is asked for
/// meanwhile starts when it has; a single effect would come too late, and is dropped.
class MixerAudio final : public Audio {
 public:
  void Play(int channel, const fs::path& clip, bool loop) override {
    const std::scoped_lock lock(mMutex);
    mChannels.at(channel).loop = loop ? clip : fs::path();
    if (mMixer) mMixer->Play(channel, clip, loop, mChannels[channel].volume);
  }

  void PlayOver(int channel, const fs::path& clip) override {
    const std::scoped_lock lock(mMutex);
    if (mMixer) mMixer->PlayOver(channel, clip, mChannels.at(channel).volume);
  }

  void Stop(int channel) override {
    const std::scoped_lock lock(mMutex);
    mChannels.at(channel).loop.clear();
    if (mMixer) mMixer->Stop(channel);
  }

  bool IsPlaying(int channel) const override {
    const std::scoped_lock lock(mMutex);
    return mMixer ? mMixer->IsPlaying(channel) : !mChannels.at(channel).loop.empty();
  }

  void SetVolume(int channel, float volume) override {
    const std::scoped_lock lock(mMutex);
    mChannels.at(channel).volume =
        static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (mMixer) mMixer->SetVolume(channel, mChannels[channel].volume);
  }

 private:
  struct Channel {
    fs::path loop;
    int volume = MIX_MAX_VOLUME;
  };

  void OpenDevice() {
    auto mixer = Mixer::Open();
    const std::scoped_lock lock(mMutex);
    mMixer = std::move(mixer);
    for (int channel = 0; mMixer && channel < kChannels; ++channel) {
      const auto& [loop, volume] = mChannels[channel];
      if (!loop.empty()) mMixer->Play(channel, loop, true, volume);
    }
    // SDL keeps an error text for each thread, and frees it only for its own threads.
    SDL_TLSCleanup();
  }

  mutable std::mutex mMutex;
  std::array<Channel, kChannels> mChannels;
  std::unique_ptr<Mixer> mMixer;
  std::jthread mOpener{[this] { OpenDevice(); }};
};

}  // namespace

std::unique_ptr<Audio> OpenAudio() { return std::make_unique<MixerAudio>(); }

}  // namespace quill
