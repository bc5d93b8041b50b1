/*
 * Looks up a domino sound's clip name through LocManager, and plays the clip by that name.
 */
#pragma once

#include <string>

#include "core/sound.h"
#include "core/text/loc_manager.h"

namespace quill::Game5 {

using enum enDominoSound;

inline std::string ClipOf(enDominoSound sound) { return LocManager::GetInstance().GetSoundName(sound); }
inline void PlayClip(enDominoSound sound) { PlaySound(ClipOf(sound)); }

}  // namespace quill::Game5
