/*
 * Walks a signed-in client through the lobby: into one room of each game list, out to the service
 * pages and back, and through the lists in three languages. Each test starts its client with Start
 * and passes SignIn before touching the lobby, then reads the outcome from LobbyManager or from
 * the driver's pages and texts.
 */
#include "core/text/drop_down.h"
#include "lobby_fixture.h"
#include "model/lobby_manager.h"

namespace quill {
namespace {

class PracticeLobbyTest : public LobbyFixture {};

TEST_F(PracticeLobbyTest, TheListsLeadToTheirTables) {
  for (const auto& [gameId, room] : {std::pair{"4", 1}, {"5", 12}, {"6", 503}}) {
    Driver& game = Start();
    SignIn(game, fmt::format("player{}", gameId));
    EnterRoom(game, gameId, room);
    const auto& entered = LobbyManager::GetInstance().roomEnterBody;
    EXPECT_EQ(entered->gameid, gameId);
    // The entered room holds its id as text, so room 503 is compared as "503".
    EXPECT_EQ(entered->roomid, std::to_string(room));
  }
}

TEST_F(PracticeLobbyTest, EachServiceButtonOpensItsPageAndLeadsBack) {
  Driver& game = Start();
  SignIn(game);
  const std::pair<const char*, const char*> services[] = {
      {"mMailButton", "UIMailPage.mBackButton"},
      {"mHistoryButton", "UIHistoryPage.mCloseButton"},
      {"mSettingButton", "UISettingPage.mBackButton"},
      {"mJackpotButton", "UIJackpotPage.mBackButton"},
      {"mTransactionButton", "UIBankRecordPage.mBackButton"},
      {"mTutorialButton", "UITutorialPage.mBackButton"},
      {"mShareInviteCodeButton", "UIBonusPage.mBackButton"}};
  for (const auto& [button, back] : services) {
    game.TapWhenReady(fmt::format("UILobby.{}", button));
    game.TapWhenReady(back);
    game.Wait(0.5);
    // An empty page list means the bare lobby is in view again, from which the next button is
    // tapped.
    EXPECT_EQ(game.Pages(), Strings{}) << button;
  }
}

TEST_F(PracticeLobbyTest, NoTextIsCutOffInAnyLanguage) {
  Driver& game = Start();
  SignIn(game);
  const auto expectWhole = [&] {
    game.Wait(3);
    EXPECT_EQ(game.CutOffTexts(), Strings{});
  };
  for (int language = 0; language < 3; ++language) {
    UIDropDown::ChooseLanguage(language);
    // The list of 4 is opened again after that of 6, so a second visit is measured too.
    for (const std::string gameId : {"5", "4", "6", "4"}) {
      OpenList(game, gameId);
      game.Until(gameId == "6" ? "UIRoomSevenPageItem.mJoinButton" : "@Table");
      expectWhole();
      while (game.HasPage(UGUITools::S_MESSAGEBOX())) game.TapWhenReady("UIMessageBoxPage.mCloseButton");
      if (gameId == "4") game.Tap("UIRoomPage.mQuickStartButton");
      expectWhole();
      game.PressKey(Key::Escape);
    }
  }
}

}  // namespace
}  // namespace quill
