#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace quill {

/// The keys of the persistent settings, and a small palette.
struct GameConfig {
  // For both switches 0, or nothing, means on.
  static constexpr std::string_view SETTING_SOUND = "_SETTING_SOUND_";
  static constexpr std::string_view SETTING_MUSIC = "_SETTING_MUSIC_";
  static constexpr std::string_view LOGIN_USERNAME = "_LOGIN_USERNAME_";
  /// A name in the credential store, never in the settings.
  static constexpr std::string_view LOGIN_PASSWORD = "_LOGIN_PASSWORD_";
  static constexpr std::string_view LANGUAGE_TAG = "_LANGUAGE_TAG_";
  static constexpr std::string_view LOGIN_LOGOURL = "_LOGIN_LOGOURL_";

  // The palette runs from 1 to 15; any other index is white.
  static Color GetColor(int index);
  static std::string_view Get16Color(int index);
  /// For a rich label. `content` is markup too: see `Text::Escape`.
  static std::string GetColorContent(int index, std::string_view content);
};

}  // namespace quill
