/*
 * Signs a player in and then plays the server: each test feeds JSON frames by command number, taps
 * or presses keys, and compares the texts, open pages and requests that result. Reading Sent also
 * empties the record it reads, so a count covers what was sent since the previous read. Time is
 * driven by the test through Wait, Frames and Until, which is what lets it count the polls of a
 * stretch of seconds. LobbyTest adds helpers to the shared fixture for reloading the scene,
 * broadcasting and offering an older application.
 */
#include "lobby/lobby.h"

#include "lobby_fixture.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"

namespace quill {
namespace {

// The answer that tests feed once OpenList has opened game 4's list. Its roomList is a single
// object, not an array.
constexpr char kNoRooms[] = R"({"cmd":28,"body":{"gameid":"4","roomType":2,"roomList":{"roomId":""}}})";

class LobbyTest : public LobbyFixture {
 protected:
  /// As after a table: the scene is loaded anew.
  void ReloadLobby() {
    // Drops what was sent so far, so that a later Sent counts just the requests of the reloaded
    // scene.
    Game().Sent();
    Game().GetEngine().LoadScene("Lobby");
    Game().Frames(3);
  }
  // The line goes into the JSON unescaped, so it must hold no quotes or backslashes. Its leading
  // digit picks the scene: lines with 0 are shown in the lobby, without the digit.
  void Broadcast(std::string_view line) {
    Game().Recv(fmt::format(R"({{"cmd":48,"body":{{"msg":"{}"}}}})", line));
  }
  // The entry is an application id, a colon and a link, sent as the name of game 1000. The
  // installed applications are set before the list opens and the button is tapped, so the choice
  // between launching and downloading sees them.
  void OfferOlderApp(std::string_view entry) {
    Driver& game = Arrive(
        {.flags = R"("gameId":[4])", .games = fmt::format(R"([{{"gameid":"1000","name":"{}"}}])", entry)});
    game.GetPlatform().device.installedApps = {"org.example.installed"};
    OpenList(game, "100");
    game.TapWhenReady("UIMessageBoxPage.mSingleOkButton");
  }
};

TEST_F(LobbyTest, OffersTheAccountsGamesAndOpensTheCentredOneAtTheFirstTap) {
  struct Case {
    const char* games;
    Strings tiles;
    const char* centred;
    std::string_view list;
  };
  // Tiles stand in the order 5, 4, 6 although the account lists 4 first. Ids 7 to 9 add no tile,
  // and an empty list offers all three. The last row has the same tiles as [4,5,6] yet centres 6
  // instead of 4, so the tiles alone do not decide the centre.
  for (const Case& c : {Case{"[4,6]", {"4", "6"}, "@4", UGUITools::S_ROOMPAGE_TEXAS},
                        {"[4,5,6]", {"5", "4", "6"}, "@4", UGUITools::S_ROOMPAGE_TEXAS},
                        {"[]", {"5", "4", "6"}, "@4", UGUITools::S_ROOMPAGE_TEXAS},
                        {"[5]", {"5"}, "@5", UGUITools::S_ROOMPAGE_DOMINO},
                        {"[6,7,8,9]", {"6"}, "@6", UGUITools::S_ROOMPAGE_SEVENPOKER},
                        {"[4,5,6,7,8,9]", {"5", "4", "6"}, "@6", UGUITools::S_ROOMPAGE_SEVENPOKER}}) {
    SCOPED_TRACE(c.games);
    Driver game({.peer = Peer::Script});
    SignIn(game, "alice", {.flags = fmt::format(R"("gameId":{})", c.games)});
    const auto carousel = game.Get<CenterView>("@Games");
    // totalPage is the index of the last page, hence the + 1. A mismatch must stop the test here,
    // since the loop below looks items up by index.
    ASSERT_EQ(carousel->totalPage() + 1, std::ssize(c.tiles));
    for (int i = 0; i < std::ssize(c.tiles); ++i) EXPECT_EQ(carousel->FindItemByIndex(i)->Name(), c.tiles[i]);
    game.TapWhenReady(c.centred);
    EXPECT_TRUE(game.HasPage(c.list));
  }
}

TEST_F(LobbyTest, ARoomOfAGameThatIsNotOnOfferIsRefusedAndThePlayerStays) {
  Driver& game = Arrive({.flags = R"("gameId":[4,5])"});
  const auto room = [](std::string_view gameId) {
    return fmt::format(R"({{"cmd":31,"body":{{"result":true,"gameid":"{}","roomid":"7","memberlist":[],)"
                       R"("roomInfo":{{"roomId":"7","roomtype":3,"maxmember":9}}}}}})",
                       gameId);
  };
  // Game 6 is not in the account's [4,5]. The second of waiting gives a wrongful change of state
  // or scene time to show.
  game.Recv(room("6"));
  game.Wait(1);
  EXPECT_EQ(game.GetLog().Count("not on offer"), 1);
  EXPECT_TRUE(CStateMachine::IsIn(kStateHome));
  EXPECT_EQ(game.GetEngine().SceneName(), "Lobby");
  // What the account is offered still opens.
  game.Recv(room("4"));
  game.UntilState(kStateGame);
  game.Until("UIGame4Root.mBackButton");
}

TEST_F(LobbyTest, RestylesAGameThatIsComingSoon) {
  Driver& game = Arrive();
  game.Wait(1);
  UILobby::GetInstance()->ChangeDomino(false);
  EXPECT_EQ(game.Texts("@5"), (Strings{"Coming", "soon"}));
  UILobby::GetInstance()->ChangeDomino(true);
  EXPECT_EQ(game.Texts("@5"), (Strings{"Dominoes", "Domino QiuQiu"}));
}

TEST_F(LobbyTest, ShowsTheJackpotAndTheAccount) {
  Driver& game = Arrive();
  // Amounts are grouped in threes and capped: 1,500,000,000 shows as 999,999,999, while -5 passes
  // unchanged.
  for (const auto& [coin, shown] :
       {std::pair{123456, "123,456"}, {1'500'000'000, "999,999,999"}, {-5, "-5"}}) {
    game.Recv(fmt::format(R"({{"cmd":44,"body":{{"name":"Budi","coin":{}}}}})", coin));
    EXPECT_EQ(game.Text("UILobby.mJackpotVlaueText"), shown);
  }
  EXPECT_EQ(game.Text("UILobby.mJackpotNameText"), "Budi");
  EXPECT_EQ(game.Texts("@PlayerBar"), (Strings{"alice", "5,000,000"}));

  game.Recv(R"({"cmd":81,"body":{"balance":123456}})");
  game.Recv(R"({"cmd":37,"body":{"result":true,"nickName":"Ada"}})");
  game.Recv(R"({"cmd":35,"body":{"headicon":"3"}})");
  // Icon 99 arrives after icon 3, yet the sprite of 3 is expected at the end, so an unusable
  // number must leave the portrait alone.
  game.Recv(R"({"cmd":35,"body":{"headicon":"99"}})");
  EXPECT_EQ(game.Texts("@PlayerBar"), (Strings{"Ada", "123,456"}));
  EXPECT_EQ(game.Get<Image>("UIPlayerInfo.mHeadImage")->GetSprite(), UGUITools::GetHeadSprite(3));
}

TEST_F(LobbyTest, PollsBalanceAndJackpotButLeavesTheJackpotToAnOpenRoomList) {
  Driver& game = Arrive();
  game.Wait(23);
  EXPECT_EQ(game.Sent(38).size(), 3);
  EXPECT_EQ(game.Sent(81).size(), 2);

  OpenList(game, "4");
  game.Recv(kNoRooms);
  // Longer than the 23 seconds that brought three jackpot requests above, so a count of zero means
  // that the lobby's polling has paused.
  game.Wait(30);
  EXPECT_EQ(game.Sent(38).size(), 0);
  game.Tap("UIRoomPage.mHomeButton");
  // Nothing is waited for here: closing the list must itself bring a request.
  EXPECT_EQ(game.Sent(38).size(), 1);
}

TEST_F(LobbyTest, EscapeClosesQuickSeatAndListThenAsksBeforeLeaving) {
  Driver& game = Arrive();
  OpenList(game, "4");
  game.Recv(kNoRooms);
  game.Tap("UIRoomPage.mQuickStartButton");
  // One press closes the quick seat page together with the list beneath it.
  game.PressKey(Key::Escape);
  EXPECT_EQ(game.Pages(), Strings{});

  game.PressKey(Key::Escape);
  // A second press must neither stack another box nor close the one that is open.
  game.PressKey(Key::Escape);
  EXPECT_EQ(game.Pages(), Strings{"Prefabs/UI/MessageBoxPage"});
  game.TapWhenReady("UIMessageBoxPage.mCancelButton");
  EXPECT_EQ(game.State(), kStateHome);
  game.PressKey(Key::Escape);
  game.TapWhenReady("UIMessageBoxPage.mOkButton");
  EXPECT_EQ(game.State(), kStateLogin);
}

TEST_F(LobbyTest, ReopensTheListThatATableWasLeftForAndTellsTheReasonOnce) {
  Driver& game = Arrive();
  // The state that a left table hands to the lobby. It must be set before the reload, because the
  // starting lobby acts on it: the request below takes its roomtype 4 from backRoomType.
  GameManager::GetInstance().func = enFunc_RoomPage;
  GameManager::GetInstance().backRoomType = 4;
  LobbyManager::GetInstance().mBackLobbyInfo = "The table closed.";
  ReloadLobby();
  EXPECT_EQ(game.Sent(28), Strings{R"({"cmd":28,"body":{"gameid":"4","roomtype":4}})"});
  game.Until(Label("The table closed."), 0.5);

  // backRoomType is still 4, so this shows that func alone decides whether a list opens.
  GameManager::GetInstance().func = enFunc_Default;
  ReloadLobby();
  EXPECT_EQ(game.Pages(), Strings{});
  EXPECT_EQ(game.Sent(92).size(), 1);
}

TEST_F(LobbyTest, AsksForANicknameBeforeAnythingElse) {
  Driver& game = Arrive({.nickname = ""});
  EXPECT_TRUE(game.HasPage(UGUITools::S_INPUTNAMEPAGE));
  EXPECT_EQ(game.Sent(92), Strings{});
}

TEST_F(LobbyTest, TellsOfUnreadMail) {
  Driver& game = Arrive();
  game.Recv(R"({"cmd":92,"isHaveUnreadMail":false,"unreadMailCount":0})");
  EXPECT_EQ(game.Pages(), Strings{});
  game.Recv(R"({"cmd":92,"isHaveUnreadMail":true,"unreadMailCount":3})");
  game.Until(Label("Unread messages in your inbox: 3"));
  game.TapWhenReady(Label("Close"));
  EXPECT_EQ(game.Pages(), Strings{});
  // A burst of word shows as one box, with the latest count.
  for (const char* count : {"3", "5", "8"})
    game.GetLink().Inject(fmt::format(R"({{"cmd":92,"isHaveUnreadMail":true,"unreadMailCount":{}}})", count));
  game.Frames(3);
  EXPECT_EQ(game.Pages(), Strings{"Prefabs/UI/MessageBoxPage"});
  // Arrives while the box is open: the count must change from 8 to 9 in place, without a second
  // box.
  game.Recv(R"({"cmd":92,"isHaveUnreadMail":true,"unreadMailCount":9})");
  EXPECT_EQ(game.Pages(), Strings{"Prefabs/UI/MessageBoxPage"});
  EXPECT_TRUE(game.IsVisible(Label("Unread messages in your inbox: 9")));
  game.TapWhenReady(Label("Read"));
  EXPECT_TRUE(game.HasPage(UGUITools::S_MAILPAGE()));
}

TEST_F(LobbyTest, TheExitBoxOverAnotherBoxClosesItselfAlone) {
  Driver& game = Arrive();
  game.Recv(R"({"cmd":92,"isHaveUnreadMail":true,"unreadMailCount":3})");
  game.Until(Label("Unread messages in your inbox: 3"));
  for (int round = 0; round < 2; ++round) {
    game.PressKey(Key::Escape);
    game.TapWhenReady("UIMessageBoxPage.mCancelButton");
    // Both boxes come from the same prefab, so the page name cannot tell which one is left; the
    // label check does. The second round shows that the exit box can be opened and cancelled
    // again.
    EXPECT_EQ(game.Pages(), Strings{"Prefabs/UI/MessageBoxPage"});
    EXPECT_TRUE(game.IsVisible(Label("Unread messages in your inbox: 3")));
  }
  EXPECT_EQ(game.State(), kStateHome);
}

TEST_F(LobbyTest, TheCashierOpensOverAListAndEscapeClosesBoth) {
  Driver& game = Arrive();
  OpenList(game, "4");
  game.Recv(kNoRooms);
  game.Tap("UIRoomPage.mCashierButton");
  EXPECT_TRUE(game.HasPage(UGUITools::S_BANKPAGE()));
  game.PressKey(Key::Escape);
  EXPECT_FALSE(game.HasPage(UGUITools::S_BANKPAGE()));
  EXPECT_FALSE(game.HasPage(UGUITools::S_ROOMPAGE_TEXAS));
}

TEST_F(LobbyTest, TheStoreEditionHasItsStoreAndNoMail) {
  // With isChips the cashier button stays, labelled Store, even though isShowCashier is false. The
  // live edition below gets the same isShowCashier without isChips and hides the button.
  Driver& game = Arrive({.flags = R"("isShowCashier":false,"isChips":true)"});
  EXPECT_EQ(game.Texts("@Menu"), (Strings{"History", "Bonus"}));
  EXPECT_EQ(game.Text("UILobby.mCashierButton"), "Store");
  EXPECT_EQ(game.Sent(92), Strings{});
}

TEST_F(LobbyTest, TheLiveEditionHasNoMailButtonAndTheCashierFollowsItsFlag) {
  Driver& game = Arrive({.flags = R"("isShowCashier":false)"}, {.appId = "org.example.live", .device = true});
  EXPECT_FALSE(game.IsVisible("UILobby.mMailButton"));
  EXPECT_FALSE(game.IsVisible("UILobby.mCashierButton"));
  EXPECT_TRUE(game.IsVisible("UILobby.mTransactionButton"));
}

TEST_F(LobbyTest, OffersToDownloadTheOlderApplication) {
  // The link has colons of its own, so the entry must be split at the first one for the port 8443
  // to survive.
  OfferOlderApp("org.example.old:https://example.org:8443/get");
  EXPECT_TRUE(Mentions(Game().Texts(), "from https://example.org:8443/get"));
  EXPECT_EQ(Game().Text("UIMessageBoxPage.mSingleOkButton"), "Download");
  EXPECT_EQ(Game().OpenedLinks(), Strings{"https://example.org:8443/get"});
}

TEST_F(LobbyTest, OpensNoLinkButAWebAddress) {
  // The button is tapped here too, so the empty list of links shows that the tap itself opens
  // nothing.
  OfferOlderApp("org.example.old:file:///etc/passwd");
  EXPECT_EQ(Game().OpenedLinks(), Strings{});
}

TEST_F(LobbyTest, LaunchesTheOlderApplicationWhereItIsInstalled) {
  // A valid link is given as well, to show that an installed application takes precedence over it.
  OfferOlderApp("org.example.installed:https://example.org/get");
  EXPECT_EQ(Game().GetPlatform().device.launchedApps, Strings{"org.example.installed"});
  EXPECT_EQ(Game().OpenedLinks(), Strings{});
}

TEST_F(LobbyTest, BroadcastsScrollThreeTimesEachAndSkipThoseOfOtherScenes) {
  Driver& game = Arrive();
  for (const char* line : {"4At the table", "", "0First", "0Second"}) Broadcast(line);
  game.Until("UIBroadcast.showRoot", 1);
  const double start = game.Now();
  const auto label = game.Find("UIBroadcast.showRoot")->FindDescendant("Line")->GetComponent<Text>();
  EXPECT_EQ(label->GetText(), "First");
  // Seconds for one pass: the text travels its own width plus 532 units at 60 units a second. A
  // text 68 units wide would take 600 / 60 = 10 seconds.
  const double pass = (label->PreferredWidth() + 532) / 60;
  game.Wait(pass + 1);
  // One second into the second pass, so the text must have started over. The tolerance of 15 units
  // is a quarter of a second of travel.
  EXPECT_NEAR(label->GetNode()->LocalPosition().x, 420, 15);

  // Also stops if the label disappears, so that a lost second line ends the wait; the check on
  // IsShown below then tells the two cases apart.
  game.UntilTrue([&] { return label->GetText() == "Second" || !label->IsShown(); });
  EXPECT_NEAR(game.Now() - start, 3 * pass, 0.3);
  EXPECT_TRUE(label->IsShown());
  game.UntilGone("UIBroadcast.showRoot", 35);
}

TEST_F(LobbyTest, BroadcastsRunOnAfterAListWasOpenedAndClosed) {
  Driver& game = Arrive();
  OpenList(game, "4");
  game.Recv(kNoRooms);
  game.Tap("UIRoomPage.mHomeButton");
  Broadcast("0Still here");
  game.Until(Label("Still here"), 2);
}

TEST_F(LobbyTest, ThePortraitLobbyKeepsBothLayoutsCurrent) {
  Driver& game = ArriveUpright();
  EXPECT_TRUE(game.IsVisible("@Lobby_V"));
  // The singleton is unset while the portrait lobby shows, so callers of GetInstance must expect
  // null here.
  EXPECT_FALSE(UILobby::GetInstance());
  Broadcast("0Both ways");
  game.Recv(R"({"cmd":81,"body":{"balance":700}})");
  game.Wait(25);
  EXPECT_EQ(game.Sent(38).size(), 1);
  // As many balance requests as the landscape lobby sent in 23 seconds: the second layout must not
  // double them.
  EXPECT_EQ(game.Sent(81).size(), 2);

  // Switches to the landscape layout. The balance and the broadcast came while portrait was
  // showing, so both must have reached the hidden layout.
  game.PressKey(Key{'w'});
  EXPECT_TRUE(game.IsVisible("@Lobby_H"));
  EXPECT_EQ(game.Text("UIPlayerInfo.mChipsText"), "700");
  game.Until(Label("Both ways"), 3);
}

}  // namespace
}  // namespace quill
