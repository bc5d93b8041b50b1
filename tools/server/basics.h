#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace quill::server {

using Chips = std::int64_t;
using Millis = std::chrono::milliseconds;
/// Playing cards (16 × suit + rank) or dominoes (10 × top + bottom), as they travel.
using Cards = std::vector<int>;

constexpr int kNoChair = -1;

enum class Game { Holdem = 4, Domino = 5, Machine = 6 };

}  // namespace quill::server
