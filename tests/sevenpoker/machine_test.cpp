/*
 * Plays stretches of a seven-card machine by script and checks what the player sees, hears and
 * sends, down to exact labels. A typical test enters with a snapshot, taps a control, compares the
 * request, answers it with a numbered message and waits for the animation before it reads the
 * screen. Reading the sent messages also removes them, so each check covers the time since the
 * last one. The sub-commands recur: 4 is a bet or a fold, 6 a deal, 7 a result, 8 a save, 14 a
 * stop and 9 the next game.
 */
#include <gmock/gmock.h>

#include "core/card_text.h"
#include "core/money.h"
#include "machine_fixture.h"
#include "model/login_manager.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/game6_poker.h"
#include "tables/sevenpoker/number_counter.h"

namespace quill {
namespace {

// A code is sixteen times the suit plus the rank, with suits in the order D, H, C, S: 25 is 16 +
// 9, the 9H, and 57 is 48 + 9, the 9S. The key cards are the four nines, so the other three are
// shown greyed.
constexpr std::string_view kSeven = R"("cardList":[9,25,41,2,57,20,45],"ShowKeyCard":[9,25,41,57])";

/// The members of a result that starts from a credit of 460.
std::string Result(std::string_view prizes, int cardType, int jackpotType = 0) {
  // The outer braces are left off because Say adds them; a Snapshot's result has to be wrapped in
  // braces by the caller.
  return fmt::format(R"({},"nowPlayer":{{"totalJetton":460,{}}},"cardType":{},"jPCardType":{})", kSeven,
                     prizes, cardType, jackpotType);
}

class MachineTest : public ScriptedMachineTest {
 protected:
  /// After the fourth bet and its deal.
  static Snapshot AtShowdown(int state = 9, std::string result = "{}") {
    // The credit of 460 is the 500 of the default snapshot less four bets of 10.
    return {.state = state,
            .player =
                R"("playerid":"1001","totalJetton":460,"allPacketJetton":9000,"betLists":[10,10,10,10],)"
                R"("holeCards":[9,25,41,2,57,20,45])",
            .result = std::move(result)};
  }

