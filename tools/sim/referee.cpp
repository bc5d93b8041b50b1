#include "sim/referee.h"

#include "core/state_machine.h"
#include "model/lobby_manager.h"
#include "net/protocol/client_proto.h"
#include "net/protocol/domino_proto.h"
#include "net/protocol/json.h"
#include "net/protocol/poker7_proto.h"
#include "sim/overlays.h"

namespace quill::sim {
namespace {

using namespace ClientProto;
using namespace TexaspokerProto;
using Phase = TableView::Phase;

/// A heartbeat that was held back, the next one, and the slowest reconnect.
constexpr double kRecoveryTime = 10;
constexpr double kAnimationTime = 1.5;
/// The pause between two hands is hardly longer.
constexpr double kBetweenHands = 0.9;
constexpr double kSlideTime = 0.7;
/// From a result until every hand lies open, and until the shortest one is cleared away.
constexpr double kRevealTime = 4.6;
constexpr double kShortestResult = 5.3;
constexpr double kThrowTime = 3.7;
constexpr double kDeliveryTime = 0.1;
constexpr double kCountingTime = 4;
constexpr double kLongestOverlay = 12;

struct Heading {
  int cmd = 0;
  std::string gameid;
  int subcmd = 0;
  QUILL_FIELDS(cmd, gameid, subcmd)

