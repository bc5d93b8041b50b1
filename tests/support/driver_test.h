#pragma once

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <deque>

#include "drive/driver.h"

namespace quill {

using Strings = std::vector<std::string>;

/// Whether one of the texts contains `part`: `EXPECT_TRUE(Mentions(game.Texts(), "1,000"))`.
inline testing::AssertionResult Mentions(const Strings& texts, std::string_view part) {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return testing::AssertionSuccess() << "found in " << text;
  }
  return testing::AssertionFailure() << fmt::format("\"{}\" is in none of [{}]", part,
                                                    fmt::join(texts, " | "));
}

/// The base of an end-to-end test. After a failure it prints the screen's texts and the end of the log, and
/// saves a screenshot.
class DriverTest : public testing::Test {
 protected:
  /// A further call starts a further client, on the same peer and clock.
  Driver& Start(DriverOptions options = {}) {
    if (mDrivers.empty()) return mDrivers.emplace_back(std::move(options));
    return mDrivers.emplace_back(mDrivers.front(), std::move(options));
  }
  /// The first client; started with the defaults when there is none.
  Driver& Game() { return mDrivers.empty() ? Start() : mDrivers.front(); }

  void TearDown() override {
    if (mDrivers.empty()) return;
    // What a direct call into the client has caught since the last frame.
    EXPECT_NO_THROW(Game().Frames(0));
    if (HasFailure()) Report(Game());
  }

 private:
  static void Report(Driver& game) {
    constexpr std::size_t kLogLines = 15;
    const Strings log = game.GetLog().Lines();
    for (std::size_t i = log.size() - std::min(log.size(), kLogLines); i < log.size(); ++i) {
      fmt::print("log: {}\n", log[i].substr(0, 300));
    }
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(name, '/', '-');
    const std::string shot = fmt::format("{}quill-failed-{}.png", testing::TempDir(), name);
    fmt::print("state: {}\npages: {}\ntexts: {}\nscreenshot: {}\n", game.State(),
               fmt::join(game.Pages(), ", "), fmt::join(game.Texts(), " | "), shot);
    game.Shot(shot);
  }

  std::deque<Driver> mDrivers;
};

}  // namespace quill
