// A server that sends more than a frame can take: the client keeps the order, answers the player and asks for
// nothing twice.

#include "core/page.h"
#include "core/pages/tips_page.h"
#include "engine/widgets/toggle.h"
#include "model/lobby_manager.h"
#include "net/network_manager.h"
#include "platform/clock.h"
#include "support/bounds.h"
#include "support/sign_in.h"
#include "texas/holdem_table.h"

namespace quill {
namespace {

using namespace ClientProto;

std::string Mail(int id) { return fmt::format(R"({{"cmd":40,"body":{{"mailId":"{}"}}}})", id); }

class FloodTest : public DriverTest {
 protected:
  /// The login page has settled, so a tap during a flood is taken at once.
  void SetUp() override {
    ReachLoginPage(Start({.peer = Peer::Script}));
    Game().Wait(Controls::kDoubleClickTime);
  }
  VirtualClock& Clock() { return dynamic_cast<VirtualClock&>(*Game().GetPlatform().clock); }
  int Toasts() { return static_cast<int>(std::ranges::count(Game().Pages(), UGUITools::S_TIPSPAGE())); }
  /// What each toast shows, from the oldest.
  std::vector<Strings> ToastTexts() {
    std::vector<Strings> texts;
    for (const Ref<Node>& page : UGUITools::GetPages()) {
      if (page->GetComponent<UITipsPage>()) texts.push_back(Game().Texts(page));
    }
    return texts;
  }
};

TEST_F(FloodTest, MessagesBeyondAFramesBudgetWaitInOrderWhileThePlayerIsAnswered) {
  Object owner;
  std::vector<int> heard;
  // Each message takes 3 ms of the real-time clock.
  NetworkManager::Listen<SC_CMD_READ_MAIL>(&owner, [&](const SC_CMD_READ_MAIL& reply) {
    heard.push_back(std::stoi(reply.body.mailId));
    Clock().Advance(0.003);
  });
  constexpr int kMessages = 300;
  for (int id = 0; id < kMessages; ++id) Game().GetLink().Inject(Mail(id));
  Game().Frames(1);
  EXPECT_EQ(heard.size(), 3u);

  const auto toggle = Game().Get<Toggle>("UILoginPage.mRemembermeToggle");
  const bool wasOn = toggle->IsOn();
  Game().Tap("UILoginPage.mRemembermeToggle");
  EXPECT_NE(toggle->IsOn(), wasOn);
  EXPECT_LT(heard.size(), 20u);

  Game().UntilTrue([&] { return heard.size() == kMessages; }, 5);
  std::vector<int> inOrder(kMessages);
  std::iota(inOrder.begin(), inOrder.end(), 0);
  EXPECT_EQ(heard, inOrder);
}

TEST_F(FloodTest, ABurstOfToastsShowsAsOneWithTheLatestAndHowMany) {
  // From the wire, over frames; the toast stays its time after the last of them.
  for (int i = 0; i < 10'000; ++i)
    Game().GetLink().Inject(R"({"cmd":37,"body":{"result":false,"nickName":"bob"}})");
  Game().Frames(1);
  EXPECT_EQ(Toasts(), 1);
  EXPECT_EQ(Game().Text("UITipsPage.mContentText"), "That nickname is taken.");
  EXPECT_EQ(Game().Text("UITipsPage.mCountText"), "×10000");
  Game().Wait(0.9);
  EXPECT_EQ(Toasts(), 1);
  Game().Wait(0.2);
  EXPECT_EQ(Toasts(), 0);

  // Different texts are one toast too, the latest; one that stands alone has its own, which only its repeat
  // joins, and the burst goes on around it.
  for (int i = 1; i <= 1000; ++i) {
    if (i == 500 || i == 700) UITipsPage::Show("Back", 1, UITipsPage::Burst::StandsAlone);
    ShowTips(fmt::format("Toast {}", i));
  }
  Game().Wait(0.3);
  EXPECT_EQ(Toasts(), 2);
  EXPECT_EQ(ToastTexts(), (std::vector<Strings>{{"Toast 1000", "×1000"}, {"Back", "×2"}}));
  // Each in view: the later stands under the earlier.
  const std::vector<Ref<Node>> pages = UGUITools::GetPages();
  const Rect first = DrawnBounds(*pages.at(pages.size() - 2));
  const Rect second = DrawnBounds(*pages.back());
  EXPECT_TRUE(first.Intersect(second).IsEmpty());
  EXPECT_LT(second.max.y, first.min.y);
  Game().Wait(1);

  // Toasts further apart are each their own, without a count.
  ShowTips("one");
  Game().Wait(0.5);
  ShowTips("one");
  Game().Wait(0.3);
  EXPECT_EQ(Toasts(), 2);
  EXPECT_FALSE(Game().IsVisible("UITipsPage.mCountText"));
}

TEST_F(FloodTest, TheBroadcastKeepsItsNewestLines) {
  for (int i = 0; i < 1000; ++i)
    Game().GetLink().Inject(fmt::format(R"({{"cmd":48,"body":{{"msg":"0line {}"}}}})", i));
  Game().Frames(1);
  const std::deque<std::string>& queue = LobbyManager::GetInstance().msgQueue;
  ASSERT_EQ(queue.size(), LobbyManager::kMarqueeLinesKept);
  EXPECT_EQ(queue.front(), "0line 900");
  EXPECT_EQ(queue.back(), "0line 999");
}

class RevertTest : public HoldEmTableTest {
 protected:
  void Bets(int count, int firstSeq) {
    for (int i = 0; i < count; ++i) {
      Game().GetLink().Inject(GameFrame(
          "4", 4,
          fmt::format(R"({{"iCharId":1,"betType":2,"betCount":100,"totalJetton":4900,"logicSeq":{}}})",
                      firstSeq + 3 * i)));
    }
    Game().Frames(1);
  }
};

TEST_F(RevertTest, AFloodOutOfStepAsksForTheTableOnceUntilTheAnswer) {
  Enter({});
  Game().Sent();
  Bets(1000, mSeq + 3);
  EXPECT_EQ(Game().Sent(51), Strings{R"({"cmd":51})"});
  // The heartbeat's number asks again in its stead.
  Game().Wait(5);
  EXPECT_EQ(Game().Sent(51), Strings{});
  EXPECT_TRUE(Mentions(Game().Sent(50), R"("logicSeq":-1)"));

  mSeq = 40;
  Enter({.isReconnect = true});
  Game().Wait(3);
  EXPECT_TRUE(Mentions(Game().Sent(50), R"("logicSeq":40)"));
  Bets(2, mSeq + 3);
  EXPECT_EQ(Game().Sent(51), Strings{R"({"cmd":51})"});
}

TEST_F(RevertTest, OfRoomEntersInARowTheTableIsRebuiltFromTheLastAlone) {
  Enter({});
  Game().GetLog().Clear();
  const auto enters = [&](int first, int count, bool isReconnect = false) {
    for (int n = first; n < first + count; ++n) {
      Game().GetLink().Inject(RoomEnter({.myName = fmt::format("G{}", n), .isReconnect = isReconnect}));
    }
  };
  // A failed one and one that restores the table each say something of their own, so they are not replaced.
  enters(0, 300);
  Game().GetLink().Inject(R"({"cmd":31,"body":{"result":false,"errmsg":"The room is closed."}})");
  enters(300, 300);
  mSeq += 10;
  enters(600, 1, true);
  Game().Frames(3);
  EXPECT_EQ(Game().GetLog().Count("reEnter:"), 3);
  EXPECT_EQ(Game().GetLog().Count("jsonNode"), 4);
  EXPECT_EQ(Game().GetLog().Count("Skipped a room-enter"), 598);
  const Strings texts = Game().Texts();
  EXPECT_TRUE(Mentions(texts, "G600"));
  EXPECT_FALSE(Mentions(texts, "G599"));
  EXPECT_TRUE(Mentions(texts, "The room is closed."));
  EXPECT_TRUE(Mentions(texts, "You are back at the table."));
}

TEST_F(RevertTest, AChairHoldsTheLastPlayerSeatedThereHoweverManyCame) {
  Enter({});
  for (int n = 0; n < 1000; ++n) {
    Game().GetLink().Inject(
        fmt::format(R"({{"cmd":29,"body":{{"result":true,"chair":{},"member":{},"logicSeq":{}}}}})",
                    5 + n % 2, Member(5 + n % 2, fmt::format("G{}", n), fmt::format("g{}", n)), mSeq += 1));
  }
  Game().Frames(3);
  const auto room = LobbyManager::GetInstance().roomEnterBody;
  ASSERT_TRUE(room);
  EXPECT_EQ(room->memberlist.size(), 5u);
  const Strings texts = Game().Texts();
  EXPECT_TRUE(Mentions(texts, "G999") && Mentions(texts, "G998"));
  EXPECT_FALSE(Mentions(texts, "G997"));
}

}  // namespace
}  // namespace quill
