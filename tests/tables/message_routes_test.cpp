/*
 * Checks how table messages are matched to handlers by their sub-command. The first tests ask the
 * route tables themselves which kinds have no route, using a small probe table to show how that
 * list and the dispatch work. The last test raises events at a running hold'em table and checks
 * that messages it has no route for leave its texts and move history unchanged.
 */
#include "tables/common/game_routes.h"
#include "tables/domino/root.h"
#include "tables/scripted_table.h"
#include "tables/sevenpoker/machine_routes.h"
#include "tables/texas/root.h"

namespace quill {
namespace {

using namespace TexaspokerProto;

TEST(MessageRoutesTest, EveryKindThatTheLobbyRaisesHasARoute) {
  EXPECT_THAT(UIGame4Root::MessageRoutes().Unrouted(), IsEmpty());
  EXPECT_THAT(Game5::UIGame5Root::MessageRoutes().Unrouted(), IsEmpty());
  EXPECT_THAT(MachineMessageRoutes().Unrouted(), IsEmpty());
}

/// A table that reads only bets.
struct BetsOnly {
  std::vector<int> bets;
  void Take(const SC_SUBS_SEND_BET& bet) { bets.push_back(bet.betType); }
};
// The kinds a table must route are derived from the message type, so the probe is measured against
// the full hold'em set although it reads only bets.
constexpr auto kProbeKinds = TableKinds<Game4_EventArgs_GameMsg>();
using ProbeRoutes = GameRoutes<BetsOnly, kProbeKinds>;

TEST(MessageRoutesTest, NamesTheKindsLeftWithoutARouteAndRefusesTwoRoutesForOne) {
  const ProbeRoutes routes("probe", {ProbeRoutes::Untested<SUBS_SEND_BET>(&BetsOnly::Take),
                                     ProbeRoutes::Ignored<SUBS_GAME_STATUS>()});
  BetsOnly table;
  LogicSequence sequence;
  Game4_EventArgs_GameMsg message;
  message.iCmd = SUBS_SEND_BET;
  message.mSendBet.emplace().betType = enTPBetState_CALL;
  routes.Dispatch(table, message, sequence);
  // The status is routed as ignored, so dispatching it is valid and adds nothing to the bets.
  message.iCmd = SUBS_GAME_STATUS;
  routes.Dispatch(table, message, sequence);
  EXPECT_THAT(table.bets, ElementsAre(enTPBetState_CALL));

  // An ignored kind counts as routed and is missing from this list, as is the bet.
  EXPECT_THAT(routes.Unrouted(), ElementsAre(SUBS_SEND_HAND_CARD, SUBS_SEND_PUBLIC_CARDS, SUBS_NOTICE_BET,
                                             SUBS_COMP_CARDS_RES, SUBS_GAME_START, SUBS_PRE_SELECTION,
                                             SUBS_UPDATE_PRESELECTION, SUBS_UPDATE_POTLIST, SUBS_ADD_CHIPS));
  // The clash is found when the routes are built, before a message is dispatched, and an ignored
  // route clashes just like a handler.
  EXPECT_THROW(ProbeRoutes("probe", {ProbeRoutes::Untested<SUBS_SEND_BET>(&BetsOnly::Take),
                                     ProbeRoutes::Ignored<SUBS_SEND_BET>()}),
               std::logic_error);
}

class MessageRoadTest : public ScriptedTable {};

TEST_F(MessageRoadTest, AKindWithoutARouteIsLoggedOnceAndDroppedAndAnotherGamesMessagePassesBy) {
  Arrive();
  const Strings texts = Game().Texts();
  const std::deque<std::string> moves = TableRoot::GetInstance()->GetMoveHistory().Lines();

  Game4_EventArgs_GameMsg unrouted;
  unrouted.iCmd = SUBS_WIN_JACKPOT;
  RaiseEvent(EVENT_CMD_GAME_MSG, unrouted);
  // The second raise shows that the log line is not repeated.
  RaiseEvent(EVENT_CMD_GAME_MSG, unrouted);
  // Both games raise the same event, so the argument type tells them apart. An all-in of 7000
  // would show in the texts or moves if the hold'em table took it.
  Game5_EventArgs_GameMsg domino;
  domino.iCmd = SUBS_SEND_BET;
  domino.mSendBet.emplace();
  domino.mSendBet->iCharId = 1;
  domino.mSendBet->betType = enTPBetState_ALLIN;
  domino.mSendBet->betCount = 7000;
  RaiseEvent(EVENT_CMD_GAME_MSG, domino);

  EXPECT_EQ(Game().GetLog().Count("no route for sub-command 13"), 1);
  EXPECT_EQ(Game().Texts(), texts);
  EXPECT_EQ(TableRoot::GetInstance()->GetMoveHistory().Lines(), moves);
  Game().Wait(0.5);
  // Dropping a message must not make the table ask for the whole state with command 51.
  EXPECT_THAT(Game().Sent(51), IsEmpty());
}

}  // namespace
}  // namespace quill
