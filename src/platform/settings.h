#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quill {

/// Values that survive a restart. Every change replaces the file whole, so a kill leaves the old or the new.
class Settings {
 public:
  /// A damaged file is set aside.
  explicit Settings(std::filesystem::path file);

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  void Save() const;

  std::filesystem::path mFile;
  std::map<std::string, std::string, std::less<>> mValues;
};

}  // namespace quill
