#pragma once

// The peak of the process's resident memory over a stretch of a run.

#include <fstream>
#include <string>

namespace quill {

/// In MiB, since the last `ResetPeak`.
inline double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  status >> kibibytes;
  return kibibytes / 1024;
}

/// From now on, the peak counts from what the process holds now.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace quill
