#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace quill {

enum class LogLevel { Info, Warning, Error };

/// Sends the log to a rotating file in `folder`, and with `verbose` to standard error too.
/// Until this is called, lines reach only the observers.
void OpenLog(const std::filesystem::path& folder, bool verbose);
/// Writes `line` masked, and in the file and on the terminal with its control characters escaped.
void WriteLog(LogLevel level, std::string_view line);

/// `text` with the values of passwords, tokens, receipts and the player's bank account, mail and phone number
/// replaced by "***". It need not be well formed, and JSON that is carried inside a string is masked too.
[[nodiscard]] std::string MaskSecrets(std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sees every line that is logged while it lives.
class LogObserver {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;
  explicit LogObserver(Callback callback);
  ~LogObserver();
  LogObserver(const LogObserver&) = delete;
  LogObserver& operator=(const LogObserver&) = delete;

 private:
  friend  /// Writes `line` masked, and in the file and on the terminal with its control characters escaped.
      void
      WriteLog(LogLevel level, std::string_view line);

  /// `text` with the values of passwords, tokens, receipts and the player's bank account, mail and phone
  /// number replaced by "***". It need not be well formed, and JSON that is carried inside a string is masked
  /// too.
  [[nodiscard]] std::string MaskSecrets(std::string_view text);
  Callback mCallback;
};

}  // namespace quill
