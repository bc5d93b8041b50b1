#include "server/jackpot.h"

#include <algorithm>

#include "server/bot_names.h"
#include "server/room_plan.h"

namespace quill::server {
namespace {

constexpr Chips kSeed = 68'000'000;
constexpr Chips kMostShown = 999'999'999;
constexpr Millis kGrowthPeriod{10'000};
constexpr std::size_t kWinnersKept = 10;

}  // namespace

std::array<int, kJackpotKinds> JackpotTimes(Game game) {
  return game == Game::Domino ? std::array{2000, 200, 100, 100} : std::array{2000, 500, 100, 10};
}

Jackpot::Jackpot(Scheduler& clock, Till& till, Random random)
    : mClock(clock), mTill(till), mRandom(random), mGrowth(clock) {
  mTill.Pay(mPool, kSeed + mRandom.Between(0, 9'000'000));
  InventWinners(Game::Holdem);
  InventWinners(Game::Domino);
  Grow();
}

Chips Jackpot::Shown() const { return std::min(mPool, kMostShown); }

std::vector<ClientProto::JackPotGroup> Jackpot::Winners(Game game) const {
  const auto groups = mWinners.find(game);
  if (groups == mWinners.end()) return {};
  return {groups->second.begin(), groups->second.end()};
}

void Jackpot::Buy(Chips& wallet, Chips stake) {
  wallet -= stake;
  mPool += stake;
}

Chips Jackpot::Award(Game game, int kind, Chips prize, const std::string& winner, int roomId) {
  const Chips paid = std::min(prize, Shown());
  mPool -= paid;
  if (mPool < kSeed / 2) mTill.Pay(mPool, kSeed - mPool);
  AddWinner(game, kind, {DateText(mClock.UnixTime()), winner, paid, roomId});
  return paid;
}

void Jackpot::Grow() {
  if (mPool < kMostShown / 2) mTill.Pay(mPool, 50 * mRandom.Between(4, 90));
  mGrowth.Start(kGrowthPeriod, [this] { Grow(); });
}

void Jackpot::InventWinners(Game game) {
  for (int kind = 1; kind <= kJackpotKinds; ++kind) {
    // The rarer the hand, the fewer its winners and the longer ago.
    for (int left = 3 * kind; left > 0; --left) {
      const RoomPlan room =
          RoomsOf(game, mRandom.Between(kFirstRoomType, kFirstRoomType + 2)).at(mRandom.Between(0, 19));
      const std::int64_t time = mClock.UnixTime() - left * (kJackpotKinds + 1 - kind) * kSecondsPerDay;
      const Chips prize = mRandom.Pick(room.JackpotStakes()) * JackpotTimes(game).at(kind - 1);
      AddWinner(game, kind, {DateText(time), mRandom.Pick(kBotNames), prize, room.id});
    }
  }
}

void Jackpot::AddWinner(Game game, int kind, ClientProto::JackPotItem winner) {
  ClientProto::JackPotGroup& ring = mWinners[game].at(kind - 1);
  ring.jackPotType = kind;
  mHolder = winner.name;
  if (ring.itemList.size() < kWinnersKept) ring.itemList.emplace_back();
  ring.itemList.at(ring.nextSaveIndex) = std::move(winner);
  ring.nextSaveIndex = (ring.nextSaveIndex + 1) % static_cast<int>(kWinnersKept);
}

}  // namespace quill::server
