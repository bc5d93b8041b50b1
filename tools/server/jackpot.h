#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "net/protocol/client_rooms.h"
#include "server/random.h"
#include "server/scheduler.h"
#include "server/till.h"

namespace quill::server {

constexpr int kJackpotKinds = 4;

/// The pool that hold'em and domino share, and its latest winners.
class Jackpot {
 public:
  Jackpot(Scheduler& clock, Till& till, Random random);

  [[nodiscard]] Chips Pool() const { return mPool; }
  /// Held to nine digits, the most that the client shows.
  [[nodiscard]] Chips Shown() const;
  /// Who won last.
  [[nodiscard]] const std::string& Holder() const { return mHolder; }
  [[nodiscard]] std::vector<ClientProto::JackPotGroup> Winners(Game game) const;

  void Buy(Chips& wallet, Chips stake);
  /// Takes the prize, or as much as there is, out of the pool. `kind` is 1 for the rarest hand.
  [[nodiscard]] Chips Award(Game game, int kind, Chips prize, const std::string& winner, int roomId);

 private:
  /// Stands in for the stakes of all the tables that nobody watches.
  void Grow();
  void InventWinners(Game game);
  void AddWinner(Game game, int kind, ClientProto::JackPotItem winner);

  Scheduler& mClock;
  Till& mTill;
  Random mRandom;
  Timer mGrowth;
  Chips mPool = 0;
  std::string mHolder;
  std::map<Game, std::array<ClientProto::JackPotGroup, kJackpotKinds>> mWinners;
};

/// What each kind pays, times the stake.
[[nodiscard]] std::array<int, kJackpotKinds> JackpotTimes(Game game);

/// The place of `rank` among a game's jackpot hands, from 1; 0 when it is none of them.
template <class Rank>
[[nodiscard]] int JackpotKind(const std::array<Rank, kJackpotKinds>& hands, Rank rank) {
  const auto found = std::ranges::find(hands, rank);
  return found == hands.end() ? 0 : static_cast<int>(found - hands.begin()) + 1;
}

}  // namespace quill::server
