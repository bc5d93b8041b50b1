/*
 * Drives the page stack through a staged game: tests open pages by prefab path, let frames or
 * seconds pass, then check which pages remain and what they show. Popping by path closes the
 * oldest match, so several cases open the same prefab twice to tell the two copies apart. Closing
 * and timers take effect as frames run, which is why checks often follow a wait or a frame step.
 */
#include "core/game_config.h"
#include "core/page.h"
#include "core/stage.h"
#include "engine/canvas.h"
#include "net/network_manager.h"
#include "platform/settings.h"

namespace quill {
namespace {

constexpr char kToast[] = "UITipsPage.mContentText";

class PageStackTest : public StageTest {
 protected:
  static int OrderOf(const Ref<Node>& page) { return page->GetComponent<Canvas>()->SortingOrder(); }
};

TEST_F(PageStackTest, PagesPileUpAndPopClosesTheOldest) {
  Driver& game = Stage();
  const Ref<Node> older = UGUITools::Push(UGUITools::S_WAITPAGE);
  const Ref<Node> newer = UGUITools::Push(UGUITools::S_WAITPAGE);
  // Sorting orders rise by two per page: the first gets 102 and the next 104.
  EXPECT_EQ(std::pair(OrderOf(older), OrderOf(newer)), std::pair(102, 104));
  EXPECT_FALSE(UGUITools::Push("Prefabs/UI/Nothing"));
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  game.Frames(1);
  EXPECT_FALSE(older);
  EXPECT_EQ(UGUITools::GetTopStackPage(), newer);

  // The newer wait page is still open here, so the scene load itself has to empty the stack; the
  // order of 102 below shows that numbering restarts too.
  game.GetEngine().LoadScene("Logo");
  game.Frames(1);
  EXPECT_EQ(UGUITools::GetTopStackName(), "");
  EXPECT_FALSE(UGUITools::IsExist(UGUITools::S_WAITPAGE));
  EXPECT_EQ(OrderOf(UGUITools::Push(UGUITools::S_WAITPAGE)), 102);
}

TEST_F(PageStackTest, AToastsTimeClosesTheOldestToast) {
  Driver& game = Stage();
  ShowTips("long", 2);
  game.Wait(0.5);
  ShowTips("short", 1);
  game.Wait(0.9);
  // The short toast opens at 0.5 s and runs out at about 1.5 s, yet it is the long one, due at 2
  // s, that disappears first. One frame later the short one is gone as well.
  game.UntilGone(Label("long"), 0.2);
  EXPECT_EQ(game.Text(kToast), "short");
  game.Frames(1);
  EXPECT_EQ(game.Pages(), Strings{});
}

TEST_F(PageStackTest, TheWaitPageStopsTapsForEightSecondsAndAToastNone) {
  Driver& game = Stage();
  ShowClosingBox(enMessageBoxType_OK, "Title", "Content", {});
  UGUITools::Push(UGUITools::S_WAITPAGE);
  // The box beneath can't be tapped at 7.9 s but can after 8.1 s. The toast opened in between
  // lasts 5 s, so it is still up during the successful tap.
  game.Wait(7.9);
  EXPECT_THROW(game.Tap("UIMessageBoxPage.mSingleOkButton"), DriveError);
  game.Wait(0.2);
  ShowTips("hello", 5);
  game.Wait(0.3);
  game.Tap("UIMessageBoxPage.mSingleOkButton");
  EXPECT_EQ(game.Pages(), Strings{"Prefabs/UI/TipsPage"});
}

TEST_F(PageStackTest, EachMessageBoxHasItsButtons) {
  Driver& game = Stage();
  const std::pair<enMessageBoxType, std::string_view> cases[] = {
      {enMessageBoxType_OK_CACNEL, "Ok:0 Cancel:1 Close "},
      {enMessageBoxType_OK, "SingleOk:0 Close "},
      {enMessageBoxType_OK_NO_CLOSE, "SingleOk:0 "},
      {enMessageBoxType_READ_CLOSE, "Ok:0 Cancel:1 Close "}};
  for (const auto& [type, expected] : cases) {
    std::string seen;
    ShowMessageBox(type, "Title", "Content",
                   [&](enBoxType pressed) { seen += fmt::format(":{}", int(pressed)); });
    for (const std::string button : {"Ok", "SingleOk", "Cancel", "Close"}) {
      const std::string target = "UIMessageBoxPage.m" + button + "Button";
      if (!game.IsVisible(target)) continue;
      // The name goes in before the tap so that the callback's number lands right after it:
      // tapping Ok gives "Ok", then ":0", then a space. Close adds no number because it doesn't
      // invoke the callback.
      seen += button;
      game.TapWhenReady(target);
      seen += ' ';
      EXPECT_EQ(game.Sounds(), Strings{"close"});
    }
    EXPECT_EQ(seen, expected);
    // Ok and Cancel leave this kind of box open, so only the type without a Close button still
    // exists here and needs the pop below.
    EXPECT_EQ(UGUITools::IsExist(UGUITools::S_MESSAGEBOX()), type == enMessageBoxType_OK_NO_CLOSE);
    UGUITools::Pop(UGUITools::S_MESSAGEBOX());
  }
}

TEST_F(PageStackTest, ABoxClosesItselfAndNotTheOneBeneath) {
  Driver& game = Stage();
  for (const std::string button : {"Ok", "Cancel", "Close"}) {
    ShowClosingBox(enMessageBoxType_OK, "Beneath", "beneath", {});
    ShowClosingBox(enMessageBoxType_OK_CACNEL, "Above", "above", {});
    game.TapWhenReady("UIMessageBoxPage.m" + button + "Button");
    EXPECT_EQ(game.Pages(), Strings{"Prefabs/UI/MessageBoxPage"}) << button;
    EXPECT_EQ(game.Text("UIMessageBoxPage.mContentText"), "beneath") << button;
    // Removes the lower box so that the next button starts with an empty stack.
    UGUITools::Pop(UGUITools::S_MESSAGEBOX());
    game.Frames(1);
  }
  ShowClosingBox(enMessageBoxType_OK, "Beneath", "beneath", {});
  ShowClosingBox(enMessageBoxType_OK, "Above", "above", {});
  // Both boxes share one path, so a plain pop would take the lower one; this call takes the upper.
  UGUITools::PopIfTop(UGUITools::S_MESSAGEBOX());
  game.Frames(1);
  EXPECT_EQ(game.Text("UIMessageBoxPage.mContentText"), "beneath");
}

TEST_F(PageStackTest, TheSharedPagesFitInEveryLanguageAndLayout) {
  for (const char* appId : {"org.example.quill", "org.example.skin12"}) {
    Driver& game = StageEdition(appId);
    for (const char* language : {"EN", "TH", "IN"}) {
      game.GetPlatform().settings->SetString(GameConfig::LANGUAGE_TAG, language);
      const LocManager& texts = LocManager::GetInstance();
      const std::string sentence = texts.GetText(enLanguage::KEY_ERROR_BANK_WITHDRAW_WAIT);
      ShowMessageBox(enMessageBoxType_READ_CLOSE, texts.GetText(enLanguage::KEY_NOTICE_TITLE), sentence, {});
      UGUITools::Push(UGUITools::S_WAITPAGE);
      // The sentence is doubled to make the toast's text longer than the box's.
      ShowTips(sentence + " " + sentence);
      game.Wait(0.5);
      EXPECT_EQ(game.CutOffTexts(), Strings{}) << appId << language;
      EXPECT_EQ(game.Text("UIMessageBoxPage.mOkButton"), texts.GetText(enLanguage::KEY_UNREAD_MESSAGE_READ));
      const Vec2 label = game.Get<Text>(kToast)->ShapedRect().Size();
      const Vec2 panel = game.Find("UITipsPage.mContentImage")->Size();
      EXPECT_TRUE(label.x < panel.x && label.y < panel.y && panel.x < Screen::Size().x);
      // Clears all three pages before the next language, since texts are looked up by page name.
      for (const std::string& path : game.Pages()) UGUITools::Pop(path);
    }
  }
}

TEST_F(PageStackTest, AGameMessageCarriesItsRecordAsText) {
  Driver& game = Stage();
  NetworkManager::Connect("game.example", 1);
  game.UntilTrue([] { return NetworkManager::GetNetStatus() == enConnectStatus_Connected; });
  UGUITools::SendGameMessageReq(11, "5", 3, R"({"a":1})");
  // The record travels as a string with escaped quotes, not as a nested object, and the game id is
  // also a string while both command numbers stay numeric.
  EXPECT_EQ(game.UntilSent(11), R"({"cmd":11,"gameid":"5","subcmd":3,"body":{"privatedata":"{\"a\":1}"}})");
}

}  // namespace
}  // namespace quill