  /// The rows that the jackpot light visits until SAVE is offered.
  std::string WatchJackpotLight() {
    std::string visited;
    Game().UntilTrue([&] {
      const Ref<Node> table = Game().Find("UIGame6Chips.mJackPotRoot");
      for (int row = 0; row < table->ChildCount(); ++row) {
        const char digit = static_cast<char>('0' + row);
        const bool lit = table->Child(row)->Find("Mask")->GetComponent<Image>()->GetColor().a > 0;
        // The light rests on a row for several checks, so a digit is added only when it differs
        // from the last one. A row that is reached again on a later lap is added again.
        if (lit && !visited.ends_with(digit)) visited += digit;
      }
      return Game().Text(kBet) == "SAVE";
    });
    return visited;
  }
};

// The expected times fit a count in stages of 100, 1,000, 10,000 and 100,000 a second. 12345 takes
// 3.45 s for 345, 2 s for 2000 and 1 s for 10000, or 6.45 s. A first stage that would be under 100
// borrows from the next: 2050 is 1050 in 10.5 s and 1000 in 1 s. An amount of 50 takes no time at
// all.
TEST(WinPaceTest, TakesTheTimesThatTheServerWaits) {
  const std::pair<int, float> cases[] = {{0, 0},         {50, 0},       {150, 1.5f},
                                         {1000, 10},     {1050, 10.5f}, {2050, 11.5f},
                                         {12345, 6.45f}, {100000, 28},  {1000000, 37}};
  for (const auto& [amount, seconds] : cases) EXPECT_NEAR(WinPace(amount).Seconds(), seconds, 1e-4) << amount;
  EXPECT_NEAR(WinPace(12345).CountedAfter(2), 200, 1);
  EXPECT_NEAR(WinPace(12345).CountedAfter(4.45f), 1345, 2);
  EXPECT_NEAR(WinPace(12345).CountedAfter(5.95f), 7345, 3);
}

// Empty entries are dropped without leaving a dash, the leading 0 of "0S" stands for ten, and a
// name that is no suit and rank goes through unchanged.
TEST(MachineCardTextTest, PutsTheSuitFirstAndSpellsOutTheTen) {
  EXPECT_EQ(Game6::GetPokerString({"AH", "", "0S", "KD", "2C", "JOKER"}), "♥A-♠10-♦K-♣2-JOKER");
  EXPECT_EQ(Game6::GetPokerString({"", ""}), "");
}

TEST_F(MachineTest, CardCodesHavePicturesOnlyInTheDeck) {
  Start({.peer = Peer::Script}).Frames(1);
  const std::pair<int, const char*> faces[] = {{1, "1D"},   {29, "13H"}, {33, "1C"},
                                               {61, "13S"}, {65, "14S"}, {66, "14H"}};
  for (const auto& [code, face] : faces) {
    EXPECT_EQ(UIGame6Config::GetPokerSprite(code).Name(), std::string("Game6Poker/") + face);
  }
  // These sit just outside the valid ranges: 14, 30 and 62 are one past a suit's thirteenth card,
  // 0, 16 and 64 have rank 0, and 67 follows the two cards of rank 14. The low four bits of -15
  // are 1, so a bare mask would take it for an ace.
  for (const int code : {-15, 0, 14, 16, 30, 62, 64, 67})
    EXPECT_FALSE(UIGame6Config::GetPokerSprite(code)) << code;
}

TEST_F(MachineTest, AFreeMachineAttractsUntilACoinClaimsIt) {
  Driver& game = Enter({.state = 0, .player = R"("playerid":"")"});
  EXPECT_TRUE(game.IsVisible("UIGame6Root.mTishiText"));
  EXPECT_EQ(game.Text("UIGame6Chips.mTFFULText"), "FUL Q");
  // The labels run against the list: label 0 shows the last entry of bBet, which is 400.
  EXPECT_EQ(game.Text("UIGame6Chips.mChipsCountTexts[0]"), "400");
  for (const char* hidden : {kCash, "UIGame6UserBar.mCoinInButton", "UIGame6UserBar.mCoinOutButton"}) {
    EXPECT_FALSE(game.IsVisible(hidden)) << hidden;
  }
  // The show moves on once a second, so this offset puts the checks below between two steps and
  // not on one. The eight stages, empty felt included, then start over.
  game.Wait(0.4);
  for (const char* cards : {"", "14H", "14H ?", "14H ? 14S", "14H ? 14S ?", "14H ? 14S ? 13D",
                            "14H ? 14S ? 13D 13S", "14H ? 14S ? 13D 13S 13C", "", "14H"}) {
    EXPECT_EQ(Cards(game), cards);
    game.Wait(1);
  }

  game.Tap(kBet);
  // The claim has not been answered yet, so this tap and the next must send nothing; the check
  // below finds the claim alone.
  game.Tap("UIGame6UserBar.mFullHouseBtn");
  game.Tap("UIGame6UserBar.mConvertButton");
  EXPECT_EQ(Asked(), Strings{R"(1 {"nowCoin":0,"callCoinCount":1})"});
  Say(1, R"("nowCoin":500,"allPacketJetton":4990000)");
  Say(9, R"("nowPlayer":{"playerid":"1001","totalJetton":500},"gameStatus":1,"gameUniqueId":78)");
  game.Wait(2);
  EXPECT_EQ(Cards(game), "");
  EXPECT_TRUE(game.IsVisible("UIGame6Poker.mLogoImg"));
  EXPECT_FALSE(game.IsVisible("UIGame6UserBar.mConvertButton"));
  EXPECT_TRUE(IsLit(game, kBet) && IsLit(game, "UIGame6UserBar.mFullHouseBtn") && !IsLit(game, kFold));
  EXPECT_EQ(game.Text(kCredit), "500");
  EXPECT_EQ(game.Text(kCash), "CASH: 4,990,000");
  // The request carries the credit that the machine shows, here 500, whereas the claim above was
  // sent with 0.
  game.Tap("UIGame6UserBar.mCoinOutButton");
  EXPECT_EQ(Asked(), Strings{R"(2 {"nowCoin":500,"callCoinCount":1})"});
}

TEST_F(MachineTest, FourBetsLayTheCardsAndRaiseThePay) {
  struct Step {
    const char* bets;
    const char* dealt;
    const char* cards;
    const char* royalPay;
    const char* fulBonus;
  };
  // The royal pay fits the latest bet times the number of bets times 1000: after 1,2 it is 2 * 2 *
  // 1000 = 4,000. The bonus is ten times the sum of the bets: 1 + 2 + 2 gives 50. The last row
  // takes both past 32 bits.
  const Step steps[] = {
      {"1", "9,0,41", "9D ? 9C", "1,000", "10"},
      {"1,2", "9,0,41,0,57", "9D ? 9C ? 9S", "4,000", "30"},
      {"1,2,2", "9,0,41,0,57,20", "9D ? 9C ? 9S 4H", "6,000", "50"},
      {"1,2,2,2000000000", "9,25,41,2,57,20,45", "9D 9H 9C 2D 9S 4H 13C", "8,000,000,000,000", "20000000050"},
  };
  Driver& game = Enter();
  int state = 0;
  for (const Step& step : steps) {
    game.Tap(kBet);
    // The second tap comes before the answer and must not become a second bet.
    game.Tap(kBet);
    EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
    // The state rises to 2, 4, 6 and 8 as an effect of this argument, and the check on the buttons
    // below relies on the new value.
    Say(4, fmt::format(R"("betType":5,"betLists":[{}],"totalJetton":400,"mGameState":{})", step.bets,
                       state += 2));
    Say(6, fmt::format(R"("cardList":[{}])", step.dealt));
    game.Wait(0.8);
    EXPECT_FALSE(IsLit(game, kBet));
    game.Wait(0.3);
    // The buttons come back about a second after the deal, except after the fourth bet, when the
    // state is 8 and nothing is left to bet on.
    EXPECT_EQ(IsLit(game, kBet) && IsLit(game, kFold), state < 8);
    EXPECT_EQ(Cards(game), step.cards);
    EXPECT_EQ(game.Text(PayRow(0)), step.royalPay);
    EXPECT_EQ(game.Text("UIGame6Chips.mBonusCountText"), step.fulBonus);
  }
}

TEST_F(MachineTest, ABetNeedsTheCreditAndCashFallsBackToTheBalance) {
  // The credit is one short of the least bet of 10, and the snapshot leaves out allPacketJetton,
  // so the cash shown has to come from the account.
  Driver& game = Enter({.player = R"("playerid":"1001","totalJetton":9)"});
  EXPECT_EQ(game.Text(kCash), "CASH: 5,000,000");
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{});
  game.Until(Label("Not enough credit."), 0.3);
  // A credit of exactly the least bet is enough.
  Say(1, R"("nowCoin":10)");
  game.Tap("UIGame6UserBar.mLogoAsBetButton");
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
}

TEST_F(MachineTest, CreditBetsPrizesAndTheLeastBetBeyondThirtyTwoBitsShowWhole) {
  // The credit is again one short of the least bet. Both numbers are above the signed 32-bit limit
  // of 2,147,483,647, so a narrowed value would show wrongly and could let the bet through.
  Driver& game = Enter({.player = R"("playerid":"1001","totalJetton":2999999999,"betLists":[3000000000])",
                        .settings = R"("blind":3000000000,"coinToCash":2500000000)"});
  EXPECT_EQ(game.Text(kCredit), "2,999,999,999");
  EXPECT_EQ(game.Text("UIGame6Chips.mChipsValueTexts[0]"), "3,000,000,000");
  EXPECT_THAT(game.Texts(game.Find("UIGame6Chips.mTFBetText")), testing::Contains("2500000000X"));
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{});
  game.Until(Label("Not enough credit."), 0.3);

