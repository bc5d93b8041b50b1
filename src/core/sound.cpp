/*
 * Finds clips by name and plays them through the platform's audio, with the player's settings
 * applied. `Init` must run first, since it fills the dictionary in which every clip is looked up.
 * Music has its own source; effects share two, and a flag for each tells whether it loops.
 */
#include "core/sound.h"

#include <algorithm>

#include "core/editions.h"
#include "core/game_config.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace quill {
namespace {

Audio& Sources() { return *GetPlatform().audio; }

bool IsSwitchedOff(std::string_view setting) { return GetPlatform().settings->GetInt(setting) != 0; }

}  // namespace

void SoundManager::Init() {
  mSoundDictionary.clear();
  // With the error code, a missing folder gives an empty loop instead of an exception.
  std::error_code missingFolder;
  for (const auto& file :
       std::filesystem::directory_iterator(GetPlatform().resourceDir / "sound", missingFolder)) {
    // The key is the file name without its extension: "click.wav" is found as "click".
    if (file.path().extension() == ".wav") mSoundDictionary.emplace(file.path().stem(), file.path());
  }
}

const std::filesystem::path* SoundManager::FindClip(std::string_view name) const {
  const auto found = mSoundDictionary.find(name);
  return found == mSoundDictionary.end() ? nullptr : &found->second;
}

void SoundManager::PlayBG(std::string_view bgName, bool isInGame) {
  // Asked once and kept; a stored false counts as an answer too.
  if (!mEditionHasMusic) mEditionHasMusic = Editions::IsNameInPackageName();
  const Editions::Flags& edition = Editions::GetFlags();
  const std::filesystem::path* clip =
      *mEditionHasMusic ? FindClip(isInGame ? edition.BGMGameClip : edition.BGMLobbyClip) : nullptr;
  // Also the way out when the edition's own clip is not in the folder.
  if (!clip) clip = FindClip(bgName);
  if (!clip) return LogError("bgName : {} is not exist !!!", bgName);
  // The volume is set before the start, so music that is switched off is not heard even briefly.
  BGMude();
  Sources().Play(kMusicSource, *clip, true);
}

void SoundManager::StopBG() { Sources().Stop(kMusicSource); }

void SoundManager::BGMude() {
  Sources().SetVolume(kMusicSource, IsSwitchedOff(GameConfig::SETTING_MUSIC) ? 0 : 1);
}

bool SoundManager::PlayEffect(std::string_view soundName, bool loop) {
  if (IsSwitchedOff(GameConfig::SETTING_SOUND)) return false;
  const std::filesystem::path* clip = FindClip(soundName);
  if (!clip) {
    LogError("soundName : {} is not exist !!!", soundName);
    return false;
  }
  // The second source is taken whenever the first is busy, even if it is playing itself.
  const int source = kEffectSources[Sources().IsPlaying(kEffectSources[0]) ? 1 : 0];
  mLooping[source] = loop;
  Sources().Play(source, *clip, loop);
  return true;
}

void SoundManager::PlaySound(std::string_view soundName) { PlayEffect(soundName, false); }

void SoundManager::PlaySoundLoop(std::string_view soundName) {
  // Only a loop that has started counts.
  if (PlayEffect(soundName, true)) ++mLoopCount;
}

void SoundManager::StopEffect(int source) {
  Sources().Stop(source);
  mLooping[source] = false;
}

void SoundManager::StopLoopSound() {
  // Kept from going below zero, because a loop that never started may still get its stop. With two
  // loops running, the first stop leaves a count of 1 and both sound on; the second ends them.
  // Effects that do not loop play out.
  mLoopCount = std::max(0, mLoopCount - 1);
  if (mLoopCount > 0) return;
  for (const int source : kEffectSources) {
    if (mLooping[source]) StopEffect(source);
  }
}

void SoundManager::StopSound() {
  // A count left over from loops that no longer sound would keep the next loop going for ever.
  mLoopCount = 0;
  for (const int source : kEffectSources) StopEffect(source);
}

}  // namespace quill
