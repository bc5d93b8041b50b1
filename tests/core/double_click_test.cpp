// A double click does what one click does wherever the first click brings
// something new under the pointer: a page, or another control in the clicked
// one's place. A single press is taken at once, however new its control.

#include "engine/widgets/button.h"
#include "services/store/checkout_page.h"
#include "sevenpoker/machine_fixture.h"
#include "support/enter_room.h"
#include "texas/holdem_table.h"

namespace quill {
namespace {

constexpr int kRoomEnter = 31;
constexpr int kAddChips = 96;

/// The game after a win, from the credit that the win made.
constexpr std::string_view kNextGame =
    R"("nowPlayer":{"playerid":"1001","totalJetton":5460},"gameStatus":1,"murniWinGet":[0,0,0,0])";

/// A result with a win, from a credit of 460.
constexpr std::string_view kWin =
    R"("cardList":[9,25,41,2,57,20,45],"ShowKeyCard":[9,25,41,57],"nowPlayer":{"totalJetton":460,)"
    R"("winJetton":5000},"cardType":7,"jPCardType":0)";

Snapshot AtShowdown(int state = 9, std::string result = "{}") {
  return {.state = state,
          .player = R"("playerid":"1001","totalJetton":460,"allPacketJetton":9000,"betLists":[10,10,10,10],)"
                    R"("holeCards":[9,25,41,2,57,20,45])",
          .result = std::move(result)};
}

class DoubleClickTest : public ScriptedMachineTest {
 public:
  using ScriptedMachineTest::Asked;
  using ScriptedMachineTest::Enter;
  using ScriptedMachineTest::Game;
  using ScriptedMachineTest::Say;
  using ScriptedMachineTest::Start;