  Say(1, R"("nowCoin":6000000000,"allPacketJetton":9000000000)");
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
  // Bets fill their labels in list order, so 4,000,000,000 is at 1, while murniWinGet is laid out
  // backwards and its last entry lands at 0.
  Say(4, R"("betType":5,"betLists":[3000000000,4000000000],"totalJetton":3000000000,"mGameState":4,)"
         R"("murniWinGet":[1,2,3,7000000000])");
  EXPECT_EQ(game.Text("UIGame6Chips.mChipsValueTexts[1]"), "4,000,000,000");
  EXPECT_EQ(game.Text("UIGame6Chips.mChipsCountTexts[0]"), "7000000000");
}

TEST_F(MachineTest, AFoldedHandIsCompletedAndLoses) {
  Driver& game = Enter({.state = 3, .player = R"("playerid":"1001","totalJetton":460,"holeCards":[9,0,41])"});
  game.Tap(kFold);
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":1})"});
  // The answer to the fold gives a credit of 1 to tell it apart from the result's 460, which is
  // the one that has to be on the label at the end.
  Say(4, R"("betType":1,"betLists":[10],"totalJetton":1)");
  Say(7, Result(R"("winJetton":0)", 0));
  game.Wait(1.7);
  EXPECT_EQ(Cards(game), "9D 9H 9C (2D) 9S (4H) (13C)");
  EXPECT_EQ(game.Text(kCredit), "460");
  EXPECT_FALSE(IsLit(game, kBet));
  EXPECT_TRUE(Mentions(game.Sounds(), "sevenpoker_game_lose"));
}

TEST_F(MachineTest, SaveDrainsEveryKindOfPrizeIntoTheCredit) {
  struct Case {
    const char* prizes;
    int cardType;
    double saveAfter;
    const char* credit;
  };
  // The final credit is 460 plus the sum of the prizes: 300 + 100 + 120 + 50 makes 1,030. The last
  // card type is so low that subtracting it from ten overflows a 32-bit int, yet its prize must
  // still be paid.
  const Case cases[] = {
      {R"("winJetton":500)", 7, 1, "960"},
      {R"("shadowWin":120)", 0, 2, "580"},
      {R"("fullWin":300,"murniWin":100,"shadowWin":120,"winJetton":50)", 7, 4, "1,030"},
      // The murni label holds less than the prize, so its count ends while the credit's still runs.
      {R"("murniWin":900,"winJetton":200)", 7, 2, "1,560"},
      // No label for either prize.
      {R"("murniWin":150,"winJetton":150)", 0, 2, "760"},
      {R"("murniWin":150,"winJetton":150)", 2, 2, "760"},
      {R"("winJetton":150)", -2147483647, 1, "610"},
  };
  Driver& game = Enter();
  for (const Case& win : cases) {
    SCOPED_TRACE(win.prizes);
    Restore(AtShowdown());
    Say(7, Result(win.prizes, win.cardType));
    // The button is read 0.2 s before the expected moment and 0.1 s after it: for a saveAfter of 2
    // it is BET at 1.8 s and SAVE at 2.1 s.
    game.Wait(win.saveAfter - 0.2);
    EXPECT_EQ(game.Text(kBet), "BET");
    game.Wait(0.3);
    EXPECT_EQ(game.Text(kBet), "SAVE");
    // While SAVE is offered, a tap on the cards saves just as the button does.
    game.Tap("UIGame6UserBar.mCardAsBetButton[0]");
    EXPECT_EQ(Asked(), Strings{R"(8 {"betType":0})"});
    Say(8, Result(win.prizes, win.cardType));
    EXPECT_TRUE(IsEffectLooping(game));
    game.Wait(8);
    EXPECT_EQ(game.Text(kCredit), win.credit);
    EXPECT_FALSE(IsEffectLooping(game));
  }
}

