/*
 * Takes the language from the first locale variable that is neither unset nor empty, even when
 * that language is just Other.
 */
#include "platform/device.h"

#include <cstdlib>
#include <string_view>

namespace quill {

SystemLanguage DetectSystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale = value;
    // "th_TH.UTF-8" gives "th"; a value without a separator, such as "C", is kept whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "th") return SystemLanguage::Thai;
    return language == "id" ? SystemLanguage::Indonesian : SystemLanguage::Other;
  }
  return SystemLanguage::Other;
}

}  // namespace quill
