/*
 * Feeds both tables scripted messages and checks what they do with chip amounts. One suite carries
 * stakes and winnings of billions from the room's data through labels, taps, requests and toasts,
 * so that a narrowing to 32 bits on the way would show. The other sets the player's balance in the
 * LoginManager singleton and checks that messages carrying just table stacks leave it alone. That
 * singleton is shared state, so the tests set a balance before they rely on it.
 */
#include "model/login_manager.h"
#include "tables/scripted_table.h"

namespace quill {
namespace {

/// Stakes, blinds and winnings beyond what 32 bits hold.
class WideAmounts : public EitherTable {
 protected:
  void SetUp() override {
    Arrive({.blinds = R"("smallStake":3000000000,"bigStake":6000000000)",
            .stakes = R"("buyjackpot1":3000000000,"buyjackpot2":4500000000,"buyjackpot3":6000000000)"});
  }
};
QUILL_AT_BOTH_TABLES(WideAmounts);

TEST_P(WideAmounts, TheRoomsBlindsAndJackpotStakesShowWhole) {
  EXPECT_THAT(Game().Texts("@RoomLine"), Contains(IsDomino() ? "3b" : "3b/6b"));
  EXPECT_EQ(Game().Text("@BuyJackpot"), "Jackpot 3b 4.5b 6b");

  // The balance has to cover the 4.5 billion stake, since a tap on a stake the player cannot
  // afford sends no request.
  LoginManager::GetInstance().SetMyCoin(10'000'000'000);
  Game().Tap("@Stake2");
  EXPECT_THAT(Actions(), ElementsAre(R"(6 {"jackpotVal":4500000000})"));
  Game().Recv(GameFrame(GameId(), 6, R"({"result":true,"jackpotVal":4500000000})"));
  EXPECT_THAT(Game().Texts(), Contains("You bought the jackpot for 4500000000."));
  EXPECT_TRUE(Game().IsVisible(Field("BuyJackpot.m1000CheckImg")));
}

TEST_P(WideAmounts, AHandKeepsTheStakesBoughtAndPaysAJackpotWhole) {
  // The two jackpot fields hold different amounts, so the checks can tell them apart: the text
  // ends with last turn's 4500000000, while the mark belongs to this turn's 6000000000, the third
  // stake.
  Send(7, R"("gameUniqueId":77,"button":0,"playerIdList":[)"
          R"({"charId":0,"betType":7,"iTurnJetton":3000000000,"totalJetton":9000000000,)"
          R"("thisTurnBuyJackpot":6000000000,"lastTurnBuyJackpot":4500000000},)"
          R"({"charId":1,"betType":7,"iTurnJetton":3000000000,"totalJetton":9000000000}])");
  EXPECT_THAT(Game().Texts(), Contains(testing::EndsWith("4500000000")));
  EXPECT_TRUE(Game().IsVisible(Field("BuyJackpot.m2000CheckImg")));

  const std::string me = R"({"CharId":0,"playerid":"1001","winJetton":6000000000,"totalJetton":15000000000})";
  Send(5, fmt::format(R"("GameResult":[{{"CmpPlayerList":[{0}]}}],"AllPlayerCmpRes":[{0}],)"
                      R"("AllJackpotWinRes":[{{"CharId":0,"winJetton":5000000000}}])",
                      me));
  const std::string amount = Field("WinJackpotPage.mContentText");
  Game().Until(amount, 10);
  Game().Wait(2.5);
  EXPECT_EQ(Game().Text(amount), "5000000000");
}

class AbsentBalance : public EitherTable {};
QUILL_AT_BOTH_TABLES(AbsentBalance);

TEST_P(AbsentBalance, AMessageThatCarriesNoBalanceLeavesTheBalance) {
  Arrive();
  LoginManager::GetInstance().SetMyCoin(777);
  const auto keeps = [&](std::string_view step) {
    Game().Wait(0.1);
    EXPECT_EQ(LoginManager::GetInstance().MyCoin(), 777) << step;
  };
  // The player's stack in these messages moves from 4950 through 4850 and 9000 to 9300 and is
  // never 777, so a stack taken for the balance would fail the next check.
  Send(7, R"("gameUniqueId":77,"button":0,"playerIdList":[)"
          R"({"charId":0,"betType":7,"iTurnJetton":50,"totalJetton":4950},)"
          R"({"charId":1,"betType":7,"iTurnJetton":50,"totalJetton":6950}])");
  keeps("the start of a hand");
  Send(4, R"("iCharId":0,"betType":3,"betCount":100,"totalJetton":4850)");
  keeps("a bet");
  Send(14, R"("iCharId":0,"addToJetton":9000)");
  keeps("chips added");
  const std::string me = R"({"CharId":0,"playerid":"1001","winJetton":300,"totalJetton":9300})";
  Send(5, fmt::format(R"("GameResult":[{{"CmpPlayerList":[{0}]}}],"AllPlayerCmpRes":[{0}])", me));
  keeps("the result");
  Enter({.hand = R"("gameStatus":1,"curOpChair":-1,"chairStatusList":[{"charId":0,"totalJetton":9300}])"});
  keeps("a rebuild");

  // A balance of 0 is a balance.
  Send(4, R"("iCharId":0,"betType":3,"betCount":100,"totalJetton":9200,"allPacketJetton":0)");
  Game().Wait(0.1);
  EXPECT_EQ(LoginManager::GetInstance().MyCoin(), 0);
}

}  // namespace
}  // namespace quill