TEST_F(MachineTest, StopEndsTheCountAndItsSound) {
  // State 11 with a result inside the snapshot puts the table straight into the count, with no
  // save sent from here.
  Driver& game = Enter(AtShowdown(11, "{" + Result(R"("murniWin":100,"winJetton":5000)", 7) + "}"));
  game.Wait(0.3);
  EXPECT_TRUE(IsEffectLooping(game));
  EXPECT_FALSE(game.IsVisible(kBet));
  game.Tap(kStop);
  EXPECT_EQ(Asked(), Strings{R"(14 {"card":0})"});
  // The new credit is 460 + 100 + 5000. The first entry of murniWinGet belongs to label 3, and pay
  // row 3 goes back to entry 10 - 3 = 7 of mWinGet, which is 100.
  Say(9,
      R"("nowPlayer":{"playerid":"1001","totalJetton":5560},"gameStatus":1,"murniWinGet":[55,200,300,400])");
  game.Wait(2);
  EXPECT_FALSE(IsEffectLooping(game));
  EXPECT_FALSE(game.IsVisible(kStop));
  EXPECT_EQ(game.Text(kCredit), "5,560");
  EXPECT_EQ(game.Text("UIGame6Chips.mChipsCountTexts[3]"), "55");
  EXPECT_EQ(game.Text(PayRow(3)), "100");
}

TEST_F(MachineTest, TheJackpotLightStopsOnItsRowAndOnlyThenOffersSave) {
  struct Case {
    int cardType;
    int jackpotType;
    const char* rows;
  };
  // The light starts on row 10 - cardType and stops on row 10 - jackpotType, stepping down and
  // wrapping from 0 to 9. Types 3 and 10 run from row 7 to row 0, and 8 and 5 from row 2 to row 5.
  // With both at 0 it starts and ends on row 9.
  const Case cases[] = {{3, 10, "7654321098765432109876543210"},
                        {8, 5, "2109876543210987654321098765"},
                        {0, 0, "987654321098765432109"}};
  Driver& game = Enter();
  for (const Case& run : cases) {
    const std::string result = Result(R"("jpWin":500,"winJetton":20)", run.cardType, run.jackpotType);
    Restore(AtShowdown());
    Say(7, result);
    EXPECT_EQ(WatchJackpotLight(), run.rows);
    game.Wait(0.6);
    // The row where the light started collects both prizes, 500 + 20, and the save then brings the
    // credit to 460 + 520 = 980.
    EXPECT_EQ(game.Text(PayRow(run.rows[0] - '0')), "520");
    Say(8, result);
    game.Wait(5.5);
    EXPECT_EQ(game.Text(kCredit), "980");
  }
}

TEST_F(MachineTest, APendingEnableNeverTurnsSaveBackIntoBet) {
  Driver& game = Enter(AtShowdown(5));
  // The deal lights BET again only after a delay, and the result arrives before that. If the
  // delayed step still ran its course, the tap below would send a bet (4) and not a save (8).
  Say(6, R"("cardList":[9,0,41,0,57,20])");
  Say(7, Result(R"("winJetton":500)", 7));
  game.Wait(3);
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{R"(8 {"betType":0})"});
}

TEST_F(MachineTest, AGapInTheSequenceAsksForTheTableAgain) {
  Driver& game = Enter();
  // Neither this message nor the one for game 4 may count as a gap, although both carry 99. The
  // first one still sets the credit to 300, which the check further down relies on.
  game.Recv(GameFrame("6", 2, R"({"nowCoin":300,"logicSeq":99})"));
  game.Recv(GameFrame("4", 3, R"({"logicSeq":99})"));
  EXPECT_EQ(game.Sent(51), Strings{});
  // After a snapshot at 10 the next step would carry 12, so 13 shows that something was missed.
  // The table is asked for once, and the credit of 1 in this message is not taken over.
  game.Recv(GameFrame("6", 1, R"({"nowCoin":1,"logicSeq":13})"));
  EXPECT_EQ(game.Sent(51).size(), 1u);
  game.Wait(1);
  EXPECT_EQ(game.Text(kCredit), "300");

  Snapshot inHand{.state = 5, .player = R"("playerid":"1001","holeCards":[9,0,41,0,57])", .reconnect = true};
  Restore(inHand);
  game.Until(Label("You are back at the machine."), 0.3);
  EXPECT_EQ(Cards(game), "9D ? 9C ? 9S");
  EXPECT_TRUE(IsLit(game, kBet) && IsLit(game, kFold));

  // A reconnect that finds the table current leaves it alone.
  Restore({.reconnect = true});
  // That snapshot has number 10, the same as the table, and an empty hand; had it been applied,
  // the cards would be gone.
  EXPECT_EQ(Cards(game), "9D ? 9C ? 9S");
}

