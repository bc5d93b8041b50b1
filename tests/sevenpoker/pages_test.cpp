/*
 * Exercises the dialogs and the screen turning of one machine game, with the tests themselves
 * playing the server. A test enters the game, taps nodes addressed by page and field name, feeds
 * in replies with Say or Recv, and then compares requests, texts, angles and window pixels. Asked
 * hands over the requests made since it was last called, so the order of taps and checks matters.
 * A turn takes time to finish, which is why layout checks come after a wait.
 */
#include "machine_fixture.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/game6_position_change.h"
#include "tables/sevenpoker/game6_root.h"
#include "tables/sevenpoker/pages/game6_buy_chips_page.h"
#include "tables/sevenpoker/pages/game6_history_page.h"

namespace quill {
namespace {

constexpr const char* kChange = "UIGame6PositionChange.mChangeButton";
constexpr const char* kFul = "UIGame6UserBar.mFullHouseBtn";
constexpr const char* kConfirmRank = "UIGame6EditFULPage.mConfirmButton";

class MachinePagesTest : public ScriptedMachineTest {};

// Confirming without a choice sends nothing, and neither does choosing and then closing. When two
// ranks are chosen in turn the later one counts. Button 12 goes out as card 13, because the
// buttons count from zero and the cards from one.
TEST_F(MachinePagesTest, TheChooserSendsOnlyAConfirmedRank) {
  Driver& game = Enter({.player = R"("playerid":"1001","fullSet":40)"});
  game.Tap(kFul);
  game.TapWhenReady(kConfirmRank);
  game.Tap(kFul);
  game.TapWhenReady("UIGame6EditFULPage.mSelectButton[4]");
  game.Tap("UIGame6EditFULPage.mCloseButton");
  EXPECT_EQ(Asked(), Strings{});

  game.Tap(kFul);
  game.TapWhenReady("UIGame6EditFULPage.mSelectButton[4]");
  game.Tap("UIGame6EditFULPage.mSelectButton[12]");
  game.Tap(kConfirmRank);
  EXPECT_EQ(Asked(), Strings{R"(3 {"card":13})"});
  // The caption is read after this reply, which carries the rank as the number 13, to be shown as
  // K.
  Say(3, R"("card":13)");
  EXPECT_EQ(game.Text("UIGame6Chips.mTFFULText"), "FUL K");
}

TEST_F(MachinePagesTest, PortraitTurnsThePartsAndTheDialogsAndComesBack) {
  Driver& game = Enter();
  const Vec2 home = game.Find(PayRow(9))->WorldPosition();
  // Taken before the turn, this size later gives both the far corner of the tall window and a
  // point outside it.
  const Vec2 picture = Screen::Size();
  game.Tap(kChange);
  game.Wait(0.6);
  EXPECT_NEAR(game.Find(kBet)->WorldAngle(), 90, 0.01);
  // The desktop window stands the layout upright: it turns tall, while the scene keeps its size.
  EXPECT_EQ(Screen::Size(), picture);
  // Width and height change places in the tall window. A picture of 1280 by 720 would have its
  // last pixel at (719, 1279), while (1279, 0) would lie outside and stay clear.
  EXPECT_NE(game.GetWindow().PixelAt({picture.y - 1, picture.x - 1}), kClear);
  EXPECT_EQ(game.GetWindow().PixelAt({picture.x - 1, 0}), kClear);
  // Rows that stand below one another in landscape run along the x axis after a quarter turn. From
  // row 0 to row 9 that makes nine row heights, with no drift in y.
  const Vec2 column = game.Find(PayRow(9))->WorldPosition() - game.Find(PayRow(0))->WorldPosition();
  EXPECT_NEAR(column.x, 9 * game.Find(PayRow(0))->Parent()->Height(), 0.01);
  EXPECT_NEAR(column.y, 0, 0.01);
  EXPECT_FALSE(game.IsVisible("UIGame6UserBar.mConvertButton"));

  game.Tap(kFul);
  // The dialog is opened after the turn, so it has to take up the current layout by itself. The
  // taps below show that hit testing follows the rotation too.
  EXPECT_NEAR(game.Find(kConfirmRank)->WorldAngle(), 90, 0.01);
  game.TapWhenReady("UIGame6EditFULPage.mSelectButton[6]");
  game.Tap(kConfirmRank);
  EXPECT_EQ(Asked(), Strings{R"(3 {"card":7})"});

  // Each switch cuts the one before it short.
  game.Tap(kFul);
  using enum UIGame6PositionChange::enPositionType;
  // The chooser stays open meanwhile. A switch gets 0.2 seconds here, less than the 0.6 given to a
  // full turn elsewhere, so the next one starts from a partly turned layout.
  for (const auto layout : {HorizontalScreen, VerticalScreen, HorizontalScreen}) {
    UIGame6PositionChange::GetInstance().UIPositionChange(layout);
    game.Wait(0.2);
  }
  // With the 0.2 seconds from the loop, the last switch has now had its 0.6.
  game.Wait(0.4);
  EXPECT_NEAR(game.Find(kConfirmRank)->WorldAngle(), 0, 0.01);
  EXPECT_NE(game.GetWindow().PixelAt({picture.x - 1, 0}), kClear);
  // Comparing with the position from before the first turn reveals any offset left behind by an
  // interrupted switch.
  EXPECT_NEAR(game.Find(PayRow(9))->WorldPosition().x, home.x, 0.01);
  EXPECT_NEAR(game.Find(PayRow(9))->WorldPosition().y, home.y, 0.01);
}

TEST_F(MachinePagesTest, APhoneFollowsItsTiltAndTheLayoutEndsWithTheScene) {
  Driver& game = Enter({}, {.client = {.device = true}});
  // The order of the rows matters, because two of them expect the layout of the row before. Lying
  // flat (0, 0, 1) keeps portrait, and the diagonal (0.9, 0.9) keeps landscape. The others tip the
  // phone clearly enough to decide by themselves.
  const std::pair<Vec3, bool> tilts[] = {{{0.79f, -0.79f, 0}, false}, {{0.85f, 0.1f, 0}, true},
                                         {{0, 0, 1}, true},           {{0.1f, -0.9f, 0}, false},
                                         {{0.9f, 0.9f, 0}, false},    {{-0.8f, 0, 0}, true}};
  for (const auto& [tilt, portrait] : tilts) {
    game.GetPlatform().device.acceleration = tilt;
    game.Wait(0.6);
    EXPECT_NEAR(game.Find(kBet)->WorldAngle(), portrait ? 90 : 0, 0.01) << tilt.x << " " << tilt.y;
    // A phone is turned by the hand that holds it, and its screen stays as it is.
    EXPECT_NE(game.GetWindow().PixelAt(Screen::Size() - Vec2{1, 1}), kClear);
  }
  game.Recv(GameFrame("6", 13, R"({"result":true,"levelPlayerId":"1001","reason":"0"})"));
  // The lookup must not create the instance, or it could not show that the scene took it away.
  EXPECT_EQ(UIGame6PositionChange::GetInstanceWithoutCreate(), nullptr);
}

TEST_F(MachinePagesTest, LeftInPortraitOnTheDesktopTheLobbyStandsUprightInATallWindow) {
  Driver& game = Enter({}, {.client = {.appId = "org.example.skin12"}});
  game.Tap(kChange);
  game.Wait(0.6);
  game.Recv(GameFrame("6", 13, R"({"result":true,"levelPlayerId":"1001","reason":"0"})"));
  game.UntilState(kStateHome);
  game.Wait(1);
  const Vec2 screen = Screen::Size();
  EXPECT_GT(screen.y, screen.x);
  EXPECT_NE(game.GetWindow().PixelAt(screen - Vec2{1, 1}), kClear);
  // The screen is taller than it is wide, so an x of height minus one falls beyond the right edge
  // of the window.
  EXPECT_EQ(game.GetWindow().PixelAt({screen.y - 1, 0}), kClear);
}

TEST_F(MachinePagesTest, RefreshAndTheCashierAskOnBehalfOfTheMachine) {
  Driver& game = Enter();
  game.Tap("UIGame6UserBar.mCashRefreshButton");
  EXPECT_EQ(Asked(), Strings{R"(15 {"nowCoin":0,"allPacketJetton":0,"logicSeq":0})"});
  EXPECT_TRUE(game.HasPage(UGUITools::S_WAITPAGE));
  // A negative balance from the server is shown as zero.
  Say(15, R"("allPacketJetton":-5)");
  EXPECT_EQ(game.Text(kCash), "CASH: 0");

  game.Tap("UIGame6Root.mCashierButton");
  EXPECT_TRUE(game.HasPage(UGUITools::S_BANKPAGE()));
  // Request 98 is answered if it was made and passed over otherwise. Either way the cashier must
  // go on to request 58.
  if (!game.Sent(98).empty()) game.Recv(R"({"cmd":98,"body":{"result":true,"content":""}})");
  EXPECT_TRUE(Mentions({game.UntilSent(58)}, R"("isLobby":false,"tbcode":"7")"));
}

TEST_F(MachinePagesTest, TheLeaveBoxStandsUprightOverAnUprightCashier) {
  Driver& game = Enter({}, {.client = {.appId = "org.example.skin12"}});
  game.Tap(kChange);
  game.TapWhenReady("UIGame6Root.mCashierButton");
  // The checks below mean nothing in landscape, so the test stops here if the screen did not turn.
  ASSERT_TRUE(Screen::IsPortrait());
  game.PressKey(Key::Escape);
  const Ref<Node> ok = game.Find("UIGame6TishiPage.mOkButton");
  // The screen itself is portrait now, so the box needs no rotation of its own, unlike the parts
  // that stand at 90 degrees over the machine.
  EXPECT_EQ(ok->WorldAngle(), 0);
  EXPECT_GE(ok->LocalToScreen().Bounds(ok->LocalRect()).Size().y, 48);
}

TEST_F(MachinePagesTest, TheCoinPageStepsInUnitsWithinWhatIsLeft) {
  struct Case {
    // The ratio is the cash paid for one credit, and the unit is the number of credits that one
    // callCoinCount stands for. Mode 1 spends cash and sends request 1, mode 2 spends credit and
    // sends request 2.
    int ratio, unit;
    std::int64_t available;
    int mode;
    Strings presses;
    const char* chosen;
    const char* left;
    Strings asked;
  };
  // In the first case 50 credits cost 500 of 9000 and go out as 50 / 5 = 10 units. In the third,
  // 170 pays for 17 credits at most, so +10 stops at 15, three whole units, and leaves 20. The
  // fourth passes through 5,000,000,000, more than 32 bits hold. In the last, stepping below zero
  // stops at zero.
  const Case cases[] = {
      {10, 5, 9000, 1, {"+10"}, "50", "Cash 8,500", {R"(1 {"nowCoin":500,"callCoinCount":10})"}},
      {3, 2, 500, 2, {"+1"}, "6", "Credit 494", {R"(2 {"nowCoin":500,"callCoinCount":3})"}},
      {10, 5, 170, 1, {"+10"}, "15", "Cash 20", {R"(1 {"nowCoin":500,"callCoinCount":3})"}},
      {1000000,
       500,
       9000000000,
       1,
       {"+10", "−1"},
       "4500",
       "Cash 4,500,000,000",
       {R"(1 {"nowCoin":500,"callCoinCount":9})"}},
      {30, 2, 500, 2, {"+1", "−10"}, "0", "Credit 500", {}},
  };
  Driver& game = Enter();
  // The page closes itself once it has sent a request. The case that sends nothing leaves it open,
  // so that case stands last.
  for (const Case& step : cases) {
    UGUITools::Push<UIGame6ButChipsPage>(UIGame6Config::S_GAME6_CHIPSPAGE)
        ->OpenBuyChipPage(step.ratio, step.unit, step.available, step.mode, UIGame6Root::GetInstance());
    // The labels use the real minus sign, not a hyphen, and a press must spell it the same way.
    for (const std::string& press : step.presses) game.TapWhenReady(Label(press));
    EXPECT_EQ(game.Text("UIGame6ButChipsPage.mBuyCountText"), step.chosen);
    EXPECT_EQ(game.Text("UIGame6ButChipsPage.mCashText"), step.left);
    // The caption keeps the blank that the language table gives it.
    EXPECT_EQ(game.Text("UIGame6ButChipsPage.mRatioText"), fmt::format("Credit  = {}: 1", step.ratio));
    game.Tap("UIGame6ButChipsPage.mConfirmButton");
    EXPECT_EQ(Asked(), step.asked);
    EXPECT_EQ(game.HasPage(UIGame6Config::S_GAME6_CHIPSPAGE), step.asked.empty());
  }
}

TEST_F(MachinePagesTest, HistoryListsTheNewestGameFirst) {
  Driver& game = Start({.peer = Peer::Script});
  SignIn(game);
  const auto page = UGUITools::Push<UIGame6HistoryPage>(UIGame6Config::S_GAME6_HISTORYPAGE());
  // The wait page is pushed by hand so that the reply has one to remove.
  UGUITools::Push(UGUITools::S_WAITPAGE);
  page->OpenHistoryPage(6, 7);
  EXPECT_EQ(game.UntilSent(84), R"({"cmd":84,"gameid":"6","roomid":7})");
  game.Recv(R"({"cmd":84,"body":{"hisList":[]}})");
  EXPECT_FALSE(game.HasPage(UGUITools::S_WAITPAGE));
  game.Until("UIGame6HistoryPage.mEmptyObj", 0.5);
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mHistoryIdText"), "007");

  // The server lists the oldest game first. The entry that cannot be parsed sits in the middle, to
  // show that it is skipped without losing the one after it. Doubled braces are how fmt writes a
  // single one.
  game.Recv(fmt::format(
      R"({{"cmd":84,"body":{{"hisList":[{},"broken",{}]}}}})",
      Embedded(
          R"({"roomId":12,"time":0,"tipe":"FUL","name":"old","cardList":[1,2,3],"ShowKeyCard":[3,1,3]})"),
      Embedded(R"({"roomId":7,"tipe":"ROYAL","name":"new","bet":40,"score":4000})")));
  // The heading takes its room from the first entry sent, 12, although the details shown belong to
  // the last one.
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mHistoryIdText"), "012");
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mPlayerText"), "new");
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mScoreText"), "Score: 4,000");
  // The raw text is compared because the colour is part of it. The escapes are the Unicode marks
  // that isolate an inserted value from the text direction around it.
  EXPECT_EQ(game.Get<Text>("UIGame6HistoryPage.mTypeText")->GetText(),
            "Hand: <color=#FF0000FF>\u2068ROYAL\u2069</color>");
  EXPECT_FALSE(game.IsVisible("UIGame6HistoryPage.mCardImage"));

  game.TapWhenReady("UIGame6HistoryPage.mLeftButtonArray[1]");
  EXPECT_EQ(game.Get<Text>("UIGame6HistoryPage.mTypeText")->GetText(), "Hand: \u2068FUL\u2069");
  // Time 0 is midnight UTC at the start of 1970, shown seven hours ahead.
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mDateText"), "Date: 01-01-1970    07:00");
  std::vector<bool> white;
  // Cards named in ShowKeyCard stay white and the rest are tinted. With cards 1, 2, 3 and keys 3,
  // 1, 3 only the middle one is tinted, and the repeated 3 does no harm.
  for (const Ref<Node>& card : game.FindAll("UIGame6HistoryPage.mCardImage")) {
    white.push_back(card->GetComponent<Image>()->GetColor() == kWhite);
  }
  EXPECT_EQ(white, (std::vector{true, false, true}));
}

TEST_F(MachinePagesTest, ThePortraitEditionsHistoryKeepsItsSizeWhenTheScreenTurns) {
  Driver& game = Start({.peer = Peer::Script, .client = {.appId = "org.example.skin12"}});
  SignIn(game);
  UGUITools::Push<UIGame6HistoryPage>(UIGame6Config::S_GAME6_HISTORYPAGE())->OpenHistoryPage(6, 7);
  game.Recv(fmt::format(R"({{"cmd":84,"body":{{"hisList":[{}]}}}})", Embedded(R"({"tipe":"FUL"})")));
  // Gives the node's bounds as they appear on the screen, after the scaling and rotation of its
  // parents.
  const auto onScreen = [&](const char* field) {
    const Ref<Node> node = game.Find(fmt::format("UIGame6HistoryPage.{}", field));
    return node->LocalToScreen().Bounds(node->LocalRect());
  };
  // Two turns cover the other orientation and the way back.
  for (int turn = 0; turn < 2; ++turn) {
    Screen::Turn();
    game.Wait(0.5);
    EXPECT_NEAR(onScreen("mLeftButtonArray").Size().y, 48, 0.5);
    EXPECT_TRUE(onScreen("mLeftRootObj").Intersect(onScreen("mRightRootObj")).IsEmpty());
  }
}

}  // namespace
}  // namespace quill
