/*
 * Runs one test body over six pairs of page and layout. Open brings a client to the page that the
 * parameter names, Field gives the drop-down there, and Pick chooses an option and checks the list
 * while it is open. The body then compares the choice with its effect: a saved and sent language
 * on the login and settings pages, a registered bank at the cashier.
 */
#include <gmock/gmock.h>

#include "core/game_config.h"
#include "core/text/drop_down.h"
#include "engine/canvas.h"
#include "engine/graphic.h"
#include "platform/settings.h"
#include "support/driver_test.h"
#include "support/sign_in.h"

namespace quill {
namespace {

/// Every drop-down of the client, in each layout that it has: every option picked in turn shows, and is what
/// the client saves or sends.
enum class Place { Login, Settings, Cashier };
enum class Layout { Landscape, Portrait };

struct DropDownCase {
  Place place;
  Layout layout;
};

// Gives names such as "LoginInPortrait". They are used as test names, so they must be unique and
// hold just letters, digits and underscores.
std::string NameOf(const DropDownCase& where) {
  // Indexed by the enumerator's value, so the order must follow Place.
  constexpr const char* kPlaces[] = {"Login", "Settings", "Cashier"};
  return fmt::format("{}In{}", kPlaces[static_cast<int>(where.place)],
                     where.layout == Layout::Landscape ? "Landscape" : "Portrait");
}

// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes.
void PrintTo(const DropDownCase& where, std::ostream* out) { *out << NameOf(where); }

struct Language {
  std::string shown;
  std::string code;
  int toldToServer;
};

// Neighbours differ, so from the second on each pick is a real change.
const Language kLanguages[] = {{"ไทย", "TH", 2}, {"Indonesia", "IN", 3}, {"English", "EN", 1}};

struct Bank {
  std::string name;
  // A length that the bank accepts; the form sends nothing for a wrong one.
  std::size_t digits;
};

// The form starts on BCA. With BCA last, picking it is a change as well.
const Bank kBanks[] = {{"Mandiri", 13}, {"BNI", 10}, {"BRI", 15}, {"CIMB", 12}, {"Danamon", 10}, {"BCA", 10}};

class DropDownTest : public DriverTest, public testing::WithParamInterface<DropDownCase> {
 protected:
  bool InPortrait() const { return GetParam().layout == Layout::Portrait; }

  Driver& Open() {
    const bool cashier = GetParam().place == Place::Cashier;
    LaunchOptions client;
    if (InPortrait()) client = {.appId = "org.example.skin12", .device = true};
    // The cashier needs the scripted peer, since the test decides whether the form for a new bank
    // shows; the other places can do with practice answers.
    Driver& game = Start({.peer = cashier ? Peer::Script : Peer::Practice, .client = client});
    // The login page comes before signing in, so this case stops here.
    if (GetParam().place == Place::Login) {
      ReachLoginPage(game);
      return game;
    }
    SignIn(game);
    // Takes the requests of the sign-in out of the way of the later UntilSent calls.
    game.Sent();
    const std::string lobby = InPortrait() ? "UILobbyForVertical.m_" : "UILobby.m";
    // Builds "UILobby.mCashierButton" in landscape and "UILobbyForVertical.m_CashierButtonV" in
    // portrait.
    game.TapWhenReady(lobby + (cashier ? "CashierButton" : "SettingButton") + (InPortrait() ? "V" : ""));
    if (cashier) {
      // The cashier asks for command 98 first and for its status after the answer, so the two must
      // be answered in this order. isShowInsertBank then brings up the form that holds the
      // drop-down.
      game.UntilSent(98);
      game.Recv(R"({"cmd":98,"body":{"result":true,"content":"","errmsg":""}})");
      EXPECT_EQ(game.UntilSent(58), R"({"cmd":58,"body":{"queryType":1,"isLobby":true,"tbcode":""}})");
      game.Recv(R"({"cmd":58,"body":{"result":true,"errmsg":"","isShowInsertBank":true}})");
    }
    game.Until(Field());
    game.Wait(0.5);
    return game;
  }