TEST_F(MachineTest, OnlyTheOwnGrantedLeaveReturnsToTheLobby) {
  Driver& game = Enter();
  // Two presses must lead to one question and one request: after a single OK the page is gone and
  // one command 32 has been sent.
  game.PressKey(Key::Escape);
  game.PressKey(Key::Escape);
  game.TapWhenReady("UIGame6TishiPage.mOkButton");
  EXPECT_FALSE(game.HasPage(UIGame6Config::S_GAME6_TISHIPAGE));
  EXPECT_EQ(game.Sent(32), Strings{R"({"cmd":32})"});
  game.Recv(GameFrame("6", 13, R"({"result":false,"reason":"Not now"})"));
  game.Until(Label("Not now"), 0.3);
  // A leave granted to player 2 is about somebody else, so neither the page nor the balance may
  // follow it.
  game.Recv(GameFrame("6", 13, R"({"result":true,"levelPlayerId":"2","jetton":1})"));
  EXPECT_EQ(game.State(), kStateGame);
  game.Recv(GameFrame("6", 13, R"({"result":true,"levelPlayerId":"1001","jetton":777,"reason":"0"})"));
  EXPECT_EQ(game.State(), kStateHome);
  EXPECT_EQ(LoginManager::GetInstance().MyCoin(), 777);
}

TEST_F(MachineTest, AHoldEmRoomBringsTheHoldEmTable) {
  Driver& game = Enter();
  const std::string settings =
      R"({"minGold":2000,"maxGold":20000,"smallStake":50,"bigStake":100,"gameStatus":{"logicSeq":60,"gameStatus":1}})";
  game.Recv(fmt::format(R"({{"cmd":31,"body":{{"result":true,"gameid":"4","roomid":"8","memberlist":[)"
                        R"({{"name":"Budi","id":"b1","chair":1,"icon":"3","jetton":5000}}],)"
                        R"("roomInfo":{{"roomId":"8","roomtype":3,"maxmember":9,"fixRoomPrivate":{}}}}}}})",
                        Embedded(settings)));
  game.Until("UIGame4Root.mBackButton");
  EXPECT_FALSE(game.IsVisible("UIGame6Root.mExitButton"));
  EXPECT_THAT(game.Texts(), testing::Contains("Budi"));
  // Heartbeats recorded up to now are thrown away, so the one awaited next has to report the new
  // table's number, 60, and not the machine's.
  game.Sent(50);
  EXPECT_THAT(game.UntilSent(50), testing::HasSubstr(R"("logicSeq":60)"));
}

TEST_F(MachineTest, ALeaveThatCarriesNoBalanceLeavesTheBalance) {
  Enter();
  const std::int64_t before = LoginManager::GetInstance().MyCoin();
  // With a balance of 0 at the start, a missing jetton read as 0 would go unnoticed.
  ASSERT_NE(before, 0);
  Game().Recv(GameFrame("6", 13, R"({"result":true,"levelPlayerId":"1001","reason":"0"})"));
  EXPECT_EQ(Game().State(), kStateHome);
  EXPECT_EQ(LoginManager::GetInstance().MyCoin(), before);
}

TEST_F(MachineTest, OddHandsFromTheWireAreHarmlessAndAHandCanBeFlipped) {
  Driver& game = Enter();
  // Eleven codes come for seven places: those past the seventh, -4 and 999 among them, are
  // dropped. The second and fourth cards stay covered although their codes are known.
  Say(6, R"("cardList":[1,2,3,4,5,6,7,8,9,-4,999])");
  game.Wait(2);
  EXPECT_EQ(Cards(game), "1D ? 3D ? 5D 6D 7D");

  // With the flag set the hand starts face down and opens card by card. Code 0 has no face to
  // show, so its card stays covered while the third one opens.
  game.Get<UIGame6Poker>("UIGame6Root.mGamePoker")->Init({1, 0, 3}, true);
  EXPECT_EQ(Cards(game), "? ? ?");
  game.Wait(0.7);
  EXPECT_EQ(Cards(game), "1D ? ?");
  game.Wait(0.6);
  EXPECT_EQ(Cards(game), "1D ? 3D");
}

TEST_F(MachineTest, AWatcherAtAnothersMachineWorksNoControl) {
  // The text ends in a comma because the snapshots below append further members to it.
  const std::string other = R"("playerid":"2002","playerNickName":"bob","totalJetton":500,)";
  const Snapshot tables[] = {{.state = 1, .player = other + R"("allPacketJetton":9000)"},
                             {.state = 5, .player = other + R"("holeCards":[9,0,41,0,57])"},
                             {.state = 11,
                              .player = other + R"("holeCards":[9,25,41,2,57,20,45])",
                              .result = "{" + Result(R"("winJetton":500)", 7) + "}"}};
  Driver& game = Enter(tables[0]);
  for (const Snapshot& table : tables) {
    SCOPED_TRACE(table.state);
    Restore(table);
    game.Wait(2.5);
    // Restoring a table may play sounds of its own; they are emptied here so that the check below
    // hears just the taps.
    game.Sounds();
    int tapped = 0;
    for (const char* controls :
         {"UIGame6UserBar.mBetButton", "UIGame6UserBar.mFoldButton", "UIGame6UserBar.mCardAsBetButton",
          "UIGame6UserBar.mLogoAsBetButton", "UIGame6UserBar.mFullHouseBtn", "UIGame6UserBar.mConvertButton",
          "UIGame6UserBar.mCoinInButton", "UIGame6UserBar.mCoinOutButton",
          "UIGame6UserBar.mCrditAsCoinButton", "UIGame6UserBar.mCashRefreshButton", kStop}) {
      for (const Ref<Node>& control : game.FindAll(controls)) {
        if (!game.IsVisible(control)) continue;
        game.Tap(control);
        game.Tap(control);
        ++tapped;
      }
    }
    // Hidden controls are skipped, so without this a table that showed none of them would pass
    // with nothing tapped.
    EXPECT_GE(tapped, 1);
    EXPECT_EQ(Asked(), Strings{});
    EXPECT_EQ(game.Sounds(), Strings{});
    EXPECT_FALSE(game.HasPage(UIGame6Config::S_GAME6_TIPSPAGE));
    EXPECT_FALSE(game.HasPage(UIGame6Config::S_GAME6_EDITFULPAGE));
    EXPECT_FALSE(game.HasPage(UGUITools::S_WAITPAGE));
  }
}

