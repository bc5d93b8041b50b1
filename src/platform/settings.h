#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace quill {

/// Values that survive a restart. Every change replaces the file whole, so a kill leaves the old or the new;
/// the file is for its owner alone.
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
  /// Why the last change could not be saved; empty when it was. The value stays in memory either way.
  std::error_code SaveError() const { return mSaveError; }

 private:
  void Save();

  std::filesystem::path mFile;
  std::map<std::string, std::string, std::less<>> mValues;
  std::error_code mSaveError;
};

}  // namespace quill
