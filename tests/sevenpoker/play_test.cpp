// Whole games against the practice server.

#include "core/game_config.h"
#include "core/money.h"
#include "machine_fixture.h"
#include "model/login_manager.h"
#include "platform/settings.h"
#include "server/practice_inspector.h"
#include "support/enter_room.h"

namespace quill {
namespace {

constexpr int kMachine = 501;
constexpr const char* kLogo = "UIGame6Poker.mLogoImg";
// A card is its rank plus 16 for each suit, in the order D, H, C, S. So 41 is 32 + 9, the nine of
// clubs, and 45 is the king of clubs. While the bets run, the second and fourth cards are still
// face down.
const std::vector<int> kFourNines{9, 25, 41, 2, 57, 20, 45};
const std::vector<int> kAcesFull{1, 17, 33, 2, 18, 20, 45};
// Both fours, 4 and 20, lie in the face-down places, so the pair does not show until the cards are
// turned.
const std::vector<int> kHiddenPair{9, 4, 43, 20, 50, 23, 45};
const std::vector<int> kStraight{4, 21, 38, 55, 8, 27, 45};
// This differs from the hidden pair only in the fourth card, 19 instead of 20, which breaks the
// pair.
const std::vector<int> kNothing{9, 4, 43, 19, 50, 23, 45};

class MachinePlayTest : public DriverTest {
 protected:
  // Takes a player to an idle machine: signed in, in the room, with the machine taken and the logo
  // showing. The logo also marks the end of a game in the tests below.
  Driver& SitDown(DriverOptions options = {}) {
    Driver& game = Start(std::move(options));
    SignIn(game);
    EnterRoom(game, "6", kMachine);
    game.TapWhenReady("UIGame6UserBar.mConvertButton");
    game.Until(kLogo);
    return game;
  }

  PracticeInspector House() { return PracticeInspector(Game().GetServer()); }
  // Fixes the board for alice, so it must be called before the first bet of the game that is to
  // use it.
  void Rig(std::vector<int> cards, int jackpot = 0) {
    House().Rig("alice", {.board = std::move(cards), .machineJackpot = jackpot});
  }
  // Waits for the button to light before each tap, since a tap made too early would not count as a
  // bet. Four bets play a hand to its end, and fewer leave it open.
  void Bet(int times) {
    for (int i = 0; i < times; ++i) {
      Game().UntilTrue([this] { return IsLit(Game(), kBet); });
      Game().Tap(kBet);
    }
  }
  void UntilSave() { Game().Until(Label("SAVE")); }
  // Formats the server's figure with separators, so it can be compared directly with the text on
  // screen.
  std::string ServerCredit() { return MoneyConvert::GetThousandsSeparator(House().TableOf("alice")->credit); }