TEST_F(MachineTest, ASecondTapWaitsForTheAnswerToTheFirst) {
  Driver& game = Enter();
  for (int tap = 0; tap < 3; ++tap) game.Tap("UIGame6UserBar.mLogoAsBetButton");
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});

  // The bet above was never answered. A fresh table ends that wait, or the save below could not be
  // sent.
  Restore(AtShowdown());
  Say(7, Result(R"("winJetton":500)", 7));
  game.Wait(1.5);
  game.Tap(kBet);
  game.Tap(kBet);
  game.Tap("UIGame6UserBar.mCardAsBetButton[2]");
  EXPECT_EQ(Asked(), Strings{R"(8 {"betType":0})"});

  Say(8, Result(R"("winJetton":500)", 7));
  game.Tap(kStop);
  game.Tap(kStop);
  EXPECT_EQ(Asked(), Strings{R"(14 {"card":0})"});
  // The table rebuilt after a lost answer offers the next step again.
  Restore(AtShowdown(11, "{" + Result(R"("winJetton":500)", 7) + "}"));
  game.Tap(kStop);
  EXPECT_EQ(Asked(), Strings{R"(14 {"card":0})"});
}

/// Mid-hand, with BET and FOLD on; `seq` is the number of the server's last step.
Snapshot MidHand(int seq, bool reconnect) {
  // The number 11 is one more than the 10 of the first snapshot, which is as far as the client
  // counts when it sends its bet.
  return {.state = 5,
          .player = R"("playerid":"1001","totalJetton":480,"betLists":[10,10],"holeCards":[9,0,41,0,57])",
          .seq = seq,
          .reconnect = reconnect};
}

TEST_F(MachineTest, ABetWhoseAnswerIsLostAsksForTheTableAndComesBack) {
  Driver& game = Enter(MidHand(10, false));
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
  // While the answer can still come, taps wait for it and nobody asks for the table.
  game.Wait(3);
  // Three seconds in, the bet is still open, so neither the button nor the cards may send another.
  game.Tap(kBet);
  game.Tap("UIGame6UserBar.mCardAsBetButton[2]");
  EXPECT_EQ(Asked(), Strings{});
  EXPECT_EQ(game.Sent(51), Strings{});
  // Six seconds after the bet the table has been asked for, and the further two seconds below show
  // that the request is not repeated while it is open.
  game.Wait(3);
  EXPECT_EQ(game.Sent(51), Strings{R"({"cmd":51})"});
  game.Wait(2);
  EXPECT_EQ(game.Sent(51), Strings{});

  Restore(MidHand(11, true));
  game.Wait(0.5);
  EXPECT_EQ(Cards(game), "9D ? 9C ? 9S");
  EXPECT_TRUE(IsLit(game, kBet));
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
}

TEST_F(MachineTest, AReconnectAtTheStepATapCountedRebuildsTheWaitingControls) {
  Driver& game = Enter(MidHand(10, false));
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
  // The server took the bet (its number is the one the tap counted), and its answer died with the link.
  Restore(MidHand(11, true));
  // A reconnect with a number the table already has is normally ignored. Here the controls are
  // waiting for a lost answer, so ignoring it would leave BET dark.
  game.Wait(0.5);
  EXPECT_TRUE(IsLit(game, kBet));
  game.Tap(kBet);
  EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
  // An answer that keeps coming in time asks for nothing.
  Say(4, R"("betType":5,"totalJetton":470,"allPacketJetton":9000,"betLists":[10,10,10])");
  game.Wait(0.3);
  Say(6, R"("cardList":[9,0,41,0,57,20])");
  // This is longer than the six seconds after which a lost answer has led to a request, so a wait
  // that was not ended by the answer would show here.
  game.Wait(8);
  EXPECT_EQ(game.Sent(51), Strings{});
  EXPECT_TRUE(IsLit(game, kBet));
}

