#include "platform/settings.h"

#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>

#include "platform/log.h"
#include "platform/private_files.h"

namespace quill {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The file is the heading, a quoted key and a quoted value for each entry, and the ending, which shows it is
// whole.
constexpr std::string_view kHeading = "quill-settings-1";
constexpr std::string_view kEnding = "end";

std::optional<Values> Read(std::istream& in) {
  const auto atQuote = [&in] { return (in >> std::ws).peek() == '"'; };
  std::string word;
  if (!(in >> word) || word != kHeading) return std::nullopt;
  Values values;
  while (atQuote()) {
    std::string key;
    in >> std::quoted(key);
    if (!atQuote()) return std::nullopt;
    in >> std::quoted(values[key]);
  }
  if (!(in >> word) || word != kEnding) return std::nullopt;
  return values;
}

std::string Written(const Values& values) {
  std::ostringstream out;
  out << kHeading << '\n';
  for (const auto& [key, value] : values) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  out << kEnding << '\n';
  return std::move(out).str();
}

}  // namespace

Settings::Settings(std::filesystem::path file, IfUnreadable ifUnreadable) : mFile(std::move(file)) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(mFile, error);
  if (!std::filesystem::exists(status)) return;
  // Setting aside what is no file would clear the way for the next save, which is then likely to be lost.
  if (!std::filesystem::is_regular_file(status)) {
    LogWarning("{} is no file", mFile.string());
    if (ifUnreadable == IfUnreadable::Keep) {
      mReadError = std::make_error_code(std::filesystem::is_directory(status) ? std::errc::is_a_directory
                                                                              : std::errc::invalid_argument);
    }
    return;
  }
  std::string bytes;
  error = ReadFile(mFile, bytes);
  std::istringstream in(bytes);
  if (!error) {
    if (auto values = Read(in)) {
      mValues = std::move(*values);
      return;
    }
    error = std::make_error_code(std::errc::bad_message);
  }
  if (ifUnreadable == IfUnreadable::Keep) {
    mReadError = error;
    LogError("{} cannot be read, and is kept as it is: {}", mFile.string(), error.message());
    return;
  }
  const std::string aside = mFile.string() + ".damaged";
  std::filesystem::rename(mFile, aside, error);
  LogWarning("The settings are damaged; starting from the defaults ({})",
             error ? error.message() : "kept as " + aside);
}

bool Settings::Has(std::string_view key) const { return mValues.contains(key); }

int Settings::GetInt(std::string_view key, int fallback) const {
  const std::string text = GetString(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = mValues.find(key);
  return found == mValues.end() ? std::string(fallback) : found->second;
}

void Settings::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Settings::SetString(std::string_view key, std::string_view value) {
  const auto [entry, added] = mValues.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = value;
  Save();
}

void Settings::Remove(std::string_view key) {
  if (mValues.erase(std::string(key)) > 0) Save();
}

void Settings::Save() {
  mSaveError = mReadError ? mReadError : ReplaceFile(mFile, Written(mValues));
  if (mSaveError) LogError("The settings could not be saved to {}: {}", mFile.string(), mSaveError.message());
}

}  // namespace quill