  std::string Field() const {
    switch (GetParam().place) {
      case Place::Login: return "UILoginPage.mSettingDropdown";
      case Place::Settings: return "UISettingPage.mSettingDropdown";
      case Place::Cashier: return "BankForm.mInsertBankName";
    }
    // Reached just for a value that is none of the enumerators.
    return {};
  }

  /// Opens the list, checks that nothing of its page lies over it, and taps the option.
  void Pick(Driver& game, const std::string& option) {
    const Ref<UIDropDown> dropDown = game.Get<UIDropDown>(Field());
    game.Tap(Field());
    const Ref<Node> list = dropDown->GetNode()->FindDescendant("List");
    // Stops Pick, not the test that called it. The next check needs the list in view, as DrawnOver
    // looks it up among the placed nodes.
    ASSERT_TRUE(list->IsShown());
    EXPECT_THAT(DrawnOver(game, *list), testing::IsEmpty()) << option;
    game.Tap(Label(option));
    EXPECT_FALSE(list->IsShown());
    EXPECT_EQ(game.Text(dropDown->mCurText), option);
  }

  /// What is drawn after the open list and overlaps it, apart from the list's own rows.
  static Strings DrawnOver(Driver& game, const Node& list) {
    const std::vector<Placement> placed = PlaceNodes(game.GetEngine().Root());
    // Finds the list by address. The placed nodes come in drawing order, so whatever follows it is
    // painted later and could cover it.
    const auto own = std::ranges::find(placed, &list, &Placement::node);
    // Both rectangles are taken to the screen, since nodes with different positions and scales
    // cannot be compared in their own coordinates.
    const Rect bounds = own->toScreen.Bounds(list.LocalRect());
    Strings over;
    for (auto later = own + 1; later != placed.end(); ++later) {
      const Ref<Graphic> graphic = later->node->GetComponent<Graphic>();
      // The list's own rows belong on top of it, and a node without an enabled graphic paints
      // nothing.
      if (later->node->IsInside(list) || !graphic || !graphic->IsEnabled()) continue;
      if (!bounds.Intersect(later->toScreen.Bounds(later->node->LocalRect())).IsEmpty())
        over.push_back(later->node->Name());
    }
    return over;
  }
};

TEST_P(DropDownTest, EachOptionShowsAndIsWhatGoesOn) {
  Driver& game = Open();
  // Login and settings share one outcome: the code is saved under the language key, and the server
  // is told a number, such as TH and 2 for Thai.
  if (GetParam().place != Place::Cashier) {
    for (const Language& language : kLanguages) {
      Pick(game, language.shown);
      EXPECT_EQ(game.GetPlatform().settings->GetString(GameConfig::LANGUAGE_TAG), language.code);
      EXPECT_EQ(game.UntilSent(102), fmt::format(R"({{"cmd":102,"language":{}}})", language.toldToServer));
    }
    return;
  }
  for (const Bank& bank : kBanks) {
    Pick(game, bank.name);
    // As many sevens as the bank wants, so BNI gets ten of them.
    const std::string number(bank.digits, '7');
    game.Type("BankForm.mInsertAccountNumber", number);
    game.Type("BankForm.mInsertAccountName", "Alice");
    game.Tap("BankForm.mInsertBankSubmit");
    EXPECT_EQ(game.UntilSent(62),
              fmt::format(
                  R"({{"cmd":62,"body":{{"bank":{{"bankName":"{}","accNumber":"{}","accName":"Alice"}}}}}})",
                  bank.name, number));
    // A refusal keeps the form open, so the next bank can be picked without registering anything.
    // The message has to be closed first, as it lies over the page.
    game.Recv(R"({"cmd":62,"body":{"result":false,"errmsg":"Not today"}})");
    game.TapWhenReady("UIMessageBoxPage.mSingleOkButton");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDropDown, DropDownTest,
                         testing::Values(DropDownCase{Place::Login, Layout::Landscape},
                                         DropDownCase{Place::Login, Layout::Portrait},
                                         DropDownCase{Place::Settings, Layout::Landscape},
                                         DropDownCase{Place::Settings, Layout::Portrait},
                                         DropDownCase{Place::Cashier, Layout::Landscape},
                                         DropDownCase{Place::Cashier, Layout::Portrait}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace quill
