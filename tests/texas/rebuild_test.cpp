/*
 * Checks how a hold'em table decides whether its state is current, and how it is rebuilt from a
 * status message when it is not. Messages carry a logicSeq: a small step is applied, a gap makes
 * the client send command 51, and a room entry brings a full status. The heartbeat, command 50,
 * reports the number the table has reached. The later tests enter with a status from Running and
 * check what the player sees of a hand already under way.
 */
#include "model/lobby_manager.h"
#include "tables/common/jackpot_roll.h"
#include "texas/holdem_table.h"

namespace quill {
namespace {

using RebuildTest = HoldEmTableTest;

/// A running hand with the button on chair 2; the arguments are members of the status and of the entries.
std::string Running(std::string_view status, std::string_view chair0,
                    std::string_view chair1 = R"("betType":0)") {
  // The status must have at least one member and no comma at its end, since it is pasted between
  // two commas. Chair 0 gets no isPlaying of its own, so the caller decides whether the player is
  // in the hand.
  return fmt::format(R"("gameStatus":2,"gameUniqueId":5,"button":2,{},"chairStatusList":[)"
                     R"({{"charId":0,"totalJetton":4000,"allPacketJetton":60000,{}}},)"
                     R"({{"charId":1,"isPlaying":true,"totalJetton":3000,{}}},)"
                     R"({{"charId":2,"isPlaying":true,"totalJetton":2000}}])",
                     status, chair0, chair1);
}

TEST_F(RebuildTest, AGapInTheNumbersAsksForTheTableAgain) {
  Enter({});
  // The table starts at 10, so the steps are 0, 1 and 2, and all three are accepted. Setting mSeq
  // two lower gives the bet the number seq, which is also sent as the stack so that the seat shows
  // which bet was applied.
  for (const int seq : {10, 11, 13}) {
    mSeq = seq - 2;
    Bet(1, 2, 0, seq);
    EXPECT_THAT(SeatTexts(1), Contains(std::to_string(seq)));
  }
  EXPECT_THAT(Game().Sent(51), IsEmpty());
  // One revert is asked for until its answer comes.
  for (const auto& [seq, reverts] : {std::pair{16, 1}, {12, 0}}) {
    mSeq = seq - 2;
    Bet(1, 2, 0, seq);
    EXPECT_EQ(Game().Sent(51), Strings(reverts, R"({"cmd":51})")) << seq;
  }
  // Neither 16 nor 12 was applied.
  EXPECT_THAT(SeatTexts(1), Contains("13"));
  Game().Sent();
  // No heartbeat goes out while the revert is unanswered.
  Game().Wait(4.3);
  EXPECT_THAT(Game().Sent(50), IsEmpty());

  // The status that comes with the new entry sets the number, whatever was missed before it.
  mSeq = 20;
  Enter({.isReconnect = true});
  Game().Until(Label("You are back at the table."), 0.5);
  EXPECT_THAT(Game().UntilSent(50), testing::HasSubstr(R"("logicSeq":20)"));
}

TEST_F(RebuildTest, AnotherGamesRoomBringsThatGamesTable) {
  Enter({});
  // Heartbeats already sent are taken out first, so the one returned carries the table's present
  // number.
  const auto heartbeat = [&] {
    Game().Sent(50);
    return Game().UntilSent(50);
  };
  // The edition has no table for game "7": the room is refused, and the player stays.
  const int refused = Game().GetLog().Count("unknown game");
  // The 12 is the length of "gameid":"4" with its quotes.
  std::string elsewhere = RoomEnter({.others = {3}});
  Game().Recv(elsewhere.replace(elsewhere.find(R"("gameid":"4")"), 12, R"("gameid":"7")"));
  Game().Wait(0.5);
  EXPECT_EQ(Game().GetLog().Count("unknown game"), refused + 1);
  EXPECT_EQ(Game().GetEngine().SceneName(), "4");
  EXPECT_THAT(Game().Texts(), Contains("P1"));
  EXPECT_THAT(heartbeat(), testing::HasSubstr(R"("logicSeq":10)"));
  // Only the room entry switches tables: the room held is not watched.
  LobbyManager::GetInstance().roomEnterBody->gameid = "5";
  Game().Wait(0.5);
  EXPECT_EQ(Game().GetEngine().SceneName(), "4");
  // The lobby manager is shared, so the changed game id is put back before the next entry.
  LobbyManager::GetInstance().roomEnterBody->gameid = "4";

  mSeq = 40;
  std::string domino = RoomEnter({.size = 5, .others = {3, 4}});
  Game().Recv(domino.replace(domino.find(R"("gameid":"4")"), 12, R"("gameid":"5")"));
  Game().Until("UIGame5Root.mBackButton");
  EXPECT_EQ(Game().GetEngine().SceneName(), "5");
  EXPECT_FALSE(Game().IsVisible("UIGame4Root.mBackButton"));
  EXPECT_THAT(Game().Texts(), testing::AllOf(Contains("P3"), Contains("P4"), Not(Contains("P1"))));
  EXPECT_THAT(heartbeat(), testing::HasSubstr(R"("logicSeq":40)"));
  // The domino hand that follows is the new table's.
  Game().Recv(
      GameFrame("5", 4, R"({"iCharId":3,"betType":2,"betCount":0,"totalJetton":4321,"logicSeq":42})"));
  // Number 42 follows the 40 of the entry by two, so the bet is applied and no revert is sent.
  Game().Wait(1);
  EXPECT_THAT(Game().Texts(), Contains("4,321"));
  EXPECT_THAT(heartbeat(), testing::HasSubstr(R"("logicSeq":42)"));
  EXPECT_THAT(Game().Sent(51), IsEmpty());
}

TEST_F(RebuildTest, ARevertLeftUnansweredIsAskedForAgainByTheNextMessageOutOfStep) {
  // The table keeps playing, so the server never falls quiet long enough to catch up from the heartbeat.
  Enter({});
  Game().Sent();
  // Each bet is out of step. The second comes 2.0 after the first request and is too early for
  // another; the third comes 5.5 after it and asks again. The fourth follows that one by 1.0 and
  // stays silent.
  for (const auto& [wait, reverts] : {std::pair{0.0, 1}, {2.0, 0}, {3.5, 1}, {1.0, 0}}) {
    Game().Wait(wait);
    mSeq += 4;
    Bet(1, 2, 0, 4900);
    EXPECT_EQ(Game().Sent(51), Strings(reverts, R"({"cmd":51})")) << wait;
  }
  mSeq = 40;
  Enter({.isReconnect = true});
  // The entry brought the number up to date, so this bet is in step again and is applied.
  Bet(1, 2, 0, 4800);
  EXPECT_THAT(SeatTexts(1), Contains("4,800"));
  EXPECT_THAT(Game().Sent(51), IsEmpty());
}

TEST_F(RebuildTest, ATableThatIsCurrentIsLeftAlone) {
  PlayToFirstBet();
  // The number has not moved since the last message, so the entry must neither deal the cards
  // again nor open a page.
  Enter({.isReconnect = true});
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black", "13_black"));
  EXPECT_THAT(Game().Pages(), IsEmpty());
}

TEST_F(RebuildTest, TheOwnTurnComesBackWithCardsBetsBarAndRing) {
  Enter({.status = Running(
             R"("gamePlayingStatus":4,"potList":[900,300],"publicCardList":[1,9,20],"curOpChair":0,)"
             R"("curOpRemainSec":5000,"curOpAllSce":20000,)"
             R"("noticeBet":{"iCharId":0,"remaindSec":5000,"callValue":400,"iAllInMost":3000})",
             R"("isPlaying":true,"holeCards":[49,61],"betType":5,"iTurnJetton":200,"lastTurnBuyJackpot":100)",
             R"("betType":8,"iTurnJetton":600)")});
  // The ring shows the time used: 5,000 of 20,000 are left, so it is filled to 1 - 0.25 = 0.75. It
  // is read before any wait, as it keeps moving.
  EXPECT_NEAR(Game().Get<Image>("UIGame4PlayerTimeCutdown.mCutTimeImage2")->FillAmount(), 0.75, 0.01);
  EXPECT_THAT(BoardCards(), ElementsAre("1_square", "9_square", "4_red"));
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black", "13_black"));
  EXPECT_THAT(SeatCards(1), ElementsAre("back", "back"));
  EXPECT_EQ(Balance(), 60'000);
  Game().Wait(0.6);
  // The pair is the ace 49 in the hand with the ace 1 on the board.
  EXPECT_THAT(SeatTexts(0), ElementsAre("200", "alice", "4,000", "One Pair"));
  EXPECT_THAT(SeatTexts(1), ElementsAre("600", "P1", "3,000", "Raise"));
  // The 1,200 is the sum of the two pots, 900 + 300.
  EXPECT_THAT(Game().Texts(), testing::IsSupersetOf({"1,200", "Hand #5", "Jackpot stake: 100"}));
  Game().Tap("@CallButton");
  // A call sends what is missing, 600 - 200 = 400, and not the whole bet.
  EXPECT_EQ(Game().UntilSent(11), GameFrame("4", 4, R"({"betType":4,"betCount":400})"));
}

TEST_F(RebuildTest, TheRestOfADealPlaysAndThenThePeekOpens) {
  Enter({.status = Running(R"("gamePlayingStatus":2,"leftSendCardTime":500,"curOpChair":-1)",
                           R"("isPlaying":true,"holeCards":[49,61])")});
  // The status comes near the end of the deal. The button on chair 2 is dealt to last, so its
  // second card is the one still to come.
  EXPECT_THAT(SeatCards(0), ElementsAre("back", "back"));
  EXPECT_THAT(SeatCards(2), ElementsAre("back"));
  Game().Wait(0.8);
  EXPECT_THAT(SeatCards(2), ElementsAre("back", "back"));
  Game().Until("UICheckCardPage.mRoot", 0.3);
}

TEST_F(RebuildTest, AFoldedPlayerStaysGreyAndMayAddChips) {
  // Bet type 1 is a fold, here for the player and for chair 1.
  Enter({.status = Running(R"("gamePlayingStatus":4,"curOpChair":2)",
                           R"("isPlaying":true,"holeCards":[49,61],"betType":1)",
                           R"("betType":1,"iTurnJetton":70)")});
  Game().Wait(0.6);
  EXPECT_TRUE(IsGrey(0));
  // The player's own folded cards stay in view in grey, while those of another player are taken
  // away.
  EXPECT_THAT(SeatCards(0), ElementsAre("1_black grey", "13_black grey"));
  EXPECT_THAT(SeatCards(1), IsEmpty());
  EXPECT_THAT(SeatTexts(1), ElementsAre("70", "P1", "3,000", "Fold"));
  EXPECT_TRUE(Game().IsVisible("UIGame4Root.mAddChipsButton"));
  EXPECT_FALSE(Game().IsVisible(Label("Call any")));
}

TEST_F(RebuildTest, NeitherANewcomerNorASpectatorGetsTheTurn) {
  // The same status serves both cases: first the player has a chair but no part in the hand, then
  // no chair at all.
  const std::string status = Running(R"("gamePlayingStatus":3,"leftCheckCardTime":3700,"curOpChair":-1,)"
                                     R"("noticeBet":{"iCharId":-1,"bShowCheck":true})",
                                     R"("isPlaying":false)");
  Enter({.status = status});
  EXPECT_THAT(SeatTexts(0), Contains("Waiting for the next hand"));
  Enter({.myChair = -1, .status = status});
  Game().Wait(0.6);
  // Of the 3,700 left for looking at the cards, the wait has used 600, and the remaining 3.1
  // seconds show as 3.
  EXPECT_EQ(Game().Text("UIGame4Root.mCheckCardTimeText"), "Look at your cards: 3");
  EXPECT_FALSE(Game().IsVisible("@FoldButton"));
  EXPECT_THAT(Game().Pages(), IsEmpty());
}

TEST_F(RebuildTest, TheJackpotIsPolledAndRollsToEachValue) {
  Game().Sent();
  Enter({});
  EXPECT_EQ(Game().Sent(38).size(), 1u);
  const auto push = [&](std::int64_t coin) {
    Game().Recv(fmt::format(R"({{"cmd":44,"body":{{"coin":{}}}}})", coin));
  };
  const auto digits = [&] { return Game().Get<JackpotRoll>("UIGame4Root.mJackpotRoll")->Digits(); };
  push(5);
  // The first roll starts from ones. After 1.2 the last digit is still on its way to 5, and after
  // 1.8 it has arrived.
  EXPECT_EQ(digits(), "111111111");
  Game().Wait(1.2);
  EXPECT_THAT(digits(), testing::MatchesRegex("00000000[1-3]"));
  Game().Wait(0.6);
  EXPECT_EQ(digits(), "000000005");

  push(48'215'900);
  // The same value coming again during the roll puts the digits at their end at once.
  push(48'215'900);
  EXPECT_EQ(digits(), "048215900");
  // The display has nine digits, so a larger value stops at 999,999,999.
  push(5'000'000'000);
  Game().Wait(20);
  EXPECT_EQ(digits(), "999999999");
  // The waits add up to 21.8 since the first request, which brings two more.
  EXPECT_EQ(Game().Sent(38).size(), 2u);
}

}  // namespace
}  // namespace quill