  // A connected link is not enough, because the network page may still cover the machine. Both
  // conditions must hold before a test goes on.
  void Reconnect() {
    Game().Drop();
    Game().UntilTrue(
        [this] { return Game().GetLink().IsConnected() && !Game().HasPage(UGUITools::S_NETWORKPAGE); });
    Game().Wait(0.5);
  }
};

TEST_F(MachinePlayTest, EveryPrizeCountsUpToTheServersCredit) {
  const std::pair<std::vector<int>, int> wins[] = {
      {kStraight, 0}, {kAcesFull, 0}, {kFourNines, 0}, {kHiddenPair, 0}, {kStraight, 9}};
  Driver& game = SitDown();
  for (const auto& [cards, jackpot] : wins) {
    const std::string before = ServerCredit();
    Rig(cards, jackpot);
    Bet(4);
    UntilSave();
    game.Tap(kBet);
    // The next game brings the server's figure; the count must have reached it by itself.
    std::string counted;
    // Each poll also records the credit on screen, so when the logo appears the variable holds the
    // last figure shown before the next game.
    const auto nextGame = [&] {
      if (game.IsVisible(kLogo)) return true;
      counted = game.Text(kCredit);
      return false;
    };
    game.UntilTrue(nextGame, 90);
    // Without this check, a count that never started would go unnoticed.
    EXPECT_NE(counted, before);
    EXPECT_EQ(counted, ServerCredit());
  }
  EXPECT_EQ(game.Sent(51), Strings{});
}

TEST_F(MachinePlayTest, ASecondClientWatchesWithoutBarOrCash) {
  Driver& game = SitDown();
  Rig(kFourNines);
  Bet(2);
  // The second client does not replace the first: Bet and House still act for alice through Game.
  Driver& watcher = Start();
  SignIn(watcher, "bob");
  EnterRoom(watcher, "6", kMachine);
  watcher.Wait(1);
  // The watcher sees the same three open cards as the player, and the face-down ones stay hidden
  // from both.
  EXPECT_EQ(Cards(watcher), "9D ? 9C ? 9S");
  EXPECT_EQ(watcher.Text("UIGame6Root.mPlayerNameText"), "alice");

  Bet(2);
  UntilSave();
  game.Tap(kBet);
  for (const char* hidden : {kBet, kFold, kStop, kCash, "UIGame6UserBar.mCoinInButton"}) {
    EXPECT_FALSE(watcher.IsVisible(hidden)) << hidden;
  }
  // Stopping the count on the player's side must also end it for the watcher, within a second.
  game.TapWhenReady(kStop);
  watcher.Until(kLogo, 1);
  EXPECT_TRUE(watcher.IsVisible("UIGame6Root.mViewModeText"));
  EXPECT_EQ(watcher.Text(kCredit), ServerCredit());
  EXPECT_FALSE(IsEffectLooping(game) || IsEffectLooping(watcher));

  // Leaving frees the machine, which offers the watcher the button for taking it.
  game.Tap("UIGame6Root.mExitButton");
  game.TapWhenReady("UIGame6TishiPage.mOkButton");
  watcher.Until("UIGame6UserBar.mConvertButton", 2);
}

TEST_F(MachinePlayTest, ALostLinkOrARestartRestoresAPlayableMachine) {
  Driver& game = SitDown();
  // The room is not entered again here. After signing in, the player must be led back to the seat.
  const auto restart = [&] {
    game.Restart();
    SignIn(game);
    game.Until("UIGame6Root.mExitButton");
    game.Wait(0.5);
  };
  // A dropped link and a full restart go through the same three interruptions: in the middle of
  // betting, with the finished hand waiting, and one second into the count.
  for (const bool restarts : {false, true}) {
    const auto interrupt = [&] { restarts ? restart() : Reconnect(); };
    Rig(kFourNines);
    Bet(2);
    interrupt();
    game.UntilTrue([&] { return IsLit(game, kFold) && Cards(game) == "9D ? 9C ? 9S"; }, 3);
    EXPECT_EQ(game.Text(kCredit), ServerCredit());

    Bet(2);
    UntilSave();
    interrupt();
    UntilSave();
    // The cards in brackets are the three outside the four nines.
    EXPECT_EQ(Cards(game), "9D 9H 9C (2D) 9S (4H) (13C)");
    game.Tap(kBet);
    game.Wait(1);
    interrupt();
    // The count may go on or be settled at once after the interruption, so the wait is long and
    // only the final credit is compared.
    game.Until(kLogo, 90);
    EXPECT_EQ(game.Text(kCredit), ServerCredit());
    EXPECT_FALSE(IsEffectLooping(game));
  }
}

TEST_F(MachinePlayTest, LeavingReopensTheListWithTheBalanceAndTheHistory) {
  Driver& game = SitDown();
  for (const auto& cards : {kAcesFull, kFourNines}) {
    Rig(cards);
    Bet(4);
    UntilSave();
    game.Tap(kBet);
    game.TapWhenReady(kStop);
    game.Until(kLogo);
  }
  // A third game, folded after one bet, makes the newest entry in the history a game without a
  // prize.
  Rig(kNothing);
  Bet(1);
  game.UntilTrue([&] { return IsLit(game, kFold); });
  game.Tap(kFold);
  game.Until(kLogo, 4);

  game.Tap("UIGame6Root.mExitButton");
  game.TapWhenReady("UIGame6TishiPage.mOkButton");
  game.Until("UIRoomSevenPageItem.mHistoryButton");
  EXPECT_GT(LoginManager::GetInstance().MyCoin(), 5'000'000);
  EXPECT_EQ(LoginManager::GetInstance().MyCoin(), House().BalanceOf("alice"));

  // A message box covers the list after leaving and has to go before the search can be used.
  game.TapWhenReady("UIMessageBoxPage.mCloseButton");
  // Narrowing the list to this machine makes sure that the history button found is its own.
  game.Type("@Search", std::to_string(kMachine));
  game.Wait(0.3);
  game.TapWhenReady("UIRoomSevenPageItem.mHistoryButton");
  game.Until("UIGame6HistoryPage.mPlayerText");
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mPlayerText"), "alice");
  // The newest game is the fold, with its single bet of 10. The two wins follow in reverse order
  // of play, and the number on a button is one more than its index.
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mBetText"), "Bet: 10");
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mLeftButtonArray[1]"), "m4Kf 2");
  EXPECT_EQ(game.Text("UIGame6HistoryPage.mLeftButtonArray[2]"), "FUL 3");
}

TEST_F(MachinePlayTest, NoTextIsCutOffInAnyLanguageOrLayout) {
  Driver& game = SitDown();
  for (const char* language : {"EN", "TH", "IN"}) {
    SCOPED_TRACE(language);
    // The new language is set before the restart, so that the whole client comes up in it.
    game.GetPlatform().settings->SetString(GameConfig::LANGUAGE_TAG, language);
    game.Restart();
    SignIn(game);
    game.Until(kLogo);
    // The order is a path: through the rules and back, out of them, then into the other layout,
    // where the chooser is opened last. A button can be tapped only once the step before it has
    // brought it up.
    for (const char* button :
         {"UIGame6Root.mRulerButton", "UIGame6RulesPage.mPage1RightBtn", "UIGame6RulesPage.mPage2RightBtn",
          "UIGame6RulesPage.mPage3LeftBtn", "UIGame6RulesPage.mPage2LeftBtn", "UIGame6RulesPage.mCloseButton",
          "UIGame6PositionChange.mChangeButton", "UIGame6UserBar.mFullHouseBtn"}) {
      game.TapWhenReady(button);
      game.Wait(0.6);
      EXPECT_EQ(game.CutOffTexts(), Strings{}) << button;
    }
  }
}

TEST_F(MachinePlayTest, TheLongestNicknameShowsWholeInBothLayouts) {
  // Twelve of the widest small letter take up the most room a nickname can need.
  constexpr std::string_view kName = "wwwwwwwwwwww";
  Driver& game = Start();
  SignIn(game, kName);
  EnterRoom(game, "6", kMachine);
  game.TapWhenReady("UIGame6UserBar.mConvertButton");
  game.Until(kLogo);
  // The first pass checks the layout the game starts in, and the tap at its end turns the screen
  // for the second.
  for (int layout = 0; layout < 2; ++layout) {
    SCOPED_TRACE(layout);
    EXPECT_TRUE(Mentions(game.Texts(), kName));
    EXPECT_EQ(game.CutOffTexts(), Strings{});
    game.TapWhenReady("UIGame6PositionChange.mChangeButton");
    game.Wait(0.6);
  }
}

}  // namespace
}  // namespace quill