  bool IsOfTable(int sub) const { return subcmd == sub && !gameid.starts_with(kSevenPokerGameId); }
  bool IsAction() const {
    constexpr std::array kActions{CMD_GAME_MESSAGE, CMD_ROOM_SITDOWN,   CMD_ROOM_STANDUP,
                                  CMD_CHAT,         CMD_ROOM_BACKLOBBY, CMD_AUTO_SITDOWN};
    return std::ranges::count(kActions, cmd) > 0 && !IsOfTable(SUBS_OPEN_RAISE);
  }
};

}  // namespace

void Referee::OnInput() {
  mSentSinceInput.clear();
  mLastInput = mStage.game.Now();
}

void Referee::OnReceived(const std::string& frame, int copies) {
  const Heading message = FromJson<Heading>(frame).value();
  if (copies > 0 && (message.cmd == CMD_GAME_MESSAGE || message.cmd == CMD_ROOM_ENTER))
    mTableNewsArrival = mStage.game.Now();
  if (message.IsOfTable(SUBS_NOTICE_BET) || message.cmd == CMD_ROOM_ENTER) mHasAnsweredTurn = false;
  // A repeated number is in sequence, so a repeated bet is added to the seat's marker again.
  if (message.IsOfTable(SUBS_SEND_BET) && copies > 1) mExcused.insert(Topic::Bet);
  // The room that lays the hand out again after an own sit-down has no number of its own.
  if (message.cmd == CMD_ROOM_ENTER && copies == 0) mExcused.insert({Topic::Bet, Topic::Cards});
  // A thrown domino has no number either, and takes its time to land.
  if (message.IsOfTable(DominoProto::SUBS_SHOW_LAST_CARD)) {
    mThrowLands = mStage.game.Now() + kThrowTime;
    if (copies == 0) mExcused.insert(Topic::Cards);
  }
  // Whatever changes the seats during a result may clear its cards.
  if (message.IsOfTable(SUBS_COMP_CARDS_RES)) {
    mIsResultUndisturbed = true;
    mResultArrival = mStage.game.Now();
  }
  if (message.cmd >= CMD_ROOM_SITDOWN && message.cmd <= CMD_ROOM_ENTER) mIsResultUndisturbed = false;
  if (message.IsOfTable(SUBS_GAME_START) && copies > 0) mExcused.clear();
}

void Referee::OnSent(const std::string& frame, int /*copies*/) {
  const Heading request = FromJson<Heading>(frame).value();
  if (!request.IsAction()) return;
  if (!mSentSinceInput.insert(frame).second) mOffence = "one tap sent this twice: " + frame;
  if (request.IsOfTable(SUBS_SEND_BET) && std::exchange(mHasAnsweredTurn, true))
    mOffence = "a second move in one turn: " + frame;
}

void Referee::Step(const std::optional<TableView>& table, double calmSince) {
  Driver& game = mStage.game;
  if (!mOffence.empty()) game.Fail(mOffence);
  CheckOverlays();

  std::string situation = game.State();
  if (table) {
    situation += fmt::format(" {} {} {} {} {}", table->gameId, table->roomId, table->logicSeq,
                             static_cast<int>(table->phase), table->credit);
    if (table->phase == Phase::Result && std::exchange(mLastResult, table->handNumber) != table->handNumber)
      mResultSince = std::chrono::duration<double>(table->quietSince).count();
  }
  if (situation != mSituation) {
    mSituation = std::move(situation);
    mSituationSince = game.Now();
    mIsCompared = false;
  }
  if (!mIsCompared && HasSettled(table, calmSince)) Compare();
}

void Referee::CheckOverlays() {
  std::erase_if(mOverlays, [](const Overlay& overlay) { return !overlay.page; });
  for (const Ref<Node>& page : UGUITools::GetPages()) {
    if (ClosesItself(page->Name()) && std::ranges::count(mOverlays, page, &Overlay::page) == 0)
      mOverlays.push_back({page});
  }
  for (Overlay& overlay : mOverlays) {
    if (++overlay.frames * Engine::kFrameTime > kLongestOverlay)
      mStage.game.Fail(overlay.page->Name() + " stays for good");
  }
}

bool Referee::HasSettled(const std::optional<TableView>& table, double calmSince) const {
  const double still = mStage.game.Now() - mSituationSince;
  if (mStage.game.Now() < std::max(calmSince + kRecoveryTime, mThrowLands)) return false;
  if (mSituation.starts_with(kStateHome)) {
    // The balance that comes with leaving may have been lost, and then the lobby's next poll brings it.
    const bool mayHaveLost = mSituationSince < calmSince + kRecoveryTime;
    const double nextPoll = std::max(calmSince, mSituationSince) + LobbyManager::CHECK_BALANCE_CD + 1;
    return mayHaveLost ? mStage.game.Now() > nextPoll : still > kCountingTime;
  }
  if (!mSituation.starts_with(kStateGame)) return false;
  if (!table) return still > kCountingTime;
  if (table->gameId == kSevenPokerGameId)
    return table->machineState != Poker7Proto::enGameState_CompareCard_2 && still > kAnimationTime;
  // A result that arrived late, or was held up, plays late.
  const bool isResultOnTime = calmSince < mResultSince && mResultArrival < mResultSince + kDeliveryTime;
  // The server holds messages back while the client loads the table, and a pre-selected move answers a turn
  // only after the bar has come and gone.
  const bool hasShownNews = mStage.game.Now() - mTableNewsArrival > kAnimationTime;
  if (table->phase == Phase::Waiting) return isResultOnTime && still > kBetweenHands && hasShownNews;
  if (table->phase == Phase::Result) {
    return isResultOnTime && mIsResultUndisturbed && still > kRevealTime &&
           mStage.game.Now() < mResultSince + kShortestResult;
  }
  return table->phase == Phase::Betting && table->chairInTurn >= 0 && still > kAnimationTime && hasShownNews;
}

void Referee::Compare() {
  mIsCompared = true;
  ++mComparisons;
  std::string differences;
  // The bar slides away before its move is sent. If that is lost alone, only the time-out ends the turn.
  const bool mayHaveMoved = mHasAnsweredTurn || mStage.game.Now() < mLastInput + kSlideTime;
  for (const Fact& fact : ReadFacts(mStage)) {
    const bool isExcused = mExcused.contains(fact.topic) || (fact.topic == Topic::Turn && mayHaveMoved);
    if (fact.shown == fact.truth || isExcused) continue;
    differences +=
        fmt::format(R"({} is "{}" on screen and "{}" on the server; )", fact.about, fact.shown, fact.truth);
  }
  if (!differences.empty()) mStage.game.Fail(differences);
}

}  // namespace quill::sim
