#pragma once

#include <array>
#include <string>
#include <vector>

namespace quill {

/// What the practice server sent to a real client in one place. At a table the first frame enters it.
using Recording = std::vector<std::string>;

/// Of the lobby, hold'em, domino and the machine.
std::array<Recording, 4> RecordGames();

/// The account that played them.
inline constexpr char kRecordedName[] = "alice";
inline constexpr char kRecordedId[] = "1001";

}  // namespace quill
