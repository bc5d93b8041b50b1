#include "support/driver_test.h"
#include "support/sign_in.h"

namespace quill {
namespace {

constexpr int kAddChips = 96;
constexpr const char* kCredit = R"({"cmd":96,"addMoney":1000000,"balance":6000000})";

class StoreTest : public DriverTest {
 protected:
  void Open(Peer peer = Peer::Script) {
    Start({.peer = peer, .client = {.appId = "org.example.parlor", .device = true}});
    Enter();
  }
  void Enter(const char* name = "alice", const char* id = "1001") {
    SignIn(Game(), name, {.id = id, .flags = R"("isChips":true,"gameId":[4,5,6])"});
  }
  void Restart(const char* name = "alice", const char* id = "1001") {
    Game().Restart();
    Enter(name, id);
  }
  void CheckOut(int product = 0) {
    if (!Game().HasPage("Prefabs/Special/StorePage")) Game().TapWhenReady("UILobby.mCashierButton");
    Game().Wait(0.5);
    Game().Tap(Game().FindAll("UIStorePageItem.m_BuyButton").at(product));
    Game().TapWhenReady("UIMessageBoxPage.mOkButton");
  }
  /// Gives the request for the credit.
  std::string Buy(int product = 0) {
    CheckOut(product);
    Game().TapWhenReady("SandboxCheckoutPage.mPayButton");
    return Game().UntilSent(kAddChips);
  }
  Strings Claims() { return Game().Sent(kAddChips); }
};

TEST_F(StoreTest, ChipsArriveOnceAfterACrashAndNoLogHoldsTheReceipt) {
  Open(Peer::Practice);
  for (const auto& [lostOn, balance] :
       {std::pair{&Link::toServer, "19,000,000"}, {&Link::toClient, "33,000,000"}}) {
    Game().GetLink().*lostOn = [](std::string& frame) { return CommandOf(frame) == kAddChips ? 0 : 1; };
    EXPECT_TRUE(Mentions({Buy(3)}, R"("productId":"org.example.parlor.new.100000gold")"));
    Game().Wait(1);
    Game().GetLink().*lostOn = nullptr;
    Restart();
    Game().Wait(1);
    EXPECT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Game().Text("UIPlayerInfo.mChipsText"), balance);
    Restart();
    EXPECT_EQ(Claims(), Strings{});
    EXPECT_EQ(Game().Text("UIPlayerInfo.mChipsText"), balance);
  }
  EXPECT_GT(Game().GetLog().Count("Purchase OK"), 0);
  EXPECT_EQ(Game().GetLog().Count(R"("store)"), 0);
}

TEST_F(StoreTest, TheCreditOutlivesThePageAndTheBarFollowsHoweverTheBoxCloses) {
  Open();
  Buy();
  Game().TapWhenReady("UIStorePage.m_CloseButton");
  Game().Recv(kCredit);
  Game().TapWhenReady("UIMessageBoxPage.mCloseButton");
  EXPECT_EQ(Game().Text("UIPlayerInfo.mChipsText"), "6,000,000");
  Buy(5);  // the second page has its rows too
  Game().Recv(kCredit);
  Restart();
  EXPECT_EQ(Claims(), Strings{});
}

TEST_F(StoreTest, NothingIsConfirmedUntilAllAreAnsweredAndKeptOnesTakeTurns) {
  Open();
  const std::string first = Buy(0);
  const std::string second = Buy(1);
  Game().Recv(kCredit);

  Restart();
  Game().Wait(5);
  EXPECT_EQ(Claims(), Strings{first});
  // One that the server never answers does not hold up the other for ever.
  Restart();
  EXPECT_EQ(Claims(), Strings{second});
  Game().Recv(kCredit);
  EXPECT_EQ(Claims(), Strings{first});
  Game().Recv(kCredit);
  Restart();
  EXPECT_EQ(Claims(), Strings{});
}

TEST_F(StoreTest, OnlyTheBuyerClaimsAndAStrayAnswerConfirmsNothing) {
  Open();
  const std::string claim = Buy();
  Restart("bob", "1002");
  Game().Recv(kCredit);
  EXPECT_EQ(Claims(), Strings{});
  Restart();
  EXPECT_EQ(Claims(), Strings{claim});
}

TEST_F(StoreTest, AReconnectClaimsAgainOnceTheAccountIsBack) {
  Open();
  const std::string claim = Buy();
  Game().Drop();
  Game().UntilSent(52);
  EXPECT_EQ(Claims(), Strings{});
  Game().Recv(R"({"cmd":52,"body":{"result":true}})");
  Game().Recv(R"({"cmd":52,"body":{"result":true}})");
  EXPECT_EQ(Claims(), Strings{claim});
}

TEST_F(StoreTest, NothingIsClaimedAfterSigningOut) {
  Open();
  Buy(0);
  Buy(1);
  Restart();
  EXPECT_EQ(Claims().size(), 1u);
  Game().TapWhenReady("UILobby.mSettingButton");
  Game().TapWhenReady("UISettingPage.mLogoutButton");
  Game().TapWhenReady("UIMessageBoxPage.mOkButton");
  Game().Recv(kCredit);
  EXPECT_EQ(Claims(), Strings{});
}

TEST_F(StoreTest, APaymentThatIsDeclinedCancelledOrCutShortBuysNothing) {
  Open();
  for (const char* way : {"SandboxCheckoutPage.mDeclineButton", "SandboxCheckoutPage.mCloseButton"}) {
    CheckOut();
    Game().TapWhenReady(way);
    Game().Until(Label("Purchase failed"));
    Game().TapWhenReady("UIMessageBoxPage.mSingleOkButton");
  }
  CheckOut();
  Restart();
  EXPECT_EQ(Claims(), Strings{});
}

}  // namespace
}  // namespace quill
