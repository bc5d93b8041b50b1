#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace quill::sim {

struct Tally {
  /// Those that ended before the player's eyes, by game id.
  std::map<std::string, int> hands;
  /// Those of them in which the player took part.
  int handsPlayed = 0;
  int taps = 0;
  int faults = 0;
  int comparisons = 0;
  double seconds = 0;
  /// The paths of those that were open at some time.
  std::set<std::string> pages;

  int Hands() const;
};

struct Finding {
  std::string what;
  /// The taps, faults and frames that led to it, a line each.
  std::string journal;
};

/// Plays `hands` hands with a new client and a new server, and adds them to `tally`. Equal seeds play alike.
std::optional<Finding> PlaySession(std::uint32_t seed, int hands, Tally& tally);

}  // namespace quill::sim
