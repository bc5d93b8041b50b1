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
  /// What becomes of a file that is there but cannot be read, or is damaged.
  enum class IfUnreadable {
    SetAside,  ///< it takes the name with ".damaged" added, and the values start empty
    Keep,      ///< it stays as it is, and no change is saved over what it may hold
  };

  explicit Settings(std::filesystem::path file, IfUnreadable ifUnreadable = IfUnreadable::SetAside);

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void Remove(std::string_view key);
  /// Why the last change could not be saved; empty when it was. The value stays in memory either way.
  std::error_code SaveError() const { return mSaveError; }
  /// Why a file that is kept could not be read; empty when it was read, or is missing.
  std::error_code ReadError() const { return mReadError; }

 private:
  void Save();

  std::filesystem::path mFile;
  std::map<std::string, std::string, std::less<>> mValues;
  std::error_code mSaveError;
  std::error_code mReadError;
};

}  // namespace quill