TEST_F(MachineTest, AnAnswerThatCarriesNoCashLeavesTheCash) {
  Driver& game = Enter();
  EXPECT_EQ(game.Text(kCash), "CASH: 9,000");
  // Chips called in, a bet taken and a balance asked for, each without the cash.
  Say(1, R"("nowCoin":480)");
  Say(4, R"("betType":5,"totalJetton":470,"betLists":[10])");
  game.Tap("UIGame6UserBar.mCashRefreshButton");
  Say(15, R"("nowCoin":470)");
  // The next Say then carries 16 again. Without this it would send 18, a jump of four from the
  // last step at 14, and look like a lost message.
  mSeq -= 2;  // a balance answer is no step of the table
  game.Wait(2);
  EXPECT_EQ(game.Text(kCash), "CASH: 9,000");
  // A cash of 0 that is said is shown.
  Say(1, R"("nowCoin":470,"allPacketJetton":0)");
  game.Wait(2);
  EXPECT_EQ(game.Text(kCash), "CASH: 0");
}

TEST_F(MachineTest, TheCashThatTheMachineIsToldIsTheAccountsBalance) {
  const std::string mine = R"("playerid":"1001","playerNickName":"alice",)";
  Driver& game = Enter({.player = mine + R"("totalJetton":0,"allPacketJetton":25000)"}, {}, {.coin = 7000});
  EXPECT_EQ(game.Text(kCash), "CASH: 25,000");
  // Everything called in; then the server rebuilds the machine, whose snapshot says 0 for the cash it has.
  Say(1, R"("nowCoin":1250,"allPacketJetton":0)");
  game.Wait(1);
  EXPECT_EQ(game.Text(kCash), "CASH: 0");
  // The snapshot continues the current numbering and repeats a cash of 0, which must be shown as
  // said and not be replaced by the 7000 from the sign-in or the earlier 25,000.
  Restore({.player = mine + R"("totalJetton":1250,"allPacketJetton":0)", .seq = mSeq});
  game.Wait(1);
  EXPECT_EQ(game.Text(kCash), "CASH: 0");

  // Every answer that tells the cash tells the account's balance.
  struct Answer {
    int sub;
    const char* members;
    std::int64_t balance;
  };
  // The cash differs in each answer, so a balance left over from the one before cannot pass for
  // the new one.
  const Answer answers[] = {
      {1, R"("nowCoin":1300,"allPacketJetton":111)", 111},
      {2, R"("nowCoin":1250,"allPacketJetton":222)", 222},
      {4, R"("betType":5,"totalJetton":1240,"betLists":[10],"mGameState":2,"allPacketJetton":333)", 333},
      {15, R"("nowCoin":1240,"allPacketJetton":444)", 444},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.sub);
    Say(answer.sub, answer.members);
    if (answer.sub == 2 || answer.sub == 15) mSeq -= 2;  // no step of the table
    game.Wait(1);
    EXPECT_EQ(LoginManager::GetInstance().MyCoin(), answer.balance);
    EXPECT_EQ(game.Text(kCash), "CASH: " + MoneyConvert::GetThousandsSeparator(answer.balance));
  }

  // A watcher is told the player's cash, which is not the watcher's balance.
  Restore({.player = R"("playerid":"2002","playerNickName":"bob","totalJetton":500,"allPacketJetton":9000)"});
  // Bob's cash of 8990 must not reach the account, which keeps the 444 of the last answer above.
  Say(4, R"("betType":5,"totalJetton":490,"betLists":[10],"mGameState":2,"allPacketJetton":8990)");
  game.Wait(1);
  EXPECT_EQ(LoginManager::GetInstance().MyCoin(), 444);
}

TEST_F(MachineTest, ASaveCountsUpFromTheCreditHeldAndEndsOnIt) {
  Driver& game = Enter(AtShowdown());
  Say(1, R"("nowCoin":60,"allPacketJetton":9000)");
  game.Wait(1);
  EXPECT_EQ(game.Text(kCredit), "60");
  const std::string won = R"("cardList":[9,25,41,2,57,20,45],"ShowKeyCard":[9,25,41,57],)"
                          R"("nowPlayer":{"totalJetton":1000,"fullWin":600,"winJetton":500},"cardType":7)";
  // The result says 1000 where the label says 60, and it is the result that counts: the save has
  // to start at 1000 and end at 1000 + 600 + 500 = 2,100.
  Say(7, won);
  game.Wait(3.5);
  game.Tap(kBet);
  Say(8, won);
  game.Wait(0.5);
  // Half a second into the count the label must lie between start and end. A value under 1000
  // would mean that it began at the old 60.
  const std::int64_t midway = NumberCounter::Read(game.Find(kCredit)->GetComponent<Text>()).value();
  EXPECT_GE(midway, 1000);
  EXPECT_LT(midway, 1600);
  game.Wait(12);
  EXPECT_EQ(game.Text(kCredit), "2,100");
  EXPECT_FALSE(IsEffectLooping(game));

  // A save told twice pays once.
  Restore(AtShowdown());
  Say(7, won);
  game.Wait(3.5);
  game.Tap(kBet);
  // Both copies need the same number, so the frames are built by hand; Say would move the number
  // on for the second. Paid twice, the credit would be 3,200.
  mSeq += 2;
  for (int told = 0; told < 2; ++told) {
    game.Recv(GameFrame("6", 8, fmt::format(R"({{{},"logicSeq":{}}})", won, mSeq)));
  }
  game.Wait(12);
  EXPECT_EQ(game.Text(kCredit), "2,100");

  // Cut short by the next game, the count leaves the credit on the label.
  Restore(AtShowdown());
  Say(7, won);
  game.Wait(3.5);
  game.Tap(kBet);
  Say(8, won);
  game.Wait(2);
  // The deal arrives two seconds into the count, and the label is read at once, so the full sum
  // must be there without waiting.
  Say(6, R"("cardList":[9,0,41])");
  EXPECT_EQ(game.Text(kCredit), "2,100");
}

