#pragma once

#include <deque>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "server/practice_inspector.h"
#include "server/random.h"

namespace quill::sim {

inline constexpr const char* kAccount = "alice";

/// What the parts of one session share: the client, the server's truth, chance, and a journal for the report.
class Stage {
 public:
  explicit Stage(std::uint32_t seed)
      : game({.seed = seed, .client = ClientFor(seed), .keepHistory = false}),
        house(game.GetServer()),
        random(seed) {}

  std::optional<TableView> Table() const { return house.TableOf(kAccount); }
  /// The moment that lies a random number of seconds ahead.
  double Later(double least, double most) {
    return game.Now() + least + (most - least) * random.Between(0, 1000) / 1000;
  }

  void Note(std::string_view event) {
    if (journal.size() == kJournalLength) journal.pop_front();
    journal.push_back(fmt::format("{:8.2f} {}", game.Now(), event));
  }

  Driver game;
  PracticeInspector house;
  server::Random random;
  std::deque<std::string> journal;

 private:
  /// The desktop player, or a phone with one of the editions that have all three games.
  static LaunchOptions ClientFor(std::uint32_t seed) {
    constexpr std::array kEditions{"org.example.quill", "org.example.parlor", "org.example.live",
                                   "org.example.skin11"};
    const std::size_t edition = seed % (kEditions.size() + 1);
    return edition < kEditions.size() ? LaunchOptions{.appId = kEditions[edition], .device = true}
                                      : LaunchOptions{};
  }

  static constexpr std::size_t kJournalLength = 120;
};

}  // namespace quill::sim
