/*
 * Tests the arithmetic that turns a slider height into a raise, then the raise page that uses such
 * amounts at both tables. A notice sets the limits, a button of the turn bar opens the page, and
 * the sliders and presets change a total that includes chips already put in this turn. The request
 * carries only the chips added to that.
 */
#include "tables/common/pages/raise_range.h"
#include "tables/scripted_table.h"

namespace quill {
namespace {

TEST(RaiseRange, ATouchIsCutToWholeBigBlindsWithinTheLimits) {
  const RaiseRange range{.least = 800, .most = 10'000, .step = 100};
  // The height is a share of the maximum, counted from zero, then cut to a whole step and held
  // within the limits: 0.123 of 10,000 is 1230, cut to 1200. The float 0.7f lies just under 0.7,
  // which is why it gives 6900. Lit steps follow the cut amount: 0.12 of 33 is 3.96, so 4.
  const std::tuple<float, std::int64_t, int> cases[] = {
      {0.5f, 5000, 17}, {0.123f, 1200, 4}, {0.7f, 6900, 23}, {0.f, 800, 3},
      {-2.f, 800, 3},   {1.f, 10'000, 33}, {9.f, 10'000, 33}};
  for (const auto& [height, amount, lit] : cases) {
    EXPECT_EQ(range.Touched(height).amount, amount) << height;
    EXPECT_EQ(RaiseRange::LitSteps(range.Touched(height).fraction), lit) << height;
  }
}

TEST(RaiseRange, CopesWithLimitsThatNoRoomHas) {
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  // A step of 0 must not be divided by; the amount is then left uncut.
  EXPECT_EQ((RaiseRange{.most = 1000, .step = 0}.Touched(0.25f).amount), 250);
  // The largest 64-bit value is odd and not exact as a floating-point number, so the top must be
  // returned as it stands, neither cut to a step of 2 nor overflowed.
  EXPECT_EQ((RaiseRange{.most = kHuge, .step = 2}.Touched(1).amount), kHuge);
  EXPECT_EQ(RaiseRange::LitSteps(RaiseRange{}.Exact(5).fraction), 33);
}

class RaisePage : public EitherTable {
 protected:
  void SetUp() override { Arrive(); }

  void Open(std::string_view button, std::string_view notice) {
    Notice(notice);
    Game().TapWhenReady(Label(std::string(button)));
    Game().Wait(0.8);
    // Opening the page sends action 11. Reading it here also clears it, so later checks see just
    // the player's own action.
    EXPECT_THAT(Actions(), ElementsAre("11 {}"));
  }
  /// Facing 400 with 100 in, so the least raise is to 800.
  void OpenRaise(std::string_view limits = R"("iAllInMost":10000,"iMyJetton":10000)") {
    Open("Raise",
         fmt::format(R"("callValue":300,"iCurTurnMaxJetton":400,"iRaiseLeast":400,"iTurnJetton":100,{})",
                     limits));
  }
  std::string Page(std::string_view field) const { return Field(fmt::format("ConfirmPage.{}", field)); }
  std::string Total() { return Game().Text(Page("mTotalText")); }
  std::string TotalAfter(std::string_view button) {
    Game().Tap(Page(button));
    return Total();
  }
};
QUILL_AT_BOTH_TABLES(RaisePage);

TEST_P(RaisePage, SendsOneActionWithOnlyTheChipsAdded) {
  // The total of 800 includes the 100 already in, so confirming sends 700. The extra tap on
  // confirm must not send a second action.
  for (const auto& [button, action] :
       {std::pair{"mConfirmButton", Bet(8, 700)}, {"mCallButton", Bet(4, 300)}, {"mFoldButton", Bet(1, 0)}}) {
    OpenRaise();
    EXPECT_EQ(Total(), "800");
    Game().Tap(Page(button));
    Game().Tap(Page("mConfirmButton"));
    EXPECT_THAT(Actions(), ElementsAre(action));
    Game().Wait(0.5);
    EXPECT_FALSE(Game().HasPage(Root().Kind().pages.confirm));
  }
}

TEST_P(RaisePage, ABetIsARoundTotalOnlyInHoldEm) {
  Open(
      "Bet",
      R"("bShowCheck":true,"bShowBet":true,"iRaiseLeast":200,"iTurnJetton":100,"iAllInMost":900,"iMyJetton":900)");
  // Both tables send 200. Hold'em shows it on top of the 100 already in, domino by itself.
  EXPECT_EQ(Total(), IsDomino() ? "200" : "300");
  EXPECT_TRUE(Game().IsVisible(Page("mCheckButton")));
  Game().Tap(Page("mConfirmButton"));
  EXPECT_THAT(Actions(), ElementsAre(Bet(5, 200)));
}

TEST_P(RaisePage, NeverOffersMoreThanTheStack) {
  // The least raise of 800 is beyond this stack. The 650 includes the 100 already in, which leaves
  // 550 to send.
  OpenRaise(R"("iAllInMost":10000,"iMyJetton":650)");
  EXPECT_EQ(TotalAfter("mAllInButton"), "650");
  Game().Tap(Page("mConfirmButton"));
  EXPECT_THAT(Actions(), ElementsAre(Bet(8, 550)));
}

TEST_P(RaisePage, TheSliderSnapsAndEndsAtAllIn) {
  OpenRaise();
  // Drops the sounds made while opening, so the check below hears the drag alone.
  Game().Sounds();
  Game().Drag(Page("mSlideButton"), {0, 35});
  EXPECT_EQ(Total(), "6,000");
  EXPECT_THAT(Game().Sounds(), Contains(IsDomino() ? "domino_drage_chips" : "Texas_chips_change"));
  EXPECT_FALSE(Game().IsVisible(Page("mAllInText")));
  Game().Drag(Page("mSlideButton"), {0, 200});
  EXPECT_EQ(Total(), "10,000");
  EXPECT_TRUE(Game().IsVisible(Page("mAllInText")));
}

TEST_P(RaisePage, ANewNoticeTakesThePlaceOfThePage) {
  OpenRaise(R"("iAllInMost":4000,"iMyJetton":4000)");
  Notice(R"("callValue":300,"iAllInMost":4000)");
  Game().Wait(1);
  EXPECT_FALSE(Game().HasPage(Root().Kind().pages.confirm));
  EXPECT_TRUE(Game().IsVisible(Field("TurnBar.mTurnOperTapArray")));
}

TEST_P(RaisePage, TheOthersStacksCapTheAmount) {
  OpenRaise(R"("iAllInMost":5000000000,"iMyJetton":8000000000)");
  // The limit of 5 billion comes from the others and is less than the player's 8 billion, so
  // reaching it is not an all-in.
  EXPECT_EQ(Game().Text(Page("mAllInButton")), "Max");
  EXPECT_EQ(Game().Text(Page("mNumPercent9")), "4b");
  EXPECT_EQ(TotalAfter("mAllInButton"), "5,000,000,000");
  EXPECT_FALSE(Game().IsVisible(Page("mAllInText")));
}

TEST_P(RaisePage, PresetsStayWithinTheLimitsAndGreyOnesDoNothing) {
  OpenRaise(R"("iAllInMost":4000,"iMyJetton":4000,"bCanFullPot":true,"iFullPot":3950,"iHalfPot":2000,)"
            R"("bCanPot5":true,"bCanPot3":true,"iPot":1000)");
  if (IsDomino()) {
    // Five pots of 1000 are capped at 4,000, and three give 3,000. The one-pot button has no
    // permission in the notice, so the total stays.
    EXPECT_EQ(TotalAfter("mFivePotButton"), "4,000");
    EXPECT_EQ(TotalAfter("mThreePotButton"), "3,000");
    EXPECT_EQ(TotalAfter("mOnePotButton"), "3,000");
  } else {
    // The total is already at the least, and the half pot of 2000 is not permitted, so both taps
    // leave 800. From 3,950 a step of 100 up is capped at 4,000, and a step down from there gives
    // 3,900.
    EXPECT_EQ(TotalAfter("mCutButton"), "800");
    EXPECT_EQ(TotalAfter("mHalfPotButton"), "800");
    EXPECT_EQ(TotalAfter("mFullPotButton"), "3,950");
    EXPECT_EQ(TotalAfter("mAddButton"), "4,000");
    EXPECT_EQ(TotalAfter("mCutButton"), "3,900");
  }
}

}  // namespace
}  // namespace quill
