#pragma once

#include <string>
#include <vector>

#include "sim/stage.h"

namespace quill::sim {

enum class Topic { Place, Seat, Stack, Bet, Cards, Pot, Turn, Balance };

/// One thing as the screen shows it, and as it would show the server's knowledge.
struct Fact {
  Topic topic;
  std::string about;
  std::string shown;
  std::string truth;
};

/// Of the lobby, or of a table or machine that is at rest.
std::vector<Fact> ReadFacts(Stage& stage);

}  // namespace quill::sim
