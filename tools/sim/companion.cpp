/*
 * Plays a second account straight against the server, without any screen. Step paces it and brings
 * it to the table that the followed player is at; Move then acts there by chance. Decisions rest
 * on the TableView of the house, not on the frames that the server sends back.
 */
#include "sim/companion.h"

#include "net/protocol/client_proto.h"
#include "net/protocol/domino_proto.h"
#include "server/account.h"
#include "server/room_plan.h"

namespace quill::sim {
namespace {

using namespace ClientProto;
using namespace DominoProto;

constexpr const char* kName = "bob";
constexpr double kMostThinking = 2.5;
constexpr int kSitPercent = 8;
constexpr int kStandPercent = 2;
constexpr int kShowPercent = 10;
// Picked from evenly, so three moves in five are calls, one is a fold and one an all-in.
constexpr std::array kMoves{enTPBetState_CALL, enTPBetState_CALL, enTPBetState_CALL, enTPBetState_FOLD,
                            enTPBetState_ALLIN};

}  // namespace

template <class Message>
void Companion::Send(const Message& message) {
  mServer.Receive(mConnection, ToJson(message));
}

Companion::Companion(Stage& stage)
    : mStage(stage), mServer(stage.game.GetServer()), mConnection(mServer.Open()) {
  Send(CS_CMD_LOGIN{.body = {.account = kName, .password = kName}});
}

void Companion::Step() {
  if (mStage.game.Now() < mNextMove) return;
  mNextMove = mStage.Later(0, kMostThinking);
  // Taken only to empty the queue; nothing reads them.
  std::ignore = mServer.TakeFrames(mConnection);
  const std::optional<TableView> followed = mStage.Table();
  const std::optional<TableView> own = mStage.house.TableOf(kName);
  // With no table to follow, or at a machine, the companion waits in the lobby.
  if (!followed || followed->gameId == kSevenPokerGameId) return Send(CS_CMD_ROOM_BACKLOBBY{});
  if (own && own->gameId == followed->gameId && own->roomId == followed->roomId) return Move(*own);
  Send(CS_CMD_ROOM_ENTER{.body = {followed->gameId, followed->roomId}});
}

void Companion::Move(const TableView& table) {
  server::Random& random = mStage.random;
  const server::Game game = server::ParseGame(table.gameId).value();
  if (table.ownChair < 0) {
    if (!random.Percent(kSitPercent)) return;
    const server::Chips buyIn = server::FindRoomPlan(game, std::stoi(table.roomId))->LeastBuyIn();
    // The wallet is set to exactly the buy-in before each sit-down, so earlier losses never keep
    // the companion from sitting.
    mStage.house.SetWallet(kName, buyIn);
    Send(CS_CMD_ROOM_SITDOWN{.body = {table.roomId, server::kNoChair, buyIn}});
  } else if (random.Percent(kStandPercent)) {
    Send(CS_CMD_ROOM_STANDUP{});
  } else if (table.IsOwnTurn()) {
    Send(server::GameMessage(game, SUBS_SEND_BET, CS_SUBS_SEND_BET{random.Pick(kMoves)}));
  } else if (random.Percent(kShowPercent)) {
    Send(server::GameMessage(game, SUBS_SHOW_LAST_CARD, CS_SUBS_SHOW_LAST_CARD{}));
  }
}

}  // namespace quill::sim
