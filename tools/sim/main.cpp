/*
 * Runs the simulation from the command line. Simulate splits the wanted hands into short sessions,
 * gathers their numbers in one tally and reports each failure with the command that replays it.
 * The exit code is 0 only if no session failed, so a script can rely on it.
 */
#include <CLI/CLI.hpp>

#include "sim/session.h"

namespace quill::sim {
namespace {

/// Short, so that a failure replays in seconds.
constexpr int kHandsPerSession = 30;

int Simulate(std::uint32_t seed, int hands, bool printsJournal) {
  Tally tally;
  int sessions = 0;
  int findings = 0;
  // Seed 7 with 70 hands plays sessions of 30, 30 and 10 hands with the seeds 7, 8 and 9. The seed
  // moves on in the loop header, so also after a session without a finding.
  for (int left = hands; left > 0; left -= kHandsPerSession, ++seed, ++sessions) {
    const int length = std::min(left, kHandsPerSession);
    const std::optional<Finding> finding = PlaySession(seed, length, tally);
    if (!finding) continue;
    ++findings;
    if (printsJournal) fmt::print("{}\n", finding->journal);
    // The length is at most one session, so the replay plays just the failed one.
    fmt::print("FAILED: {}\n  replay: quill-sim --seed {} --hands {} --journal\n", finding->what, seed,
               length);
    // Shows the failure at once, even when the output goes to a pipe and later sessions take long.
    std::fflush(stdout);
  }
  // A failure ends its session in the middle of a hand, which the tally does not count as played.
  fmt::print(
      "{} hands played and {} failed (hold'em {}, domino {}, machine {}); {} at the player's own seat\n",
      tally.Hands(), findings, tally.hands["4"], tally.hands["5"], tally.hands["6"], tally.handsPlayed);
  fmt::print("{} sessions, {:.1f} hours, {} taps, {} different pages, {} faults, {} comparisons\n", sessions,
             tally.seconds / 3600, tally.taps, tally.pages.size(), tally.faults, tally.comparisons);
  return findings == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quill::sim

int main(int argc, char** argv) {
  CLI::App program("Plays the Quill client at random over a bad link, and holds its screen to the server's.",
                   "quill-sim");
  std::uint32_t seed = 1;
  int hands = 30;
  bool printsJournal = false;
  program.add_option("--seed", seed, "Of the first session; each further one takes the next")->type_name("N");
  program.add_option("--hands", hands, "How many in all")->type_name("N")->check(CLI::PositiveNumber);
  program.add_flag("--journal", printsJournal, "Prints the taps, faults and frames that led to a failure");
  CLI11_PARSE(program, argc, argv);
  return quill::sim::Simulate(seed, hands, printsJournal);
}
