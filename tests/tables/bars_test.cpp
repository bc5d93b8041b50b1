/*
 * Drives the turn bar, the pre-selection bar and the jackpot stake buttons at both tables with
 * scripted notices, then compares the requests sent and the marks shown. A notice opens the turn;
 * a tap or a waiting pre-selection picks an action, which goes out after a delay and is lost if
 * the turn closes first. Stake marks instead follow the server's answers. Reading Actions() also
 * clears it, so each exact comparison covers what was sent since the last read.
 */
#include "model/login_manager.h"
#include "tables/common/bars/user_bar.h"
#include "tables/scripted_table.h"

namespace quill {
namespace {

using namespace TexaspokerProto;

constexpr std::string_view kMayCheck =
    R"("bShowCheck":true,"bShowBet":true,"iAllInMost":5000,"iMyJetton":5000)";
constexpr std::string_view kMustCall = R"("callValue":1200,"iAllInMost":5000,"iMyJetton":5000)";
constexpr std::string_view kShortStack = R"("iAllInVal":700,"iAllInMost":5000,"iMyJetton":700)";

class Bars : public EitherTable {
 protected:
  void SetUp() override { Arrive(); }

  std::string TurnButton(int slot) const { return Field(fmt::format("TurnBar.mTurnOperTapArray[{}]", slot)); }
  std::string Toggle(int choice) const { return Field(fmt::format("UserBar.mUserBarItemArray[{}]", choice)); }
  std::string Fold() const { return TurnButton(3); }
  void MyTurn(std::string_view notice) {
    // The 0.6 seconds let the bar finish sliding in. Tests about the slide itself call Notice()
    // directly and choose their own wait.
    Notice(notice);
    Game().Wait(0.6);
  }
  void AnswerStake(bool result, int stake) {
    Game().Recv(GameFrame(GameId(), 6, fmt::format(R"({{"result":{},"jackpotVal":{}}})", result, stake)));
  }
};
QUILL_AT_BOTH_TABLES(Bars);

TEST_P(Bars, TheTurnBarOffersWhatTheNoticeAllows) {
  // In the fourth row bShowBet is absent and the last button reads Raise, not Bet. The fifth has
  // 100 in already and a call of 900, which together reach the iAllInMost of 1000, and no raise is
  // offered. In the sixth an iAllInVal of -1 brings neither an all-in nor a raise.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {kMayCheck, "Fold Check Bet"},
      {kMustCall, "Fold Call 1.2k Raise"},
      {kShortStack, "Fold All-in 700"},
      {R"("bShowCheck":true,"callValue":50,"iAllInMost":5000)", "Fold Check Raise"},
      {R"("callValue":900,"iAllInVal":950,"iTurnJetton":100,"iAllInMost":1000)", "Fold Call 900"},
      {R"("callValue":100,"iAllInVal":-1,"iAllInMost":5000)", "Fold Call 100"},
      {R"("bShowCheck":true,"bShowBet":true,"iAllInVal":80,"iAllInMost":5000)", "Fold Check Bet All-in 80"},
  };
  for (const auto& [notice, offered] : cases) {
    MyTurn(notice);
    EXPECT_EQ(Game().Text(Field("TurnBar.mTurnRootImage")), offered) << notice;
  }
}

TEST_P(Bars, ATapActsOnceWhenTheBarHasLeft) {
  const std::tuple<std::string_view, int, std::string> cases[] = {{kMayCheck, 1, Bet(2, 0)},
                                                                  {kMustCall, 2, Bet(4, 1200)},
                                                                  {kMustCall, 3, Bet(1, 0)},
                                                                  {kShortStack, 4, Bet(3, 0)}};
  for (const auto& [notice, slot, action] : cases) {
    MyTurn(notice);
    Game().Tap(TurnButton(slot));
    // This second tap must change nothing: the first has already chosen, and its request waits
    // until the bar has gone, so nothing is sent yet.
    Game().Tap(Fold());
    EXPECT_THAT(Actions(), IsEmpty());
    Game().Wait(1);
    EXPECT_THAT(Actions(), ElementsAre(action));
    EXPECT_FALSE(Game().IsVisible(Fold()));
  }
}

TEST_P(Bars, NothingIsSentOnceTheTurnHasClosed) {
  MyTurn(kMustCall);
  Game().Tap(Fold());
  // This notice puts another player on turn within the delay, so the fold just tapped is dropped.
  Notice(kMayCheck, 1);
  Game().Wait(1);

  MyTurn(kMustCall);
  Game().Tap(Fold());
  Enter({});
  Game().Wait(1);

  // Here the turn passes on before the pre-selection can act, so it stays set instead of being
  // used up.
  Root().SetPreSelectIndex(enFold);
  Notice(kMustCall);
  Notice(kMayCheck, 1);
  Game().Wait(1);
  EXPECT_THAT(Actions(), IsEmpty());
  EXPECT_EQ(Root().GetPreSelectIndex(), enFold);
}

TEST_P(Bars, APreSelectionActsOnceAndOnlyWhereItFits) {
  // A choice that does not fit sends nothing, yet is cleared like one that acted. Some choices
  // adapt to the notice: enAllIn against kMustCall calls 1200, and enCallAny against kShortStack
  // goes all in.
  const std::tuple<int, std::string_view, Strings> cases[] = {
      {enFold, kMayCheck, {Bet(1, 0)}},
      {enCheckAndFold, kMayCheck, {Bet(2, 0)}},
      {enCheckAndFold, kMustCall, {Bet(1, 0)}},
      {enCheck, kMayCheck, {Bet(2, 0)}},
      {enCheck, kMustCall, {}},
      {enCallAny, kShortStack, {Bet(3, 0)}},
      {enCallAny, kMustCall, {Bet(4, 1200)}},
      {enCallAny, kMayCheck, {Bet(2, 0)}},
      {enCall, kMustCall, {Bet(4, 1200)}},
      {enCall, kShortStack, {}},
      {enAllIn, kShortStack, {Bet(3, 0)}},
      {enAllIn, kMustCall, {Bet(4, 1200)}},
      {enAllIn, kMayCheck, {}},
  };
  for (const auto& [choice, notice, actions] : cases) {
    Root().SetPreSelectIndex(choice);
    MyTurn(notice);
    Game().Wait(0.4);
    EXPECT_EQ(Actions(), actions) << choice << ' ' << notice;
    EXPECT_EQ(Root().GetPreSelectIndex(), enSelectNull);
  }
}

TEST_P(Bars, ATapDuringTheSlideInOverrulesThePreSelection) {
  Root().SetPreSelectIndex(enFold);
  Notice(kMustCall);
  // At 0.35 seconds the bar can already be tapped, but the pre-selected fold has not been sent.
  Game().Wait(0.35);
  Game().Tap(TurnButton(2));
  Game().Wait(1);
  EXPECT_THAT(Actions(), ElementsAre(Bet(4, 1200)));
  EXPECT_EQ(Root().GetPreSelectIndex(), enSelectNull);
}

TEST_P(Bars, ThePreSelectionFollowsTheBetting) {
  const auto offered = [this] { return Game().Text(Field("UserBar.mRootImage")); };
  const auto isMarked = [this](int choice) { return Game().Get<UserBarItem>(Toggle(choice))->IsSelect(); };
  StartHand();
  BobActs(enTPBetState_CHECK, 0);
  Game().TapWhenReady(Toggle(enCheck));
  EXPECT_EQ(offered(), "Fold Check/Fold Check Call any");
  Game().Tap(Toggle(enCheck));
  EXPECT_EQ(Root().GetPreSelectIndex(), enSelectNull);
  Game().Tap(Toggle(enCheck));
  Game().Tap(Toggle(enCheckAndFold));
  EXPECT_FALSE(isMarked(enCheck));

  BobActs(enTPBetState_BET, 200);
  EXPECT_EQ(offered(), "Fold Call Call any");
  // The mark on check/fold has become a plain fold, since there is now a bet to answer.
  EXPECT_TRUE(isMarked(enFold));

  Game().Tap(Toggle(enCall));
  BobActs(enTPBetState_RAISE, 400);
  EXPECT_EQ(isMarked(enCall), !IsDomino()) << "only domino drops a call at a raise";

  Game().Tap(Toggle(enCallAny));
  BobActs(enTPBetState_RAISE, 5500);
  EXPECT_EQ(offered(), "Fold All-in");
  // With all-in the one choice left beside a fold, the mark moves there from call any without a
  // new tap.
  EXPECT_TRUE(isMarked(enAllIn));
  EXPECT_EQ(Root().GetPreSelectIndex(), enAllIn);
  EXPECT_THAT(Actions(), IsEmpty());
}

TEST_P(Bars, AStakeIsMarkedByTheServersAnswer) {
  const std::string second = Field("BuyJackpot.m1000CheckImg");
  EXPECT_EQ(Game().Text("@BuyJackpot"), "Jackpot 100 1.5k 5k");
  Game().Tap("@Stake2");
  EXPECT_THAT(Actions(), ElementsAre(R"(6 {"jackpotVal":1500})"));
  EXPECT_FALSE(Game().IsVisible(second));

  AnswerStake(true, 1500);
  EXPECT_THAT(Game().Texts(), Contains("You bought the jackpot for 1500."));
  EXPECT_EQ(Game().Get<Image>("@Stake2")->GetSprite().Name(), IsDomino() ? "UI/KeySlate" : "UI/KeyBlue");
  AnswerStake(false, 5000);
  EXPECT_THAT(Game().Texts(), Contains("Could not buy the jackpot for 5000."));
  // 42 matches none of the stakes on offer, and the mark on 1500 stays. An answer of 0 is what
  // clears it.
  AnswerStake(true, 42);
  EXPECT_TRUE(Game().IsVisible(second));
  AnswerStake(true, 0);
  EXPECT_FALSE(Game().IsVisible(second));
}

TEST_P(Bars, AShortBalanceCanCancelEveryStakeButBuyNone) {
  // 99 is one short of the cheapest stake, so no purchase is possible. Once an answer has marked a
  // stake, the same tap sends the same amount to cancel it, and that needs no balance.
  LoginManager::GetInstance().SetMyCoin(99);
  for (const auto& [button, stake] : {std::pair{"@Stake1", 100}, {"@Stake2", 1500}, {"@Stake3", 5000}}) {
    Game().Tap(button);
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_THAT(Game().Texts(), Contains("Not enough chips for this jackpot stake."));
    AnswerStake(true, stake);
    Game().Tap(button);
    EXPECT_THAT(Actions(), ElementsAre(fmt::format(R"(6 {{"jackpotVal":{}}})", stake)));
    Game().Wait(2);
  }
}

TEST_P(Bars, AStakeHasAButtonWhileItIsAboveZero) {
  Enter({.stakes = R"("buyjackpot1":100,"buyjackpot2":0,"buyjackpot3":500)"});
  EXPECT_FALSE(Game().IsVisible("@Stake2"));
  Enter({});
  EXPECT_TRUE(Game().IsVisible("@Stake2"));
}

}  // namespace
}  // namespace quill
