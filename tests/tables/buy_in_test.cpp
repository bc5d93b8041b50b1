/*
 * Opens the buy-in page with chosen limits and checks the amount it shows and the request it
 * sends. The page works in two modes: sitting down, which asks about the chair with command 87 and
 * buys with command 29, and adding chips, which sends table action 14. Slider, plus and minus
 * buttons and key pad all set the same amount, which the buy button then uses. Whether the room
 * has a cashier decides if that amount may exceed the balance.
 */
#include "engine/widgets/slider.h"
#include "services/buy_in/take_coin_page.h"
#include "tables/scripted_table.h"

namespace quill {
namespace {

class BuyIn : public ScriptedTable {
 protected:
  struct Offer {
    std::int64_t balance = 50'000;
    std::int64_t least = 1000;
    std::int64_t most = 100'000;
    int chair = 2;
    std::int64_t stack = 0;  ///< above 0 to add chips
  };

  void Open(const Offer& offer) {
    const bool sits = offer.stack == 0;
    // Without a stack the page opens to sit down, as kind 1 with a chair. With one it opens to add
    // chips, as kind 2, and the chair is -1.
    UGUITools::Push<UITakeCoinPage>(UGUITools::S_TAKECOINPAGE)
        ->OpenTakeCoinPage(offer.balance, offer.least, offer.most, "4", "7", sits ? 1 : 2,
                           sits ? offer.chair : -1, sits, offer.stack);
    Game().Frames(2);
  }
  std::string Amount() { return Game().Text("UITakeCoinPage.mTakeMoneyText"); }
  std::string AmountAt(double position) {
    Game().Get<Slider>("UITakeCoinPage.mTakeScrollBar")->SetValue(position);
    return Amount();
  }
  void Key(std::string_view digits) {
    Game().Tap("UITakeCoinPage.mShowInputBtn");
    for (const char digit : digits)
      Game().Tap(fmt::format("UITakeCoinInputNumPage.mNumberButton[{}]", digit));
  }
  bool IsOpen() { return Game().HasPage(UGUITools::S_TAKECOINPAGE); }
};

TEST_F(BuyIn, SitsDownWithTheChosenAmount) {
  Arrive({.isSeated = false});
  Open({});
  EXPECT_THAT(Game().Sent(87), ElementsAre(R"({"cmd":87,"gameid":"4","sitNum":2})"));
  EXPECT_EQ(Game().Text("UITakeCoinPage.mMinMaxText"), "Min/Max: 1k/100k");
  EXPECT_EQ(Amount(), "50,000");
  // One press takes off a step of 500, from 50,000 to the 49,500 sent below.
  Game().Tap("UITakeCoinPage.mSubBtn");
  Game().Tap("UITakeCoinPage.mBuyBtn");
  EXPECT_THAT(Game().Sent(29),
              ElementsAre(R"({"cmd":29,"body":{"roomid":"7","chair":2,"takeInJetton":49500}})"));
  EXPECT_FALSE(IsOpen());
}

TEST_F(BuyIn, TheSliderSnapsToStepsFromTheMinimum) {
  Arrive({.isSeated = false});
  Open({});
  // Steps of 500 count from the minimum of 1000 and are cut, not rounded: 0.25 of the 99,000 range
  // is 24,750, cut to 24,500, which gives 25,500. Position 1 gives the exact maximum.
  for (const auto& [position, amount] :
       {std::pair{0.5, "50,500"}, {1, "100,000"}, {0.999, "99,500"}, {0.25, "25,500"}}) {
    EXPECT_EQ(AmountAt(position), amount);
  }
  Game().Drag("UITakeCoinPage.mScrollClickBar", {-300, 0});
  EXPECT_EQ(Amount(), "1,000");

  Game().Tap("UITakeCoinPage.mCloseBtn");
  Open({.least = 10, .most = 110});
  EXPECT_EQ(AmountAt(0.25), "35") << "a room this small has no step";
}

TEST_F(BuyIn, AnAmountAboveTheBalanceLeadsToTheCashier) {
  Arrive({.isSeated = false});
  Open({});
  Game().Tap("UITakeCoinPage.mAddBtn");
  EXPECT_EQ(Amount(), "50,500");
  // Above the balance of 50,000 the player is offered chips instead of the seat, and the page
  // stays open behind the cashier.
  Game().Tap("\"Get chips\"");
  EXPECT_THAT(Game().Pages(), Contains(UGUITools::S_BANKPAGE()));
  EXPECT_TRUE(IsOpen());
  EXPECT_THAT(Game().Sent(29), IsEmpty());
}

TEST_F(BuyIn, WithoutACashierTheBalanceIsTheLimit) {
  Arrive({.isSeated = false}, {.flags = R"("isShowCashier":false)"});
  Open({});
  Game().Tap("UITakeCoinPage.mAddBtn");
  EXPECT_EQ(Amount(), "50,000");
  Game().Tap("UITakeCoinPage.mCloseBtn");
  // Discards the chair question from the first opening, so that the check for 87 below covers the
  // second one alone.
  Game().Sent();

  Open({.balance = 1000});
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Game().Sent(87), IsEmpty());
}

TEST_F(BuyIn, AddingChipsSendsTheNewStack) {
  Arrive();
  Open({.balance = 60'000, .stack = 20'000});
  // The balance here includes the stack: 60,000 less 20,000 leaves 40,000 to add. The slider runs
  // from the present stack to 60,000, and the request carries the new total, not the difference.
  EXPECT_EQ(Game().Text("UITakeCoinPage.mAllMoneyText"), "40,000");
  EXPECT_EQ(AmountAt(0), "20,000");
  EXPECT_EQ(AmountAt(1), "60,000");
  Game().Tap("UITakeCoinPage.mBuyBtn");
  EXPECT_THAT(Actions(), ElementsAre(R"(14 {"addToJetton":60000})"));
  EXPECT_THAT(Game().Sent(87), IsEmpty());

  Open({.balance = 500'000, .stack = 100'000});
  EXPECT_FALSE(IsOpen());
}

TEST_F(BuyIn, ATakenChairIsNotAskedFor) {
  Arrive({.isSeated = false});
  // Chair 1 already has a player, so the purchase ends in a message and a closed page.
  Open({.chair = 1});
  Game().Tap("UITakeCoinPage.mBuyBtn");
  EXPECT_THAT(Game().Texts(), Contains("Someone has just taken that seat."));
  EXPECT_THAT(Game().Sent(29), IsEmpty());
  EXPECT_FALSE(IsOpen());
}

TEST_F(BuyIn, TheKeyPadGivesAnyAmountWithinTheLimits) {
  Arrive({.isSeated = false});
  Open({});
  // A leading zero is dropped, an empty entry becomes the minimum and too large an entry the
  // maximum.
  for (const auto& [typed, amount] : {std::pair{"012345", "12,345"}, {"", "1,000"}, {"999999", "100,000"}}) {
    Key(typed);
    Game().Tap("UITakeCoinInputNumPage.mOkBtn");
    EXPECT_EQ(Amount(), amount);
  }
  // The pad stops taking digits after 14 of these 16, so one deletion leaves 13. Closing it
  // discards the entry and keeps the earlier 100,000.
  Key("1234567890123456");
  Game().Tap("UITakeCoinInputNumPage.mDeleteBtn");
  EXPECT_EQ(Game().Text("UITakeCoinInputNumPage.mNumText"), "1,234,567,890,123");
  Game().Tap("UITakeCoinInputNumPage.mCloseBtn");
  EXPECT_EQ(Amount(), "100,000");
}

}  // namespace
}  // namespace quill
