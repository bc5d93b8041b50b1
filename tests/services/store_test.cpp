/*
 * Buys chips through the sandbox checkout and follows the claim that asks the server for the
 * credit. A paid purchase is recorded in the data folder and claimed until the server answers, so
 * the tests lose answers, restart, change accounts or spoil the files, and then look at which
 * claims go out. CheckOut leads to the payment, Buy pays and returns the claim, and Claims takes
 * those sent since the last look. Restart starts the client again on the same data and signs in,
 * which is when owed claims are sent.
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "net/network_manager.h"
#include "platform/log.h"
#include "support/driver_test.h"
#include "support/sign_in.h"

namespace quill {
namespace {

using namespace std::string_literals;

constexpr int kAddChips = 96;
// The answer does not say which purchase it credits. The client can tell just from what it has
// asked for, and several tests turn on that.
constexpr const char* kCredit = R"({"cmd":96,"addMoney":1000000,"balance":6000000})";

class StoreTest : public DriverTest {
 protected:
  void Open(Peer peer = Peer::Script) {
    Start({.peer = peer, .client = {.appId = "org.example.parlor", .device = true}});
    Enter();
  }
  void Enter(const char* name = "alice", const char* id = "1001") { Enter(Game(), name, id); }
  static void Enter(Driver& game, const char* name = "alice", const char* id = "1001") {
    // The flags are a piece of JSON without braces.
    SignIn(game, name, {.id = id, .flags = R"("isChips":true,"gameId":[4,5,6])"});
  }
  void Restart(const char* name = "alice", const char* id = "1001") {
    Game().Restart();
    Enter(name, id);
  }
  void CheckOut(int product = 0) { CheckOut(Game(), product); }
  static void CheckOut(Driver& game, int product) {
    // The page stays open between purchases, and then there is no lobby button to wait for.
    if (!game.HasPage("Prefabs/Special/StorePage")) game.TapWhenReady("UILobby.mCashierButton");
    game.Wait(0.5);
    // Throws if the page has fewer rows than asked for, which ends the test there.
    game.Tap(game.FindAll("UIStorePageItem.m_BuyButton").at(product));
    game.TapWhenReady("UIMessageBoxPage.mOkButton");
  }
  /// Gives the request for the credit.
  std::string Buy(int product = 0) {
    CheckOut(product);
    Game().TapWhenReady("SandboxCheckoutPage.mPayButton");
    return Game().UntilSent(kAddChips);
  }
  // Reading takes them, so a second call lists just what was sent in between.
  Strings Claims() { return Game().Sent(kAddChips); }
};

TEST_F(StoreTest, ChipsArriveOnceAfterACrashAndNoLogHoldsTheReceipt) {
  Open(Peer::Practice);
  // First the claim is lost on its way to the server, then the server's answer on its way back.
  // Each purchase adds 14,000,000 once: from 5 to 19 million, then to 33. In the second round the
  // chips were already credited, so the repeated claim must not add them again.
  for (const auto& [lostOn, balance] :
       {std::pair{&Link::toServer, "19,000,000"}, {&Link::toClient, "33,000,000"}}) {
    // Returning 0 loses the frame and 1 lets it through, so just the frames of the claim are lost.
    Game().GetLink().*lostOn = [](std::string& frame) { return CommandOf(frame) == kAddChips ? 0 : 1; };
    EXPECT_TRUE(Mentions({Buy(3)}, R"("productId":"org.example.parlor.new.100000gold")"));
    Game().Wait(1);
    // Lets frames through again before the restart, or the repeated claim would be lost too.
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
  // The purchase is logged, but without the receipt, whose text holds the word "store".
  EXPECT_EQ(Game().GetLog().Count(R"("store)"), 0);
}

TEST_F(StoreTest, TheCreditOutlivesThePageAndTheBarFollowsHoweverTheBoxCloses) {
  Open();
  Buy();
  Game().TapWhenReady("UIStorePage.m_CloseButton");
  // The page that sold the chips is closed by now, so the answer has to be handled outside it.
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
  // Two claims are open and one answer came, which could belong to either. Confirming one might
  // drop the wrong purchase, so both are kept.
  Game().Recv(kCredit);

  Restart();
  Game().Wait(5);
  // Kept purchases go out one at a time, so that an answer can mean just one of them.
  EXPECT_EQ(Claims(), Strings{first});
  // One that the server never answers does not hold up the other for ever.
  Restart();
  EXPECT_EQ(Claims(), Strings{second});
  Game().Recv(kCredit);
  // The answer confirmed the second, and the first follows at once without a restart.
  EXPECT_EQ(Claims(), Strings{first});
  Game().Recv(kCredit);
  Restart();
  EXPECT_EQ(Claims(), Strings{});
}

TEST_F(StoreTest, OnlyTheBuyerClaimsAndAStrayAnswerConfirmsNothing) {
  Open();
  const std::string claim = Buy();
  Restart("bob", "1002");
  // Bob has asked for nothing, so this answer must not settle Alice's purchase, which is still on
  // record in the same folder.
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
  // A repeated answer to the reconnect must not send the claim a second time.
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
  // Normally this answer would bring out the claim for the second purchase. With nobody signed in
  // there is no account to claim for.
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
  // Restarts with the checkout still open and nothing paid.
  Restart();
  EXPECT_EQ(Claims(), Strings{});
}

TEST_F(StoreTest, TwoClientsOfOneAccountBuyingAtOnceBothKeepTheirPurchase) {
  Open();
  Driver& other =
      Start({.peer = Peer::Script,
             .client = {.appId = "org.example.parlor", .device = true, .dataDir = Game().DataDir()}});
  Enter(other);
  CheckOut(Game(), 0);
  CheckOut(other, 1);
  // Both checkouts are open before either is paid, so a client that wrote back the records as it
  // first read them would erase the other's purchase.
  Game().TapWhenReady("SandboxCheckoutPage.mPayButton");
  other.TapWhenReady("SandboxCheckoutPage.mPayButton");
  Strings claims{Game().UntilSent(kAddChips), other.UntilSent(kAddChips)};

  // Neither was answered, so the next start owes both, one at a time.
  Restart();
  Strings owed = Claims();
  Game().Recv(kCredit);
  for (const std::string& claim : Claims()) owed.push_back(claim);
  // Which of the two is claimed first is not fixed, so both lists are sorted before they are
  // compared.
  std::ranges::sort(claims);
  std::ranges::sort(owed);
  EXPECT_EQ(owed, claims);
}

TEST_F(StoreTest, APurchaseThatCannotBeRecordedIsToldAndHandedOverAgain) {
  namespace fs = std::filesystem;
  Open();
  const fs::path data = Game().DataDir();
  // A folder stands where a file should be, so that it can be neither read nor written.
  const auto block = [&](const char* name) {
    // Copies the name and the path, because the returned function runs after block has returned.
    return [=] {
      fs::remove(data / name);
      fs::create_directory(data / name);
    };
  };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the records", block("purchases")},
      {"their lock", block("purchases.lock")},
      {"damaged records", [&] { std::ofstream(data / "purchases") << "quill-settings-1 \"unconfirmed\""; }},
      // Then only the service's memory holds the purchase until it can write again.
      {"the records and the service's too",
       [&] {
         block("purchases")();
         block("sandbox-purchases")();
       }},
  };
  for (const auto& [way, spoil] : ways) {
    spoil();
    CheckOut();
    Game().TapWhenReady("SandboxCheckoutPage.mPayButton");
    Game().Until(Label("Purchase not saved"));
    EXPECT_TRUE(Mentions(Game().Texts(), "could not be saved on this computer")) << way;
    // What could not be recorded is not claimed: after a crash the client would not know about it.
    EXPECT_EQ(Claims(), Strings{}) << way;
    Game().TapWhenReady("UIMessageBoxPage.mSingleOkButton");

    // Clears the folders away so that files can be written again. The damaged records are an
    // ordinary file and are removed separately.
    for (const char* name : {"purchases", "purchases.lock", "sandbox-purchases"}) {
      if (fs::is_directory(data / name)) fs::remove(data / name);
    }
    if (std::string_view(way) == "damaged records") fs::remove(data / "purchases");
    Restart();
    // The records know nothing of this purchase, so the claim shows that the payment service has
    // handed it over again.
    EXPECT_TRUE(Mentions({Game().UntilSent(kAddChips)}, R"("productId":"org.example.parlor.new.10000gold")"))
        << way;
    Game().Recv(kCredit);
    Restart();
    EXPECT_EQ(Claims(), Strings{}) << way;
  }
}

TEST_F(StoreTest, ARunLeavesThePlayersDataToThemAlone) {
  namespace fs = std::filesystem;
  Open();
  // Sends the log into the data folder, so that it is among the files read below.
  OpenLog(Game().DataDir(), false);
  const std::string claim = Buy();
  // The receipt is JSON inside a JSON string, so its quotes are escaped. Forty characters are
  // enough to recognise it.
  const std::string receipt = claim.substr(claim.find(R"(\"store)"), 40);
  // 17 is the length of the searched text, so this is where the value begins; it runs to the next
  // quote.
  const std::size_t idAt = claim.find(R"("transactionID":")") + 17;
  const std::string transaction = claim.substr(idAt, claim.find('"', idAt) - idAt);
  // An empty text would be found anywhere, and a very short one by chance.
  ASSERT_GT(transaction.size(), 8u);
  Game().Recv(kCredit);
  NetworkManager::SendRecord(ClientProto::CS_CMD_REGISTER{
      .body = {.account = "alice", .password = "secret1", .email = "alice@example.org", .phone = "0812555"}});
  Game().Recv(
      R"({"cmd":60,"body":{"yourBank":{"bankName":"BCA","accNumber":"1234567890","accName":"Alice )"
      R"(Ample"},"transToBan":{"bankName":"BNI","accNumber":"555","accName":"Quill"},"depositAmount":0}})");
  // Moves the log elsewhere before its file is read.
  OpenLog("/dev/null", false);

  std::string everything;
  for (const auto& file : fs::directory_iterator(Game().DataDir())) {
    // lstat looks at the entry itself and does not follow a link.
    struct stat status {};
    ASSERT_EQ(lstat(file.path().c_str(), &status), 0);
    // The mask drops the file type and keeps the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(status.st_mode & 07777, 0600u) << file.path();
    std::ostringstream text;
    text << std::ifstream(file.path()).rdbuf();
    everything += text.str();
  }
  // Proves that the log was written and read; without it, finding none of the texts below would
  // mean nothing.
  EXPECT_NE(everything.find("Send : "), std::string::npos);
  for (const std::string& secret :
       {receipt, transaction, "alice@example.org"s, "0812555"s, "1234567890"s, "Alice Ample"s}) {
    EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace quill
