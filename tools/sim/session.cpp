/*
 * Runs one seeded session frame by frame until enough hands have been counted, and turns a thrown
 * error into a Finding. In each frame the link's faults, the companion and the player act first,
 * then the client advances, and the referee judges the outcome. Callbacks bound to the referee
 * also tell it of the player's input and of the traffic on the link. The totals go into a tally
 * that the caller owns.
 */
#include "sim/session.h"

#include <fmt/ranges.h>

#include "core/state_machine.h"
#include "net/protocol/client_envelope.h"
#include "sim/companion.h"
#include "sim/player.h"
#include "sim/referee.h"
#include "sim/weather.h"

namespace quill::sim {
namespace {

const std::array<std::string, 3> kGames{kTexasGameId, kDominoGameId, kSevenPokerGameId};
constexpr int kHandsPerGame = 5;
constexpr double kLongestWaitForHand = 1800;
constexpr std::int64_t kFreshChips = 5'000'000;

class Session {
 public:
  Session(Stage& stage, Tally& tally) : mStage(stage), mTally(tally) {}
  // Runs during unwinding too, so a session that fails still adds its taps, faults, comparisons
  // and seconds.
  ~Session() {
    mTally.taps += mPlayer.Taps();
    mTally.faults += mWeather.Faults();
    mTally.comparisons += mReferee.Comparisons();
    mTally.seconds += mStage.game.Now();
  }

  void Play(int hands) {
    Driver& game = mStage.game;
    const int firstGame = mStage.random.Between(0, kGames.size() - 1);
    const std::int64_t chips = mStage.house.TotalChips();
    while (mHands < hands) {
      // The wanted game moves on after every five counted hands: with firstGame 2 and mHands 7, (2
      // + 1) % 3 gives index 0.
      mPlayer.Want(kGames[(firstGame + mHands / kHandsPerGame) % kGames.size()]);
      if (game.HasQuit()) game.Restart();
      mWeather.Step();
      mCompanion.Step();
      mPlayer.Step();
      game.Frames(1);
      game.Sent();
      for (std::string& page : game.Pages()) mTally.pages.insert(std::move(page));
      const std::optional<TableView> table = mStage.Table();
      mReferee.Step(table, mWeather.CalmSince());
      if (table) CountHand(*table);
      if (game.Now() > mLastHandTime + kLongestWaitForHand) Rescue();
    }
    if (mStage.house.TotalChips() != chips) game.Fail("chips have appeared or vanished");
  }

 private:
  /// Having lost everything is the only good reason to be stuck.
  void Rescue() {
    if (mStage.house.BalanceOf(kAccount) >= kFreshChips / 10)
      mStage.game.Fail("the player cannot get to another hand");
    mStage.house.SetWallet(kAccount, kFreshChips);
    mStage.game.Restart();
    mWeather.NoteFault();
    // Starts the wait afresh; otherwise the very next frame would call for a rescue again.
    mLastHandTime = mStage.game.Now();
  }

  void CountHand(const TableView& table) {
    if (table.phase != TableView::Phase::Result || mStage.game.State() != kStateGame) return;
    // A result can stay up for many frames, so a hand counts only when its number differs from the
    // last one counted.
    if (std::exchange(mLastHand, table.handNumber) == table.handNumber) return;
    mLastHandTime = mStage.game.Now();
    ++mHands;
    ++mTally.hands[table.gameId];
    const auto own = std::ranges::find(table.seats, table.ownChair, &TableView::Seat::chair);
    if (own != table.seats.end() && own->isInHand) ++mTally.handsPlayed;
  }

  Stage& mStage;
  Tally& mTally;
  // Declared before mWeather and mPlayer, whose callbacks hold a pointer to it, and so destroyed
  // after them.
  Referee mReferee{mStage};
  Weather mWeather{mStage, std::bind_front(&Referee::OnReceived, &mReferee),
                   std::bind_front(&Referee::OnSent, &mReferee)};
  Player mPlayer{mStage, std::bind_front(&Referee::OnInput, &mReferee)};
  Companion mCompanion{mStage};
  int mHands = 0;
  int mLastHand = 0;
  double mLastHandTime = 0;
};

}  // namespace

int Tally::Hands() const {
  int total = 0;
  for (const auto& [game, count] : hands) total += count;
  return total;
}

std::optional<Finding> PlaySession(std::uint32_t seed, int hands, Tally& tally) {
  Stage stage(seed);
  try {
    Session(stage, tally).Play(hands);
  } catch (const std::exception& error) {
    stage.Note(fmt::format("screen: {}", fmt::join(stage.game.Texts(), " | ")));
    return Finding{error.what(), fmt::format("{}", fmt::join(stage.journal, "\n"))};
  }
  return std::nullopt;
}

}  // namespace quill::sim