TEST_F(MachineTest, AFoldedHandsResultNeverLaysItsCardsOverTheNextGame) {
  // Held back by a stalled link, the result of a fold and the next game come together, while the result
  // still has cards to deal. The simulation found both ways that this went wrong.
  struct Case {
    // Used just to name the case in a failure message; nothing here is seeded with it.
    const char* seed;
    const char* hand;
    const char* result;
    bool betsAtOnce;  ///< or looks at the new game first
  };
  const Case cases[] = {{"220252", "[20,0,33,0,54]", "[20,7,33,41,54,28,55]", false},
                        {"110433", "[53,0,56]", "[53,45,56,18,54,33,28]", true}};
  Driver& game = Enter();
  for (const Case& fold : cases) {
    SCOPED_TRACE(fold.seed);
    Restore({.state = 5,
             .player = fmt::format(R"("playerid":"1001","totalJetton":490,"betLists":[10],"holeCards":{})",
                                   fold.hand)});
    game.Tap(kFold);
    EXPECT_EQ(Asked(), Strings{R"(4 {"betType":1})"});
    Say(4, R"("betType":1,"betLists":[10],"totalJetton":490,"allPacketJetton":9000,"mGameState":9)");
    Say(7, fmt::format(R"("nowPlayer":{{"totalJetton":490}},"cardList":{},"ShowKeyCard":[],"cardType":0)",
                       fold.result));
    Say(9, R"("nowPlayer":{"playerid":"1001","totalJetton":490,"holeCards":[]},"gameStatus":1)");
    if (!fold.betsAtOnce) {
      // Long enough for the cards the fold's result still had to deal, which would show on the
      // empty felt if they had not been dropped.
      game.Wait(3);
      EXPECT_EQ(Cards(game), "");
      EXPECT_TRUE(game.IsVisible("UIGame6Poker.mLogoImg"));
    }
    EXPECT_TRUE(IsLit(game, kBet));
    game.Tap(kBet);
    EXPECT_EQ(Asked(), Strings{R"(4 {"betType":5})"});
    Say(4, R"("betType":5,"betLists":[10],"totalJetton":480,"allPacketJetton":9000,"mGameState":2)");
    Say(6, R"("cardList":[52,0,5])");
    // By now the new deal has settled, and a leftover card of the folded hand would stand beside
    // or in place of these three.
    game.Wait(1.5);
    EXPECT_EQ(Cards(game), "4S ? 5D");
  }
}

TEST_F(MachineTest, ABalanceAnswerNeverHidesALostStep) {
  // The answer to the cash button carries the number of the server's last step. Were the table to take it,
  // a step lost just before would show neither in the heartbeat nor in the next message.
  struct Case {
    const char* seed;
    Snapshot table;
    const char* tap;
    int answer;  ///< the sub-command that answers the tap, or 0
    const char* members;
  };
  const Case cases[] = {
      // A bet is answered, and the deal after it is lost.
      {"230259, 510054", {}, kBet, 4, R"("betType":5,"betLists":[10],"totalJetton":490,"mGameState":2)"},
      // STOP after a save gets no answer of its own, and the next game's start is lost.
      {"100024", AtShowdown(11, "{" + Result(R"("winJetton":40)", 1) + "}"), kStop, 0, ""},
  };
  /// The number that the next heartbeat reports.
  const auto heartbeat = [&] {
    // Older beats are dropped first, so the number returned was reported after this call and not
    // before the tap or answer being checked.
    Game().Sent(50);
    Strings beats;
    Game().UntilTrue([&] { return !(beats = Game().Sent(50)).empty(); }, 4);
    return FromJson<ClientProto::CS_HEARTBEAT>(beats.back()).value().logicSeq;
  };
  Driver& game = Enter();
  for (const Case& lost : cases) {
    SCOPED_TRACE(lost.seed);
    Restore(lost.table);
    game.Wait(1);
    game.Tap(lost.tap);
    if (lost.answer != 0) Say(lost.answer, lost.members);
    // The last step the table has seen: 12 after the answered bet, or the snapshot's 10 after the
    // stop, which gets no answer.
    const int reached = mSeq;
    EXPECT_EQ(heartbeat(), reached);
    // The answer bears the number of the lost step.
    game.Tap("UIGame6UserBar.mCashRefreshButton");
    Say(15, R"("nowCoin":490,"allPacketJetton":8000)");
    EXPECT_EQ(game.Text(kCash), "CASH: 8,000");
    // The cash has changed but the reported number has not, so the server can still tell that the
    // client is a step behind.
    EXPECT_EQ(heartbeat(), reached);
    // Requests for the table made so far are emptied, so the one counted below comes from the next
    // step.
    game.Sent(51);
    // The next step shows the gap too, and the table is asked for again.
    Say(6, R"("cardList":[9,0,41])");
    EXPECT_EQ(game.Sent(51).size(), 1u);
  }
}

}  // namespace
}  // namespace quill
