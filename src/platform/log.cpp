#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace quill {
namespace {

constexpr std::size_t kFileLimit = 1 << 20;
constexpr std::size_t kOlderFiles = 2;

/// The log belongs to the process: every thread and every client writes to the same one.
struct Log {
  std::recursive_mutex mutex;
  spdlog::logger logger{"quill"};
  std::vector<const LogObserver*> observers;
};

/// Never destroyed, because a detached thread may still log while the process exits.
Log& TheLog() {
  static Log& log = *new Log;
  return log;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

/// Lines quote what peers sent, which must neither forge a line nor steer a terminal.
std::string Printable(std::string_view line) {
  std::string printable(line);
  for (char& c : printable) {
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = ' ';
  }
  return printable;
}

}  // namespace

void OpenLog(const std::filesystem::path& folder, bool verbose) {
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  auto& sinks = log.logger.sinks();
  sinks.clear();
  if (verbose) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  try {
    const auto file = (folder / "quill.log").string();
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileLimit, kOlderFiles));
  } catch (const spdlog::spdlog_ex& error) {
    fmt::print(stderr, "No log file is kept: {}\n", error.what());
  }
  log.logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  log.logger.flush_on(spdlog::level::info);
}

void WriteLog(LogLevel level, std::string_view line) {
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  if (!log.logger.sinks().empty()) log.logger.log(ToSpdlog(level), Printable(line));
  for (const LogObserver* observer : log.observers) observer->mCallback(level, line);
}

LogObserver::LogObserver(Callback callback) : mCallback(std::move(callback)) {
  const std::scoped_lock lock(TheLog().mutex);
  TheLog().observers.push_back(this);
}

LogObserver::~LogObserver() {
  const std::scoped_lock lock(TheLog().mutex);
  std::erase(TheLog().observers, this);
}

}  // namespace quill
