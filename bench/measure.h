#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace quill {

/// Runs `prepare` and then `work` in every iteration, and times only `work`. Budgets are medians and 99th
/// percentiles, so it reports those too. Register the benchmark with `UseManualTime`.
template <class Prepare, class Work>
void Measure(benchmark::State& state, Prepare prepare, Work work) {
  std::vector<double> seconds;
  for ([[maybe_unused]] auto iteration : state) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.SetIterationTime(seconds.back());
  }
  std::ranges::sort(seconds);
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
  state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
}

}  // namespace quill
