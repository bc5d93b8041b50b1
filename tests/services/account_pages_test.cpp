/*
 * Plays through the account pages (records, mail, settings, profile, jackpot winners,
 * notifications) as a player would, by tapping and typing, and compares what shows with what goes
 * to the server. Most tests start with Open, which signs in, taps a button and leaves the page
 * ready. Under the scripted peer a test supplies the server's answers itself with Recv, so the
 * order of its calls is the order in which the client meets them. Under the practice peer the
 * answers come without Recv. Sent and UntilSent give the requests in between.
 */
#include "engine/widgets/recycled_list.h"
#include "services/mail/mail_page.h"
#include "services/records/recorded_cards.h"
#include "support/driver_test.h"
#include "support/sign_in.h"

namespace quill {
namespace {

class AccountPagesTest : public DriverTest {
 protected:
  // Returns the same driver that was started, so a test can go straight on with the open page.
  // Scripted is the default because most tests dictate the exact answer.
  Driver& Open(const Target& button, Peer peer = Peer::Script) {
    SignIn(Start({.peer = peer}));
    Game().TapWhenReady(button);
    Game().Wait(0.5);
    return Game();
  }
};

TEST_F(AccountPagesTest, RecordsSumWhatIsANumberPageThroughADayAndOutlastARefusal) {
  Driver& game = Open("UILobby.mTransactionButton");
  game.Recv(R"({"cmd":67,"body":{"result":true,"info":[)"
            R"({"transdate":"2024-01-31 00:00","dep":"1500.75","wd":"lots","wl":"-40"},)"
            R"({"transdate":"2024-01-30","dep":"250.5","wd":"1e300","wl":"0"}]}})");
  // Fractions are cut before adding: 1500.75 and 250.5 count as 1500 and 250, which makes 1,750,
  // where adding first would give 1,751. "lots" is no number and 1e300 is too large, so both count
  // as 0.
  EXPECT_EQ(game.Text("UIBankRecordPage.mBottleTotal"), "Total 1,750 0 -40");
  game.Recv(R"({"cmd":67,"body":{"result":false,"errmsg":"Closed today"}})");
  game.Until(Label("Closed today"));
  game.TapWhenReady("UIMessageBoxPage.mSingleOkButton");
  // A refusal shows its message but leaves the earlier rows. The cell keeps the server's own text
  // even though the sum took it as 0.
  EXPECT_TRUE(game.IsVisible(Label("lots")));

  game.TapWhenReady(game.FindAll("@winlose").front());
  // The request for page 1 comes from the tap on the win/lose cell, the one for page 2 from the
  // tap at the end of the first round. Its date is the row's "2024-01-31 00:00" without the time.
  for (const int page : {1, 2}) {
    EXPECT_EQ(game.UntilSent(70),
              fmt::format(R"({{"cmd":70,"body":{{"queryDate":"2024-01-31","hal":{}}}}})", page));
    game.Recv(
        fmt::format(R"({{"cmd":70,"body":{{"result":true,"hal":{},"totalrec":11,"queryDate":"2024-01-31",)"
                    R"("info":[{{"chair":"3","card":"[3:KD-2D]"}}]}}}})",
                    page));
    EXPECT_TRUE(Mentions(game.Texts(), "♦K,♦2"));
    // Eleven hands make two pages, so the first has no way back and the second, checked after the
    // loop, no way on.
    EXPECT_EQ(game.IsVisible("UIBankRecordPage.preBtn"), page == 2);
    if (page == 1) game.TapWhenReady("UIBankRecordPage.nextBtn");
  }
  EXPECT_FALSE(game.IsVisible("UIBankRecordPage.nextBtn"));
}

TEST_F(AccountPagesTest, TheRecordsTitleSetsThePlayersNameApart) {
  // U+202E reverses the direction of the text after it. The title wraps the name in U+2068 and
  // U+2069, an isolate that ends the effect where the name ends, so the rest of the title keeps
  // its order.
  SignIn(Start({.peer = Peer::Script}), "alice", {.nickname = "\u202eevil"});
  Game().TapWhenReady("UILobby.mTransactionButton");
  Game().Wait(0.5);
  const Ref<Node> title = Game().Find("UIBankRecordPage.mTransforTitleText");
  EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Transactions of \u2068\u202eevil\u2069");
}

TEST(RecordedCardsTest, ReadsEachGameAndLeavesABadTextEmpty) {
  const auto describe = [](const char* game, const char* card) {
    return DescribeCards({.refStr = game, .chair = "3", .card = card});
  };
  // Entry 0 holds the community cards and entry 3 the hand of chair 3; chair 2's cards are left
  // out. The suit letter moves to the front as a symbol, and rank 0 reads as ten, so 0C becomes
  // ♣10.
  EXPECT_EQ(describe("T1", "[0:AH-KD-0C],[2:2S-3S],[3:QS-JD]"),
            "Community Cards: [♥A,♦K,♣10]   Hold Cards: [♠Q,♦J] ");
  EXPECT_EQ(describe("QQ1", "[0:1-2;3-4;5-6;0-0]"), "0:[12,34,56,00]");
  EXPECT_TRUE(Mentions({describe("MM1", "1:[9C]-[0D]")}, "♦10"));
  for (const char* game : {"T1", "QQ1", "MM1"}) {
    // Unfinished brackets must give an empty text for each of the three games, not a partial one.
    // The streamed values tell which pair failed.
    for (const char* card : {"", "[", "x", "]", "[]"}) EXPECT_EQ(describe(game, card), "") << game << card;
  }
}

TEST_F(AccountPagesTest, MailIsSentReadAndDeleted) {
  Driver& game = Open("UILobby.mMailButton", Peer::Practice);
  game.Tap("UIMailPage.mSendButton");
  game.Wait(0.5);
  // The blanks around the title are trimmed before it is sent.
  game.Type("UISendMailPage.mTitleInputField", " Hello ");
  game.Type("UISendMailPage.mContentField", "A question");
  game.Tap("UISendMailPage.mSendButton");
  EXPECT_EQ(game.UntilSent(42), R"({"cmd":42,"body":{"title":"Hello","message":"A question"}})");
  game.Until("UIMailPageItem.mRedImage");
  game.TapWhenReady("UIMailPageItem.mItemButton");
  game.TapWhenReady("UIMailPage.mReadCloseButton");
  // The red mark stands for an unread mail and goes once the mail has been opened and closed.
  game.UntilGone("UIMailPageItem.mRedImage");
  game.TapWhenReady("UIMailPageItem.mDeleteButton");
  game.Until("UIMailPage.mEmptyNote");
  game.TapWhenReady("UIMailPage.mOutboxButton");
  game.Until(Label("Hello"));
  // Deleting the mail in the inbox leaves the sent one in the outbox, where no row carries the
  // unread mark.
  EXPECT_FALSE(game.IsVisible("UIMailPageItem.mRedImage"));
}

TEST_F(AccountPagesTest, AMailAnswerReplacesTheRows) {
  Driver& game = Open("UILobby.mMailButton");
  // Both answers use mail id 1 and differ in the title, so a list that added rows, or kept a row
  // because its id was known, would still show "Old".
  for (const std::string title : {"Old", "New"})
    game.Recv(R"({"cmd":39,"body":{"isInBox":true,"mailList":[{"mailid":"1","title":")" + title + R"("}]}})");
  EXPECT_TRUE(game.IsVisible(Label("New")));
  EXPECT_FALSE(game.IsVisible(Label("Old")));
}

TEST_F(AccountPagesTest, ALateAnswerForTheOtherBoxIsDropped) {
  Driver& game = Open("UILobby.mMailButton");
  game.Wait(8);
  game.TapWhenReady("UIMailPage.mOutboxButton");
  EXPECT_TRUE(Mentions(game.Sent(39), R"({"cmd":39,"body":{"isInBox":false}})"));
  // The inbox answer arrives when the outbox is already open. Its isInBox flag, not the order of
  // arrival, decides whether it belongs to the page, so it builds no rows.
  game.Recv(R"({"cmd":39,"body":{"isInBox":true,"mailList":[{"mailid":"1","title":"To me"}]}})");
  EXPECT_EQ(game.FindAll("UIMailPageItem.mItemButton").size(), 0);
  game.Recv(R"({"cmd":39,"body":{"isInBox":false,"mailList":[{"mailid":"2","title":"From me"}]}})");
  EXPECT_TRUE(game.IsVisible(Label("From me")));
  EXPECT_FALSE(game.IsVisible(Label("To me")));
}

TEST_F(AccountPagesTest, ALongMailboxBuildsTheRowsInViewAndActsOnTheMailShown) {
  Driver& game = Open("UILobby.mMailButton");
  constexpr int kMails = 5000;
  std::string mails;
  for (int id = 0; id < kMails; ++id) {
    // The comma goes before each item but the first. fmt prints a bool as true or false, which is
    // valid JSON, and just the last mail, 4999, is unread.
    mails += fmt::format(R"({}{{"mailid":"{}","title":"Mail {}","isReaded":{}}})", id ? "," : "", id, id,
                         id != kMails - 1);
  }
  game.Recv(R"({"cmd":39,"body":{"isInBox":true,"mailList":[)" + mails + "]}}");
  const Ref<RecycledList> list = game.Get<RecycledList>("UIMailPage.mMailList");
  const auto rows = [&] { return list->GetNode()->GetComponentsInChildren<UIMailPageItem>(true).size(); };
  const std::size_t built = rows();
  EXPECT_LT(built, 20);
  game.Drag(list->GetNode(), {0, 400});
  // Position 0 is the end of the list. The two frames after it let the rows take on their new
  // mails before they are counted.
  list->SetNormalizedPosition({0, 0});
  game.Frames(2);
  EXPECT_EQ(rows(), built);
  EXPECT_FALSE(game.IsVisible(Label("Mail 0")));
  // Rows are reused, so the mark has to be set or cleared whenever a row changes its mail; one
  // unread mail must show one mark.
  EXPECT_EQ(game.FindAll("UIMailPageItem.mRedImage").size(), 1);

  // Takes the requests sent so far, so that the next check sees just those of the tap.
  game.Sent();
  game.Tap(Label("Mail 4999"));
  EXPECT_EQ(game.Sent(40), Strings{R"({"cmd":40,"body":{"mailId":"4999","isRead":true}})"});
  game.Tap("UIMailPage.mReadCloseButton");
  game.Recv(R"({"cmd":40,"body":{"result":true,"mailId":"4999","isRead":true}})");
  EXPECT_FALSE(game.IsVisible("UIMailPageItem.mRedImage"));
  // An answer with isRead false removes the mail, here one that was never opened. Count is the
  // number of mails, now 4999, not the number of rows built.
  game.Recv(R"({"cmd":40,"body":{"result":true,"mailId":"4998","isRead":false}})");
  EXPECT_FALSE(game.IsVisible(Label("Mail 4998")));
  EXPECT_TRUE(game.IsVisible(Label("Mail 4997")));
  EXPECT_EQ(list->Count(), kMails - 1);
}

TEST_F(AccountPagesTest, LanguageAndSoundApplyAtOnceAndSurviveARestart) {
  Driver& game = Open("UILobby.mSettingButton");
  game.Tap("UISettingPage.mSoundButton");
  // Drops the sounds made so far, so the check at the end is about those after sound was switched
  // off.
  game.Sounds();
  game.Tap("UISettingPage.mSettingDropdown");
  game.TapWhenReady(Label("ไทย"));
  EXPECT_TRUE(Mentions(game.Sent(102), R"({"cmd":102,"language":2})"));
  const std::string caption = game.Text("UISettingPage.mLogoutButton");
  EXPECT_TRUE(Mentions({caption}, "ออก"));
  game.Restart();
  SignIn(game);
  game.TapWhenReady("UILobby.mSettingButton");
  game.Wait(0.5);
  EXPECT_EQ(game.Text("UISettingPage.mLogoutButton"), caption);
  EXPECT_FALSE(Mentions(game.Sounds(), "click"));
}

TEST_F(AccountPagesTest, TheProfileStopsListeningWhenAPasswordChangeClosesIt) {
  Driver& game = Open("UIPlayerInfo.mHeadButton");
  game.Type("UIProfilePage.mOldPasswordInputField", "secret1");
  game.Type("UIProfilePage.mNewPasswordInputField", "secret2");
  game.Type("UIProfilePage.mConfirmPasswordInputField", "secret2");
  game.Tap("UIProfilePage.mSubmitButton");
  EXPECT_EQ(game.UntilSent(36), R"({"cmd":36,"body":{"oldpasswd":"secret1","newpasswd":"secret2"}})");
  game.Recv(R"({"cmd":36,"body":{"result":true}})");
  // The page is gone before the answer to command 37 arrives. A handler still registered for it
  // would run on a closed page, while the player bar has to go on taking the new name.
  EXPECT_FALSE(game.HasPage("Prefabs/UI/ProfilePage"));
  game.Recv(R"({"cmd":37,"body":{"result":true,"nickName":"Alicia"}})");
  EXPECT_EQ(game.Text("UIPlayerInfo.mNameText"), "Alicia");
}

TEST_F(AccountPagesTest, WinnersAreListedNewestFirstWhateverTheRingsIndex) {
  Driver& game = Open("UILobby.mJackpotButton");
  // The list is a ring and the index is the next slot to be written, so the newest entry lies just
  // before it. With 1 the newest is a, then, going back round the end, c and b. 99 and -5 fall
  // outside the three slots and read like 0.
  for (const auto& [next, order] : {std::pair{1, "acb"}, {0, "cba"}, {99, "cba"}, {-5, "cba"}}) {
    game.Recv(R"({"cmd":53,"body":{"jackpotGroupList":[{"jackPotType":1,"nextSaveIndex":)" +
              std::to_string(next) + R"(,"itemList":[{"name":"a"},{"name":"b"},{"name":"c"}]}]}})");
    std::string names;
    for (const Ref<Node>& name : game.FindAll("@name")) names += game.Text(name);
    EXPECT_EQ(names, order) << next;
  }
}

TEST_F(AccountPagesTest, ANotificationClosedByHandTakesOnlyItself) {
  SignIn(Game());
  Game().GetPlatform().push.DeliverMessage({.notificationBody = "First"});
  // The first tip is closed by hand shortly before its time is up. Two seconds later its timer
  // would have run out, and if that were still counting it would take the second tip away.
  Game().Wait(4.7);
  Game().Tap("NotificationTopTipsPage.mCloseButton");
  Game().GetPlatform().push.DeliverMessage({.notificationBody = "Second"});
  Game().Wait(2);
  EXPECT_EQ(Game().Pages().size(), 1u);
  EXPECT_TRUE(Game().IsVisible(Label("Second")));
  Game().Wait(4);
  EXPECT_EQ(Game().Pages(), Strings{});
}

}  // namespace
}  // namespace quill
