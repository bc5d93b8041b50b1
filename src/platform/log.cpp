#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

#include "platform/private_files.h"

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

/// How many bytes the UTF-8 sequence at the start of `text` takes, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xc2 ? 0
                             : lead < 0xe0 ? 2
                             : lead < 0xf5 ? 3 + (lead >= 0xf0)
                                           : 0;
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xc0) != 0x80) return 0;
  }
  return length;
}

/// Lines quote what peers sent, which must neither forge a line nor steer a terminal: control characters,
/// those of eight bits too, and bytes that are not UTF-8 are written as escapes.
std::string Printable(std::string_view line) {
  std::string printable;
  printable.reserve(line.size());
  while (!line.empty()) {
    const std::size_t length = SequenceLength(line);
    const auto lead = static_cast<unsigned char>(line[0]);
    if (length == 0) {
      printable += fmt::format("\\x{:02x}", lead);
    } else if (lead == '\n') {
      printable += "\\n";
    } else if (lead == '\r') {
      printable += "\\r";
    } else if (lead == '\t') {
      printable += "\\t";
    } else if (lead < ' ' || lead == 0x7f) {
      printable += fmt::format("\\x{:02x}", lead);
    } else if (lead == 0xc2 && static_cast<unsigned char>(line[1]) < 0xa0) {
      printable += fmt::format("\\u{:04x}", static_cast<unsigned char>(line[1]));
    } else {
      printable.append(line.substr(0, length));
    }
    line.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return printable;
}

}  // namespace

void OpenLog(const std::filesystem::path& folder, bool verbose) {
  MakePrivateFolder(folder);
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  auto& sinks = log.logger.sinks();
  sinks.clear();
  if (verbose) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  spdlog::file_event_handlers privately;
  // Before each file is opened, the first and those that rotation begins: 0600 from the start.
  privately.before_open = [](const spdlog::filename_t& file) { static_cast<void>(MakePrivateFile(file)); };
  try {
    const auto file = (folder / "quill.log").string();
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileLimit, kOlderFiles,
                                                                           false, privately));
  } catch (const spdlog::spdlog_ex& error) {
    fmt::print(stderr, "No log file is kept: {}\n", error.what());
  }
  log.logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  log.logger.flush_on(spdlog::level::info);
}

void WriteLog(LogLevel level, std::string_view line) {
  const std::string masked = MaskSecrets(line);
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  if (!log.logger.sinks().empty()) log.logger.log(ToSpdlog(level), Printable(masked));
  for (const LogObserver* observer : log.observers) observer->mCallback(level, masked);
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
