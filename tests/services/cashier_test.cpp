/*
 * Takes a player through the cashier in both layouts, from registering a bank account to deposits
 * and withdrawals, and checks requests, balances and the wait between submits. The fixture's
 * helpers are steps in a fixed order: Register passes the announcement and enters an account, and
 * DepositOnAPickedDate needs the form that follows. Tests that use Game() without Start take the
 * default client, while the portrait ones start another edition. The rules for amounts, account
 * numbers, dates and submit times are also called directly, because their edge cases are quicker
 * to reach that way.
 */
#include <cmath>

#include "core/text/drop_down.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "services/cashier/bank_checks.h"
#include "services/cashier/bank_form.h"
#include "services/cashier/date_picker.h"
#include "support/driver_test.h"
#include "support/enter_room.h"
#include "support/sign_in.h"

namespace quill {
namespace {

class CashierTest : public DriverTest {
 protected:
  void Tap(const Target& target) { Game().TapWhenReady(target); }
  void Acknowledge() { Tap("UIMessageBoxPage.mSingleOkButton"); }
  // Expects a client whose account has no bank yet. The bank is never picked, so the request also
  // shows that BCA is the form's first choice.
  void Register() {
    Tap("BankForm.mAnnounceYesButton");
    Tap("BankForm.mInsertAccountName");
    Game().Type("BankForm.mInsertAccountName", " Alice A ");
    Game().Type("BankForm.mInsertAccountNumber", "123456789");
    Tap("BankForm.mInsertBankSubmit");
    // BCA takes ten digits, so nine are refused before anything is sent.
    EXPECT_EQ(Game().Sent(62), Strings{});
    Game().Wait(2);
    // Type replaces what the field held. The name is not typed again: it survives the refusal, and
    // goes out without its blanks.
    Game().Type("BankForm.mInsertAccountNumber", "1234567890");
    Tap("BankForm.mInsertBankSubmit");
    EXPECT_EQ(
        Game().UntilSent(62),
        R"({"cmd":62,"body":{"bank":{"bankName":"BCA","accNumber":"1234567890","accName":"Alice A"}}})");
    Acknowledge();
  }
  // Amounts are entered on a number pad that opens over the form, so each digit is a tap on its
  // key: "7250" taps 7, 2, 5 and 0, then OK.
  void KeyIn(const Target& field, std::string_view digits) {
    Tap(field);
    for (const char digit : digits) Tap(Label(std::string(1, digit)));
    Tap("UITakeCoinInputNumPage.mOkBtn");
  }
  void DepositOnAPickedDate() {
    Tap("@DateField");
    // Going back a month shows that the picker's choice is sent, not today's date. Each month has
    // a 17th, so the test does not depend on the day it runs.
    Tap("DatePicker.mPreviousButton");
    Tap(Label("17"));
    // Read from the picker, because the year and month depend on the clock; the request must carry
    // the same text.
    const std::string date = Game().Text("DatePicker.mDateText");
    EXPECT_TRUE(date.ends_with("-17")) << date;
    KeyIn("BankForm.mDepositAmountButton", "7250");
    Tap("BankForm.mDepositSubmit");
    const Strings request{Game().UntilSent(63)};
    EXPECT_TRUE(Mentions(request, R"("date":")" + date + '"'));
    EXPECT_TRUE(Mentions(request, R"("depositAmount":7250)"));
    Acknowledge();
  }
};

TEST_F(CashierTest, ANewAccountRegistersDepositsAndWithdrawsButNotTwiceInAMinute) {
  SignIn(Game());
  Tap("UILobby.mCashierButton");
  Register();
  // Empties the list of status requests, so that the count further down starts with the deposit.
  Game().Sent(58);
  DepositOnAPickedDate();
  EXPECT_TRUE(Mentions(Game().Texts("BankForm.mHistoryItemContent"), "250"));
  // The status is asked for once, whatever the layouts.
  EXPECT_EQ(std::ranges::count_if(
                Game().Sent(58),
                [](const std::string& sent) { return sent.find(R"("queryType":3)") != std::string::npos; }),
            1);
  // Money that has moved shows at once in the balance behind the cashier, not at the lobby's next poll.
  EXPECT_EQ(Game().Text("UIPlayerInfo.mChipsText"), "5,007,250");
  Tap(Label("Withdraw"));
  KeyIn("BankForm.mWithdrawAmountButton", "1234");
  // Goes through straight after the deposit, so deposits and withdrawals wait separately. It
  // leaves 5,007,250 - 1,234 = 5,006,016.
  Tap("BankForm.mWithdrawSubmit");
  Acknowledge();
  EXPECT_EQ(Game().Text("UIPlayerInfo.mChipsText"), "5,006,016");
  Tap("BankForm.mBackButton");
  Game().Until(Label("5,006,016"));

  // The time of the last deposit is kept in the settings, so restarting does not shorten the wait.
  Game().Restart();
  SignIn(Game());
  Tap("UILobby.mCashierButton");
  Tap("BankForm.mAnnounceYesButton");
  KeyIn("BankForm.mDepositAmountButton", "98");
  Tap("BankForm.mDepositSubmit");
  Game().Until(Label("Please wait"));
  EXPECT_EQ(Game().Sent(63), Strings{});
  Acknowledge();
  // One second more than the minute. The amount is still in the form after the refusal, so tapping
  // submit is enough.
  Game().Wait(61);
  Tap("BankForm.mDepositSubmit");
  EXPECT_EQ(Game().Sent(63).size(), 1u);
}

// The helpers are the same as in landscape: the fields have the same names in both layouts.
TEST_F(CashierTest, InPortraitTheServerGetsWhatWasEntered) {
  SignIn(Start({.client = {.appId = "org.example.skin12", .device = true}}));
  Tap("UILobbyForVertical.m_CashierButtonV");
  Register();
  DepositOnAPickedDate();
}

// The minute is counted on the local clock, to the nearest second: 60.6 seconds after a submit, the next
// goes.
TEST_F(CashierTest, TheMinuteBetweenSubmitsIsRoundedInEveryTimeZone) {
  SignIn(Game());
  Tap("UILobby.mCashierButton");
  Register();
  auto& clock = dynamic_cast<VirtualClock&>(*Game().GetPlatform().clock);
  Settings& settings = *Game().GetPlatform().settings;
  // The zones at both ends, and two that are not whole hours from UTC.
  for (const int offset : {-12 * 3600, -(3 * 3600 + 1800), 0, 5 * 3600 + 2700, 14 * 3600}) {
    clock.SetUtcOffset(offset);
    Tap("BankForm.mBankTapArray[0]");
    KeyIn("BankForm.mDepositAmountButton", "100");
    // Half a second into a second of the clock; the tap takes a few frames more.
    while (std::fmod(clock.UnixSeconds(), 1) < 0.5) Game().Frames(1);
    // The local time cut to a whole second, call it s. With s - 60 stored and the clock a little
    // past s + 0.5, the submit rounds to s + 1, which is 61 after the stored time and may go.
    // Cutting instead of rounding would find 60 and refuse.
    const std::int64_t second = static_cast<std::int64_t>(clock.UnixSeconds()) + offset;
    settings.SetString("TIME_CLICL_DEPOSIT", std::to_string(second - 60));
    Tap("BankForm.mDepositSubmit");
    EXPECT_TRUE(Mentions({Game().UntilSent(63)}, R"("depositAmount":100)")) << offset;
    // What is stored is the rounded local second, the value that the next submit is measured from.
    EXPECT_EQ(settings.GetString("TIME_CLICL_DEPOSIT"), std::to_string(second + 1)) << offset;
    Acknowledge();
  }
}

TEST(SubmitGuardTest, RoundsHalvesToEven) {
  struct Case {
    const char* stored;
    double now;
    std::optional<std::int64_t> next;
  };
  const Case cases[] = {{"1000", 1060.4, std::nullopt}, {"1000", 1060.5, std::nullopt},
                        {"1000", 1060.6, 1061},         {"1000", 1061.5, 1062},
                        {"1001", 1062.5, 1062},         {"", 60.5, std::nullopt},
                        {"not a time", 61.5, 62},       {"5000", 1000.5, std::nullopt}};
  for (const auto& [stored, now, next] : cases) EXPECT_EQ(NextSubmitTime(stored, now, 60), next) << now;
  EXPECT_EQ(ToNearestSecond(-0.5), 0);
  EXPECT_EQ(ToNearestSecond(-1.5), -2);
}

TEST_F(CashierTest, WhatIsEnteredInOneLayoutShowsInTheOther) {
  SignIn(Start({.client = {.appId = "org.example.skin12", .device = true}}));
  Tap("UILobbyForVertical.m_CashierButtonV");
  Tap("BankForm.mAnnounceYesButton");
  // Reads the form now in view and checks by its node's name that it belongs to the expected
  // layout; otherwise the test could pass without the phone having turned.
  const auto entries = [this](std::string_view layout) {
    const Ref<Node> bank = Game().Find("BankForm.mInsertBankName");
    EXPECT_EQ(bank->GetComponentInParent<BankForm>()->GetNode()->Name(), layout);
    return Strings{Game().Text(bank->GetComponent<UIDropDown>()->mCurText),
                   Game().Text("BankForm.mInsertAccountNumber"), Game().Text("BankForm.mInsertAccountName")};
  };
  Tap("BankForm.mInsertBankName");
  Tap(Label("CIMB"));
  Game().Type("BankForm.mInsertAccountNumber", "123456789012");
  // Off the field, so that the key turns the phone and types nothing.
  Tap(Label("Bank"));
  // In this test w turns the phone to landscape and q back to portrait.
  Game().PressKey(Key{'w'});
  Game().Wait(0.5);
  EXPECT_EQ(entries("Landscape"), (Strings{"CIMB", "123456789012", ""}));
  Game().Type("BankForm.mInsertAccountName", "Alice");
  Tap(Label("Bank"));
  Game().PressKey(Key{'q'});
  Game().Wait(0.5);
  // The name was typed in landscape and the rest in portrait, so entries are carried over in both
  // directions.
  EXPECT_EQ(entries("Portrait"), (Strings{"CIMB", "123456789012", "Alice"}));
}

TEST_F(CashierTest, SlidingPastTheBalanceLeadsToADepositAndBack) {
  SignIn(Game());
  OpenList(Game(), "4");
  Tap(Label("VIP"));
  Game().Wait(1);
  Game().Type("@Search", "401");
  Game().Wait(0.5);
  Tap(Label("Min/Max:1m/10m"));
  Game().UntilState(kStateGame);
  Tap("UIGame4Player.mSitdownButton");
  Game().Wait(0.5);
  // Drags the slider beyond what the balance covers; buying then opens the cashier instead of
  // taking a seat.
  Game().Drag("UITakeCoinPage.mTakeScrollBar", {300, 0});
  Tap("UITakeCoinPage.mBuyBtn");
  Register();
  // Opened from a table, the cashier names that table in its status request.
  EXPECT_TRUE(Mentions(Game().Sent(58), R"("isLobby":false,"tbcode":"401")"));
  EXPECT_EQ(Game().FindAll("BankForm.mBankTapArray").size(), 1u);
  DepositOnAPickedDate();
  Tap("BankForm.mBackButton");
  Game().Wait(1);
  // The dialog reads the balance when it opens.
  Tap("UITakeCoinPage.mCloseBtn");
  Tap("UIGame4Player.mSitdownButton");
  Game().Until(Label("5,007,250"));
}

TEST_F(CashierTest, EachEditionOpensItsOwn) {
  const std::pair<std::string, const char*> editions[] = {{"parlor", "Prefabs/Special/StorePage"},
                                                          {"live", "Prefabs/UI/BankPage_orvane"},
                                                          {"skin11", "Prefabs/Special/BankPageVertical"}};
  for (const auto& [edition, page] : editions) {
    // The last part of the app id selects the edition, and with it the page behind the same lobby
    // button.
    Driver& game = Start({.client = {.appId = "org.example." + edition, .device = true}});
    SignIn(game, edition);
    game.TapWhenReady("UILobby.mCashierButton");
    game.Wait(1);
    EXPECT_EQ(game.Pages(), Strings{page});
  }
}

TEST_F(CashierTest, ChecksAmountsAndAccountNumbers) {
  SignIn(Game());
  // Blanks and thousands separators are allowed, and so is the whole balance.
  EXPECT_EQ(ComplaintAboutWithdrawal(" 1,000 ", 1000), "");
  // One over the balance, nothing, a negative amount, an exponent, and a number too large for 64
  // bits.
  for (const char* amount : {"1,001", "", "-1", "1e3", "99999999999999999999"})
    EXPECT_NE(ComplaintAboutWithdrawal(amount, 1000), "") << amount;
  EXPECT_EQ(ComplaintAboutAccount({"CIMB", "1234567890123", "A"}), "");
  // A bank without a known length takes a number of one digit.
  EXPECT_EQ(ComplaintAboutAccount({"Other", "1", "A"}), "");
  EXPECT_TRUE(Mentions({ComplaintAboutAccount({"Danamon", "12345678901", "A"})}, "10 or 12"));
  // Ten characters but nine digits: the blank must not count towards the length.
  EXPECT_NE(ComplaintAboutAccount({"BCA", " 123456789", "A"}), "");
}

TEST(DatePickerTest, RefusesWhatIsNoDate) {
  EXPECT_EQ(DatePicker::Parse("2024-02-29 10:00"), std::chrono::year(2024) / 2 / 29);
  // 257 is refused as month and as day although it would become 1 in a single byte, so the range
  // has to be checked before the number is narrowed.
  for (const char* text : {"", "soon", "2023-02-29", "2024-257-01", "2024-01-257", "24-01-01"})
    EXPECT_FALSE(DatePicker::Parse(text)) << text;
}

}  // namespace
}  // namespace quill
