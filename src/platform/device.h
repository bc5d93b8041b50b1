#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace quill {

enum class SystemLanguage { Other, Thai, Indonesian };

/// What a phone would tell about itself. On the desktop these are options and defaults.
struct Device {
  std::string appId = "org.example.quill";
  bool isPhone = false;  ///< false: the desktop player
  SystemLanguage language = SystemLanguage::Other;
  Vec3 acceleration;  ///< in g; zero on x and y is lying flat
  std::set<std::string> installedApps;
  std::vector<std::string> launchedApps;

  /// False when no such application is installed.
  bool LaunchApp(const std::string& id) {
    if (!installedApps.contains(id)) return false;
    launchedApps.push_back(id);
    return true;
  }
};

/// From the locale's environment variables.
SystemLanguage DetectSystemLanguage();

}  // namespace quill
