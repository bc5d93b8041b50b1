/*
 * Disturbs the client's link with one random fault at a time and leaves a spell of calm after
 * each. Step ends a fault that is due, rolls anew for a lagging link and starts the next fault,
 * and is meant to run once per frame. Loss and repetition work through filters on the link, which
 * decide how many copies of a frame arrive and tell the watcher.
 */
#include "sim/weather.h"

#include "net/protocol/client_envelope.h"

namespace quill::sim {
namespace {

enum class Fault { Drop, Outage, Stall, Lag, Loss, Repetition, Background, Restart };

struct Kind {
  Fault fault;
  std::string_view name;
  int weight;
  double mostSeconds;
};

constexpr Kind kKinds[] = {
    {Fault::Drop, "drop", 4, 0},
    {Fault::Outage, "outage", 2, 12},
    {Fault::Stall, "stall", 6, 9},
    {Fault::Lag, "lag", 5, 25},
    {Fault::Loss, "loss", 8, 8},
    {Fault::Repetition, "repetition", 6, 8},
    {Fault::Background, "background", 2, 12},
    {Fault::Restart, "restart", 1, 0},
};

constexpr double kLeastCalm = 1;
constexpr double kMostCalm = 90;
constexpr int kUnluckyPercent = 40;
/// Of the frames in which a lagging link lets its traffic through.
constexpr int kLagPassPercent = 4;

const Kind& PickKind(server::Random& random) {
  std::vector<const Kind*> lots;
  // Each kind gets as many lots as its weight: they add up to 34, of which a drop holds 4.
  for (const Kind& kind : kKinds) lots.insert(lots.end(), kind.weight, &kind);
  return *random.Pick(lots);
}

}  // namespace

Weather::Weather(Stage& stage, Watcher toClient, Watcher toServer)
    : mStage(stage), mNextFault(stage.Later(kLeastCalm, kMostCalm)) {
  stage.game.GetLink().toClient = MakeFilter("<", std::move(toClient));
  stage.game.GetLink().toServer = MakeFilter(">", std::move(toServer));
}

// The filters capture this object and the link outlives it, so they have to go first.
Weather::~Weather() { mStage.game.GetLink().toClient = mStage.game.GetLink().toServer = {}; }

Link::Filter Weather::MakeFilter(std::string_view arrow, Watcher watcher) {
  return [this, arrow, watcher = std::move(watcher)](const std::string& frame) {
    // The percentage is rolled only during loss or repetition; at other times a frame arrives
    // exactly once.
    const int copies = mCopies != 1 && mStage.random.Percent(kUnluckyPercent) ? mCopies : 1;
    const std::string_view fate = copies == 0 ? "LOST " : copies > 1 ? "TWICE " : "";
    if (CommandOf(frame) != ClientProto::CMD_HEARTBEAT)
      mStage.Note(fmt::format("{} {}{}", arrow, fate, frame));
    watcher(frame, copies);
    return copies;
  };
}

void Weather::Step() {
  if (mIsSpoiled && mStage.game.Now() >= mCalmSince) Clear();
  if (mIsLagging) mStage.game.GetLink().stalled = !mStage.random.Percent(kLagPassPercent);
  if (mStage.game.Now() >= mNextFault) Spoil();
}

void Weather::Spoil() {
  Driver& game = mStage.game;
  const Kind& kind = PickKind(mStage.random);
  mCalmSince = mStage.Later(0, kind.mostSeconds);
  const double seconds = mCalmSince - game.Now();
  // Counted from the fault's end, so that faults don't overlap: one that lasts from 100 to 106
  // puts the next between 107 and 196.
  mNextFault = mStage.Later(kLeastCalm, kMostCalm) + seconds;
  mIsSpoiled = true;
  ++mFaults;
  mStage.Note(fmt::format("{} for {:.2f} s", kind.name, seconds));
  switch (kind.fault) {
    // Refusal is set before the cut, so that it already holds when the client tries to reconnect.
    case Fault::Outage: game.GetLink().refusing = true; [[fallthrough]];
    case Fault::Drop: return game.GetLink().Cut();
    case Fault::Stall: game.GetLink().stalled = true; break;
    case Fault::Lag: mIsLagging = true; break;
    case Fault::Loss: mCopies = 0; break;
    case Fault::Repetition: mCopies = 2; break;
    case Fault::Background: return game.Suspend(seconds);
    case Fault::Restart: return game.Restart();
  }
}

void Weather::Clear() {
  mIsSpoiled = mIsLagging = mStage.game.GetLink().refusing = mStage.game.GetLink().stalled = false;
  mCopies = 1;
}

}  // namespace quill::sim
