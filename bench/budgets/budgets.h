#pragma once

// What the budget rows share: timing, memory figures and a client in the lobby.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "support/sign_in.h"

namespace quill {

using Samples = std::vector<double>;

template <class Work>
inline double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Percentile(Samples samples, int percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

/// A line of /proc/self/status, such as "VmRSS:".
inline double Mebibytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word && word != field;) continue;
  status >> kibibytes;
  return kibibytes / 1024;
}

/// What the allocator has handed out and not got back, from the heap and as mappings of their own.
inline double AllocatedMebibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

inline void Print(std::string_view what, std::string_view measured, std::string_view budget) {
  fmt::print("| {} | {} | {} |\n", what, measured, budget);
  std::fflush(stdout);
}

/// A client in the lobby, which writes its log as a player's does.
struct Lobby {
  explicit Lobby(Peer peer = Peer::Practice) : game({.peer = peer, .keepHistory = false}) {
    OpenLog(game.DataDir(), false);
    SignIn(game);
    game.Wait(2);
    Frame();
  }
  void Frame() {
    game.Frames(1);
    game.GetEngine().Draw();
  }
  Driver game;
};

}  // namespace quill