  /// The machine's next numbered message, for `Link::Inject`.
  std::string Next(int sub, std::string_view members) {
    return GameFrame("6", sub, fmt::format(R"({{{},"logicSeq":{}}})", members, mSeq += 2));
  }
};

/// At the machine, the first bet has been taken and its cards are being dealt:
/// BET is dimmed.
Driver& DealtAfterABet(DoubleClickTest& test) {
  Driver& game = test.Enter();
  game.Tap(kBet);
  test.Say(4, R"("betType":5,"betLists":[10],"totalJetton":490,"mGameState":2)");
  test.Say(6, R"("cardList":[9,0,41])");
  test.Asked();
  return game;
}

/// In the store edition on a phone, BUY of the first chips has been tapped.
Driver& OpenTheBuyBox(DoubleClickTest& test) {
  Driver& game =
      test.Start({.peer = Peer::Script, .client = {.appId = "org.example.parlor", .device = true}});
  SignIn(game, "alice", {.id = "1001", .flags = R"("isChips":true,"gameId":[4,5,6])"});
  game.TapWhenReady("UILobby.mCashierButton");
  game.Wait(0.5);
  game.Tap(game.FindAll("UIStorePageItem.m_BuyButton").at(0));
  return game;
}

/// One place where the first click of a double click brings up a control under
/// the pointer.
struct Row {
  const char* where;
  /// Brings the client to the moment of the first click, and gives what that
  /// click aims at.
  std::function<std::string(DoubleClickTest&)> reach;
  /// What the server says just after the first click, if anything.
  std::function<void(DoubleClickTest&)> meanwhile;
  /// Checks that what followed is what one click does.
  std::function<void(DoubleClickTest&)> check;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.where; }

template <class T>
std::string NameOfRow(const testing::TestParamInfo<T>& info) {
  return info.param.where;
}

class RowTest : public DoubleClickTest, public testing::WithParamInterface<Row> {
 protected:
  void DoubleClickThere() {
    const Row& row = GetParam();
    const std::string first = row.reach(*this);
    Game().DoubleClick(first, Driver::kDoubleClickGap, [&] {
      if (row.meanwhile) row.meanwhile(*this);
    });
    Game().Wait(1);
    row.check(*this);
  }
};

class DoubleClickRowTest : public RowTest {};

TEST_P(DoubleClickRowTest, TheSecondClickTakesNothingThatTheFirstBroughtUp) { DoubleClickThere(); }

/// Waits until the control lights up, soon enough for the next click to be the
/// second of a double click.
std::function<void(DoubleClickTest&)> LightsUpSoon(std::function<bool(Driver&)> lit) {
  return [lit](DoubleClickTest& test) {
    const double start = test.Game().Now();
    test.Game().UntilTrue([&] { return lit(test.Game()); });
    EXPECT_LT(test.Game().Now() - start, Driver::kDoubleClickGap + 0.2);
  };
}

/// The double click on BET sent nothing; a tap of its own sends the request.
std::function<void(DoubleClickTest&)> SentOnlyByATapOfItsOwn(std::string request) {
  return [request](DoubleClickTest& test) {
    EXPECT_EQ(test.Asked(), Strings{});
    test.Game().Tap(kBet);
    EXPECT_EQ(test.Asked(), Strings{request});
  };
}

const Row kRows[] = {
    {"MachineStopDuringTheCount",
     [](DoubleClickTest& test) {
       test.Enter(AtShowdown(11, fmt::format("{{{}}}", kWin)));
       test.Game().Wait(0.3);
       return std::string(kStop);
     },
     // The next game starts at once, and BET comes up where STOP was.
     [](DoubleClickTest& test) { test.Game().GetLink().Inject(test.Next(9, kNextGame)); },
     [](DoubleClickTest& test) {
       EXPECT_EQ(test.Asked(), Strings{R"(14 {"card":0})"});
       EXPECT_TRUE(test.Game().IsVisible(kBet));
     }},
    {"MachineSaveAfterAWin",
     [](DoubleClickTest& test) {
       test.Enter(AtShowdown());
       test.Say(7, kWin);
       test.Game().UntilTrue([&] { return test.Game().Text(kBet) == "SAVE"; });
       return std::string(kBet);
     },
     // The save's answer starts the count, and STOP comes up where SAVE was.
     [](DoubleClickTest& test) { test.Game().GetLink().Inject(test.Next(8, kWin)); },
     [](DoubleClickTest& test) {
       EXPECT_EQ(test.Asked(), Strings{R"(8 {"betType":0})"});
       EXPECT_TRUE(test.Game().IsVisible(kStop));
     }},
    // A control that stays where it is but lights up, or does something else,
    // is as new as one shown.
    {"MachineDimmedBetLightsUpAsSave",
     [](DoubleClickTest& test) {
       test.Enter(AtShowdown());
       test.Say(7, kWin);
       // SAVE comes a second after the result.
       test.Game().Wait(0.9);
       return std::string(kBet);
     },
     // The result has been shown, and BET, dimmed till now, lights up as SAVE.
     LightsUpSoon([](Driver& game) { return game.Text(kBet) == "SAVE" && IsLit(game, kBet); }),
     SentOnlyByATapOfItsOwn(R"(8 {"betType":0})")},
    {"MachineDimmedBetLightsUpAfterTheDeal",
     [](DoubleClickTest& test) {
       Driver& game = DealtAfterABet(test);
       // BET comes back a second after the deal began.
       game.Wait(0.9);
       return std::string(kBet);
     },
     LightsUpSoon([](Driver& game) { return IsLit(game, kBet); }),
     SentOnlyByATapOfItsOwn(R"(4 {"betType":5})")},
    {"StoreOkOfTheBuyBox",
     [](DoubleClickTest& test) {
       Driver& game = OpenTheBuyBox(test);
       game.Until("UIMessageBoxPage.mOkButton");
       game.Sent();
       return std::string("UIMessageBoxPage.mOkButton");
     },
     {},
     // The payment sheet waits for a click of its own.
     [](DoubleClickTest& test) {
       Driver& game = test.Game();
       EXPECT_TRUE(game.HasPage(SandboxCheckoutPage::kPath));
       EXPECT_EQ(game.Sent(kAddChips), Strings{});
       game.Tap("SandboxCheckoutPage.mPayButton");
       EXPECT_EQ(game.UntilSent(kAddChips).substr(0, 9), R"({"cmd":96)");
     }},
    {"LobbyTheCentredGame",
     [](DoubleClickTest& test) {
       Driver& game = test.Start();
       SignIn(game);
       game.Until("@4");
       game.Wait(1);
       game.Sent();
       return std::string("@4");
     },
     {},
     // The room list that opened waits for a click of its own.
     [](DoubleClickTest& test) {
       Driver& game = test.Game();
       EXPECT_TRUE(game.HasPage(UGUITools::S_ROOMPAGE_TEXAS));
       EXPECT_EQ(game.Sent(kRoomEnter), Strings{});
       EXPECT_EQ(game.State(), kStateHome);
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, DoubleClickRowTest, testing::ValuesIn(kRows), NameOfRow<Row>);

// The sweep: every control of a screen that brings up something else in its
// place, clicked once by one client and twice by another from the same start.

/// A node's place in the tree, as child indexes from the root: the same in
/// every client of one script.
using Path = std::vector<int>;

Path PathOf(Ref<Node> node) {
  Path path;
  for (; node; node = node->Parent()) path.insert(path.begin(), node->SiblingIndex());
  return path;
}

Ref<Node> Follow(Driver& game, const Path& path) {
  Ref<Node> node = &game.GetEngine().Root();
  for (const int index : path) node = node ? node->Child(index) : nullptr;
  return node;
}

bool TakesPresses(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsShown() && dynamic_cast<PressHandler*>(component.get());
  });
}

/// The node that a press at the target's centre goes to, or none.
Ref<Node> ReceiverAt(Vec2 point) {
  Ref<Node> node = Controls::NodeAt(point);
  while (node && !TakesPresses(*node)) node = node->Parent();
  return node;
}

std::optional<Vec2> CentreOf(const Ref<Node>& node) {
  const std::vector<Sighting> seen = SightAll(node);
  if (seen.empty() || !seen.back().Obstacle().empty()) return std::nullopt;
  return seen.back().center;
}

void Collect(Node& node, std::vector<Ref<Node>>& found) {
  if (!node.IsShown()) return;
  if (TakesPresses(node)) found.push_back(&node);
  for (const Ref<Node>& child : node.Children()) Collect(*child, found);
}

/// The shown node that carries the script, or none.
Ref<Node> ScriptNode(Node& node, std::string_view script) {
  if (!node.IsShown()) return {};
  for (const auto& component : node.Components()) {
    if (component->TypeName() == script) return &node;
  }
  for (const Ref<Node>& child : node.Children()) {
    if (const Ref<Node> found = ScriptNode(*child, script)) return found;
  }
  return {};
}

/// The controls that a click at their centre reaches, on the whole screen or
/// below the script's node.
std::vector<Path> ControlsOf(Driver& game, const char* within) {
  std::vector<Ref<Node>> found;
  const Ref<Node> root = within ? ScriptNode(game.GetEngine().Root(), within) : &game.GetEngine().Root();
  if (root) Collect(*root, found);
  std::vector<Path> controls;
  for (const Ref<Node>& node : found) {
    const std::optional<Vec2> centre = CentreOf(node);
    if (centre && ReceiverAt(*centre) == node) controls.push_back(PathOf(node));
  }
  return controls;
}

/// What the client asked of the server and where it stood `kLook` seconds after
/// `start`.
constexpr double kLook = 1.5;

Strings Outcome(Driver& game, double start) {
  game.Wait(start + kLook - game.Now());
  Strings outcome = game.Requests();
  outcome.push_back("state: " + game.State());
  for (const std::string& page : game.Pages()) outcome.push_back("page: " + page);
  return outcome;
}

struct Screen {
  const char* name;
  DriverOptions options;
  std::function<void(Driver&)> reach;
  /// The script whose controls are swept; all of the screen's without one.
  const char* within = nullptr;
  /// Controls that offer the same again in their own place, so that each click is one more of it.
  std::vector<const char*> repeating = {};
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class DoubleClickSweepTest : public testing::TestWithParam<Screen> {};

TEST_P(DoubleClickSweepTest, ADoubleClickDoesWhatOneClickDoesWhereTheClickBringsUpSomethingNew) {
  const Screen& screen = GetParam();
  std::vector<Path> controls;
  {
    Driver game(screen.options);
    screen.reach(game);
    controls = ControlsOf(game, screen.within);
  }
  ASSERT_FALSE(controls.empty());

  Strings swept;
  for (const Path& path : controls) {
    Strings once;
    std::string name;
    {
      Driver game(screen.options);
      screen.reach(game);
      const Ref<Node> control = Follow(game, path);
      const std::optional<Vec2> centre = control ? CentreOf(control) : std::nullopt;
      const auto repeats = [&](const char* target) {
        const std::vector<Ref<Node>> found = game.FindAll(target);
        return std::ranges::find(found, control) != found.end();
      };
      if (!centre || std::ranges::any_of(screen.repeating, repeats)) continue;
      name = (control->Parent() ? control->Parent()->Name() + "/" : "") + control->Name();
      const double start = game.Now();
      game.Tap(control);
      // Where the control is still under the pointer when a second click would
      // come, and stays there, that click is the player's own. One that goes,
      // slides away or is covered soon after took the first click alone.
      const bool replaced = ReceiverAt(*centre) != control;
      once = Outcome(game, start);
      if (!replaced && control && ReceiverAt(*centre) == control) continue;
    }
    SCOPED_TRACE(name);
    Driver game(screen.options);
    screen.reach(game);
    const double start = game.Now();
    game.DoubleClick(Follow(game, path));
    EXPECT_EQ(Outcome(game, start), once);
    swept.push_back(name);
  }
  EXPECT_FALSE(swept.empty());
  RecordProperty("swept", fmt::format("{}", fmt::join(swept, " ")));
}

/// Lets a screen that has just opened settle, and forgets what it asked.
void Settled(Driver& game, double seconds = 1) {
  game.Wait(seconds);
  game.Requests();
}

void AtLobby(Driver& game) {
  SignIn(game);
  Settled(game);
}

/// Watching the hold'em or domino table of the practice room, or sitting there
/// with the chips bought in.
void AtTable(Driver& game, const std::string& gameId, bool seated = false) {
  SignIn(game);
  EnterRoom(game, gameId, gameId == "4" ? 2 : 1);
  if (seated) {
    game.TapWhenReady(fmt::format("UIGame{}Player.mSitdownButton", gameId));
    game.TapWhenReady("UITakeCoinPage.mBuyBtn");
  }
  Settled(game);
}

/// Seated at the table, with what the button opened.
std::function<void(Driver&)> SeatedThenTap(std::string gameId, std::string button) {
  return [gameId, button](Driver& game) {
    AtTable(game, gameId, true);
    game.TapWhenReady(button);
    Settled(game);
  };
}

/// Seated at hold'em, on the player's turn, with the turn bar in.
void AtHoldemTurn(Driver& game) {
  AtTable(game, "4", true);
  game.Until("UIGame4TurnBar.mTurnOperTapArray[3]", 60);
  Settled(game, 0.8);
}

/// From the lobby, through the button, to a page of the account.
std::function<void(Driver&)> LobbyPage(std::string button) {
  return [button](Driver& game) {
    AtLobby(game);
    game.TapWhenReady(button);
    Settled(game);
  };
}

/// The mailbox, after a mail that the practice room has answered.
void AtMailWithAReply(Driver& game) {
  LobbyPage("UILobby.mMailButton")(game);
  game.Tap("UIMailPage.mSendButton");
  game.Type("UISendMailPage.mTitleInputField", "Hello");
  game.Type("UISendMailPage.mContentField", "A question");
  game.Tap("UISendMailPage.mSendButton");
  game.Until("UIMailPageItem.mRedImage");
  Settled(game);
}

const Screen kScreens[] = {
    {"Lobby", {.peer = Peer::Practice}, AtLobby},
    {"RoomList",
     {.peer = Peer::Practice},
     [](Driver& game) {
       SignIn(game);
       game.TapWhenReady("@4");
       game.Until("UIRoomPage.mHomeButton");
       Settled(game);
     }},
    {"Machine",
     {.peer = Peer::Practice},
     [](Driver& game) {
       SignIn(game);
       // The first tap brings the game to the middle, the second opens its
       // list.
       game.TapWhenReady("@6");
       game.Wait(1);
       game.TapWhenReady("@6");
       game.TapWhenReady("UIMessageBoxPage.mSingleOkButton");
       game.Tap(game.FindAll(Label("Play")).at(0));
       game.Until("UIGame6Root.mExitButton");
       Settled(game, 2);
     },
     {},
     // Each click moves one more unit of cash into the credit; the coin-in button slides in where the
     // convert button was, and does the same.
     {"UIGame6UserBar.mConvertButton", "UIGame6UserBar.mCoinInButton"}},
    // The tables: the seats, the menu and the side pages, the buy-in, the turn
    // and the raise.
    {"HoldemTable", {.peer = Peer::Practice}, [](Driver& game) { AtTable(game, "4"); }},
    {"HoldemBuyIn",
     {.peer = Peer::Practice},
     [](Driver& game) {
       AtTable(game, "4");
       game.TapWhenReady("UIGame4Player.mSitdownButton");
       game.Until("UITakeCoinPage.mBuyBtn");
       Settled(game);
     },
     "UITakeCoinPage"},
    {"HoldemMenu",
     {.peer = Peer::Practice},
     SeatedThenTap("4", "UIGame4Root.mBackButton"),
     "UIGame4BackPage"},
    {"HoldemChat",
     {.peer = Peer::Practice},
     SeatedThenTap("4", "UIGame4Root.mChatButton"),
     "UIGame4ChatPage"},
    {"HoldemTurn", {.peer = Peer::Practice}, AtHoldemTurn, "UIGame4TurnBar"},
    {"HoldemRaise",
     {.peer = Peer::Practice},
     [](Driver& game) {
       AtHoldemTurn(game);
       game.Tap("UIGame4TurnBar.mTurnOperTapArray[5]");
       game.Until("UIGame4ConfirmPage.mConfirmButton");
       Settled(game);
     },
     "UIGame4ConfirmPage"},
    // Seated while another player acts, with the pre-selection bar up.
    {"HoldemSeated",
     {.peer = Peer::Practice},
     [](Driver& game) {
       AtHoldemTurn(game);
       game.Tap(game.IsVisible("@CheckButton") ? "@CheckButton" : "@CallButton");
       game.Until("UIGame4UserBar.mUserBarItemArray[1]");
       Settled(game, 0.6);
     }},
    {"DominoTable", {.peer = Peer::Practice}, [](Driver& game) { AtTable(game, "5"); }},
    {"DominoMenu", {.peer = Peer::Practice}, SeatedThenTap("5", "@BackButton"), "UIGame5BackPage"},
    // The account's pages.
    {"Cashier",
     {.peer = Peer::Practice},
     [](Driver& game) {
       LobbyPage("UILobby.mCashierButton")(game);
       game.TapWhenReady("BankForm.mAnnounceYesButton");
       game.Until("BankForm.mInsertBankSubmit");
       Settled(game);
     }},
    {"MailList", {.peer = Peer::Practice}, AtMailWithAReply},
    {"MailRead",
     {.peer = Peer::Practice},
     [](Driver& game) {
       AtMailWithAReply(game);
       game.TapWhenReady("UIMailPageItem.mItemButton");
       game.Until("UIMailPage.mReadCloseButton");
       Settled(game);
     }},
    {"Records", {.peer = Peer::Practice}, LobbyPage("UILobby.mTransactionButton")},
    {"Settings", {.peer = Peer::Practice}, LobbyPage("UILobby.mSettingButton")},
    {"Profile", {.peer = Peer::Practice}, LobbyPage("UIPlayerInfo.mHeadButton")},
    {"Store",
     {.peer = Peer::Practice, .client = {.appId = "org.example.parlor", .device = true}},
     LobbyPage("UILobby.mCashierButton")},
};

INSTANTIATE_TEST_SUITE_P(Screens, DoubleClickSweepTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

/// A control that comes up with no press just before: a press soon after is the
/// player's own.
struct QuickTap {
  const char* where;
  /// Brings up the control, and gives it.
  std::function<std::string(DoubleClickTest&)> bringUp;
  /// Checks that the press did what a click there does.
  std::function<void(DoubleClickTest&)> check;
};

void PrintTo(const QuickTap& row, std::ostream* out) { *out << row.where; }

class QuickTapTest : public DoubleClickTest, public testing::WithParamInterface<QuickTap> {};

TEST_P(QuickTapTest, ASinglePressSoonAfterTheControlCameUpIsTaken) {
  const QuickTap& row = GetParam();
  const std::string target = row.bringUp(*this);
  Game().Wait(0.25);
  Game().Clicks(target, 1);
  Game().Wait(0.5);
  row.check(*this);
}

void AskedForABet(DoubleClickTest& test) { EXPECT_EQ(test.Asked(), Strings{R"(4 {"betType":5})"}); }

const QuickTap kQuickTaps[] = {
    {"MachineBetAfterANewGame",
     [](DoubleClickTest& test) {
       test.Enter(AtShowdown(11, fmt::format("{{{}}}", kWin)));
       test.Game().Wait(1);
       test.Game().GetLink().Inject(test.Next(9, kNextGame));
       test.Game().Frames(1);
       return std::string(kBet);
     },
     AskedForABet},
    {"MachineBetLitAfterTheDeal",
     [](DoubleClickTest& test) {
       Driver& game = DealtAfterABet(test);
       game.UntilTrue([&] { return IsLit(game, kBet); });
       return std::string(kBet);
     },
     AskedForABet},
    {"StoreOkOfTheBuyBox",
     [](DoubleClickTest& test) {
       OpenTheBuyBox(test);
       return std::string("UIMessageBoxPage.mOkButton");
     },
     [](DoubleClickTest& test) { EXPECT_TRUE(test.Game().HasPage(SandboxCheckoutPage::kPath)); }},
};

INSTANTIATE_TEST_SUITE_P(Rows, QuickTapTest, testing::ValuesIn(kQuickTaps), NameOfRow<QuickTap>);

class QuickTapAtHoldemTest : public HoldEmTableTest {};

TEST_F(QuickTapAtHoldemTest, CallSoonAfterTheTurnBarSlidUnderThePointerIsTaken) {
  PlayToFirstBet();
  const std::string notice =
      R"("iCharId":0,"remaindSec":9000,"callValue":100,"iAllInMost":5000,"iMyJetton":5000)";
  const std::string call = GameFrame("4", 4, R"({"betType":4,"betCount":100})");
  Send(3, notice);
  Game().Until("@CallButton");
  Game().Wait(1);
  const Ref<Node> button = Game().Find("@CallButton");
  const Vec2 place = CentreOf(button).value();
  Game().Tap(button);
  EXPECT_EQ(Game().UntilSent(11), call);
  Bet(0, 4, 100, 4900);
  Game().Wait(1);

  // The next turn: the bar slides in under the place of the last press.
  Send(3, notice);
  Game().UntilTrue([&] { return ReceiverAt(place) == button; });
  Game().Wait(0.25);
  Game().Clicks(button, 1);
  EXPECT_EQ(Game().UntilSent(11, 1), call);
}

TEST_F(DoubleClickTest, SaveOverAndOverSavesOnceAndAPauseLetsThePlayerGoOn) {
  Enter(AtShowdown());
  Say(7, kWin);
  Game().UntilTrue([&] { return Game().Text(kBet) == "SAVE" && IsLit(Game(), kBet); });
  Game().Wait(1);
  // The server answers as soon as it is asked: a save with the count, a stop with the next game.
  Strings asked;
  const auto answer = [&](int) {
    for (const std::string& request : Asked()) {
      asked.push_back(request);
      if (request.starts_with("8 ")) Game().GetLink().Inject(Next(8, kWin));
      if (request.starts_with("14 ")) Game().GetLink().Inject(Next(9, kNextGame));
    }
  };
  Game().Clicks(kBet, 9, 0.225, answer);
  Game().Wait(0.1);
  answer(9);
  EXPECT_EQ(asked, Strings{R"(8 {"betType":0})"});
  // STOP came up where SAVE was, and the log names it as a script would.
  EXPECT_GT(Game().GetLog().Count("Press on UIGame6Root.mStopWinButoon"), 0);

  Game().Wait(0.4);
  Game().Clicks(kStop, 1);
  EXPECT_EQ(Asked(), Strings{R"(14 {"card":0})"});
}

/// A control that offers the same again in its own place takes each click of a
/// double click.
class RepeatingTest : public RowTest {};

TEST_P(RepeatingTest, ADoubleClickCountsTwice) { DoubleClickThere(); }

/// A coin button of the machine's own game, which has just begun, and the
/// server's answer to its command: each click asks for one unit.
Row CoinButton(const char* where, std::string button, int command, std::string answer) {
  return {
      where,
      [button](DoubleClickTest& test) {
        test.Enter();
        test.Say(9, kNextGame);
        test.Game().Wait(2);
        test.Asked();
        return button;
      },
      [command, answer](DoubleClickTest& test) { test.Game().GetLink().Inject(test.Next(command, answer)); },
      [command](DoubleClickTest& test) {
        const Strings asked = test.Asked();
        ASSERT_EQ(asked.size(), 2);
        for (const std::string& request : asked)
          EXPECT_TRUE(request.starts_with(fmt::format("{} ", command))) << request;
      }};
}

const Row kRepeating[] = {
    CoinButton("MachineCoinIn", "UIGame6UserBar.mCoinInButton", 1, R"("nowCoin":520,"allPacketJetton":8980)"),
    CoinButton("MachineCoinOut", "UIGame6UserBar.mCoinOutButton", 2,
               R"("nowCoin":480,"allPacketJetton":9020)"),
    {"BuyInKeypadDigit",
     [](DoubleClickTest& test) {
       Driver& game = test.Start();
       AtTable(game, "4");
       game.TapWhenReady("UIGame4Player.mSitdownButton");
       game.TapWhenReady("UITakeCoinPage.mShowInputBtn");
       game.Until("UITakeCoinInputNumPage.mNumberButton[5]");
       game.Wait(1);
       return std::string("UITakeCoinInputNumPage.mNumberButton[5]");
     },
     {},
     [](DoubleClickTest& test) { EXPECT_EQ(test.Game().Text("UITakeCoinInputNumPage.mNumText"), "55"); }},
};

INSTANTIATE_TEST_SUITE_P(Rows, RepeatingTest, testing::ValuesIn(kRepeating), NameOfRow<Row>);

}  // namespace
}  // namespace quill
