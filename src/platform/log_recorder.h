#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log.h"

namespace quill {

/// Keeps the lines that any thread logs while it lives.
class LogRecorder {
 public:
  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(mMutex);
    return mLines;
  }
  /// How many lines contain `part`.
  int Count(std::string_view part) const {
    const std::scoped_lock lock(mMutex);
    const auto contains = [part](const std::string& line) { return line.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(mLines, contains));
  }
  void Clear() {
    const std::scoped_lock lock(mMutex);
    mLines.clear();
  }

 private:
  mutable std::mutex mMutex;
  std::vector<std::string> mLines;
  LogObserver mObserver{[this](LogLevel, std::string_view line) {
    const std::scoped_lock lock(mMutex);
    mLines.emplace_back(line);
  }};
};

}  // namespace quill
