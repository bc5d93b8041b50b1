/*
 * Plays through the practice server's rules with the frames of a client: showdowns, lost seats and
 * connections, heartbeats, quick seats, bad requests, sign-in, mail, store and cashier. Most tests
 * follow one pattern: Join, Enter and Sit, then Pass until something is due, then compare the
 * frames or the inspector's view. ShowdownTest adds PotsOf, which plays one rigged hand to its end
 * and writes the pots as short texts. LedgerTest needs no server and asks the ledger directly.
 */
#include "house_fixture.h"
#include "server/scheduler.h"
#include "server/services/ledger.h"

namespace quill {
namespace {

using namespace TexaspokerProto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What a new account starts with; the store and cashier tests count from it.
constexpr std::int64_t kFirstBalance = 5'000'000;

// Both values are what the client believes, and the tests make them disagree with the server on
// purpose.
std::string Heartbeat(int isInRoom, int logicSeq) {
  return fmt::format(R"({{"cmd":50,"isInRoom":{},"logicSeq":{}}})", isInRoom, logicSeq);
}

class ShowdownTest : public HouseTest {
 protected:
  /// Alice, on chair 0, goes all in and is called. Each pot is "notice: chair+won-fee ...", main pot last.
  std::vector<std::string> PotsOf(std::string game, int room, RiggedDeal deal) {
    Guest& alice = Join("alice");
    alice.Enter(std::move(game), room);
    alice.Sit(0, 2000);
    // The bots have to call, or the hand could end without the side pots.
    deal.bots = RiggedDeal::Bots::Call;
    mInspector.Rig("alice", std::move(deal));
    // Goes on second by second so that Alice acts as soon as it is her turn. The limit of 200 ends
    // the loop if the hand never gets to its result.
    for (int second = 0; second < 200 && Table(alice).phase != TableView::Phase::Result; ++second) {
      Pass(1s);
      if (Table(alice).IsOwnTurn()) alice.Bet(enTPBetState_ALLIN);
    }
    std::vector<std::string> pots;
    // Nothing was taken since the login, so the result is still among the frames; the other
    // messages are skipped.
    for (const Heard& frame : alice.Take()) {
      if (frame.sub != SUBS_COMP_CARDS_RES) continue;
      for (const PotCmpRes& pot : frame.As<SC_SUBS_COMP_CARDS_RES>().GameResult) {
        std::string& text = pots.emplace_back(fmt::format("{}:", pot.winNoticeType));
        for (const CmpPlayer& winner : pot.CmpPlayerList)
          text += fmt::format(" {}+{}-{}", winner.CharId, winner.winJetton, winner.feeJetton);
      }
    }
    return pots;
  }
};

TEST_F(ShowdownTest, HoldemPaysEachSidePotToItsBestHandAndSplitsATie) {
  // Aces for the shortest stack, kings for two, and nothing for the longest.
  const RiggedDeal deal{.hands = {{0, {3, 22}}, {1, {1, 17}}, {2, {13, 29}}, {4, {45, 61}}},
                        .board = {2, 23, 41, 59, 20},
                        .stacks = {{0, 5000}, {1, 1001}, {2, 3000}, {4, 4000}},
                        .button = 4};
  // The main pot is 4 * 1001 = 4004 for the aces on chair 1. The next is 3 * 1999 = 5997, split by
  // the two pairs of kings into 2999 and 2998, with the odd chip to chair 2. The last is 2 * 1000
  // = 2000 between chairs 0 and 4. Chair 0's fifth thousand was not matched and is in no pot. The
  // fee is two in a hundred, rounded down: 59 of 2999.
  EXPECT_THAT(PotsOf("4", 4, deal), ElementsAre("4: 4+2000-40", "5: 2+2999-59 4+2998-59", "6: 1+4004-80"));
}

TEST_F(ShowdownTest, DominoRanksSpecialHandsThenPairsThenTheBestPiece) {
  // Chair 1 has four doubles, and the others nine and nine: chair 2 with a double, chair 0 with the six-five.
  const RiggedDeal deal{
      .hands = {{0, {46, 36, 56, 26}}, {1, {0, 11, 22, 33}}, {2, {44, 1, 45, 55}}, {4, {2, 34, 3, 15}}},
      .stacks = {{0, 3000}, {1, 1000}, {2, 2000}, {4, 3000}}};
  // A piece is written as its two halves, so 46 has ten points and 36 nine: 19 together, which
  // counts as nine. The pots are 4 * 1000, 3 * 1000 and 2 * 1000. Chair 4 also has nine and nine,
  // but its best piece is 34 against the 56 of chair 0.
  EXPECT_THAT(PotsOf("5", 2, deal), ElementsAre("4: 0+2000-40", "4: 2+3000-60", "6: 1+4000-80"));
}

TEST_F(HouseTest, TwoMissedTurnsCostTheSeatAndALongAbsenceThePlace) {
  Guest& alice = Join("alice");
  alice.Enter("4", 2);
  alice.Sit(0, 2000);
  // Alice never acts here, so her turns run out while time passes.
  Pass(200s);
  const std::vector<Heard> frames = alice.Take();
  const auto standUp = std::ranges::find(frames, 30, &Heard::cmd);
  ASSERT_NE(standUp, frames.end());
  EXPECT_THAT(standUp->text, HasSubstr(R"("reason":"131")"));

  alice.HangUp();
  // The two absences enclose the limit: after 119 seconds the room still follows the sign-in as
  // frame 31, after 121 only the answer 52 comes.
  Pass(119s);
  alice.Resume();
  EXPECT_THAT(Commands(alice.Take()), ElementsAre(52, 31));
  alice.HangUp();
  Pass(121s);
  alice.Resume();
  EXPECT_THAT(Commands(alice.Take()), ElementsAre(52));
}

TEST_F(HouseTest, ATurnIsOfferedUnderANewNumberAfterAReconnect) {
  Guest& alice = Join("alice");
  alice.Enter("4", 2);
  alice.Sit(0, 2000);
  for (int second = 0; second < 60 && !Table(alice).IsOwnTurn(); ++second) Pass(1s);
  const int number = Table(alice).logicSeq;
  alice.Resume();
  // Only these two, since Take reads the new connection and frames for the old one do not move
  // over.
  EXPECT_THAT(Commands(alice.Take()), ElementsAre(52, 31));
  EXPECT_TRUE(Table(alice).IsOwnTurn());
  // Comparing for equality would not do: an answer to the first offer must not fit the second.
  EXPECT_EQ(Table(alice).logicSeq, number + 2);
}

TEST_F(HouseTest, AHeartbeatBringsBackAClientThatHasLostItsPlace) {
  Guest& alice = Join("alice");
  EXPECT_THAT(Commands(alice.Ask(Heartbeat(0, -1))), ElementsAre(50));
  // The client claims a room where the server has none for it, and is told so with frame 32.
  EXPECT_THAT(Commands(alice.Ask(Heartbeat(1, 8))), ElementsAre(50, 32));

  alice.Enter("6", 501);
  EXPECT_THAT(Commands(alice.Ask(Heartbeat(1, -1))), ElementsAre(50)) << "the scene is loading";
  Pass(2s);
  alice.Play(1, R"({"callCoinCount":1})");
  const int number = Table(alice).logicSeq;
  // A number that is behind is forgiven directly after a play. Two seconds later the same lag
  // counts as lost, as the loop below shows.
  EXPECT_THAT(Commands(alice.Ask(Heartbeat(1, number - 2))), ElementsAre(50)) << "it is on its way";
  Pass(2s);
  EXPECT_THAT(Commands(alice.Ask(Heartbeat(1, number))), ElementsAre(50));
  EXPECT_THAT(Commands(alice.Ask(Heartbeat(0, -1000))), ElementsAre(50));
  // Too old, ahead of the server and no number at all: each of these brings the table again.
  for (const int lost : {number - 2, number + 1, -1}) {
    EXPECT_THAT(alice.Ask(Heartbeat(1, lost)).back().text, HasSubstr(R"("isReconnect":true)"));
  }
  EXPECT_THAT(Commands(alice.Ask(Heartbeat(0, -1))), ElementsAre(50, 31));

  // The same account on a second connection: its place is still held, and the heartbeat is enough
  // to get it.
  Guest& again = Join("alice");
  EXPECT_THAT(Commands(again.Ask(Heartbeat(0, -1))), ElementsAre(50, 31)) << "it never asked for its room";
  Pass(200s);
  // In this game 200 idle seconds do not cost the seat, unlike in the two-missed-turns test.
  EXPECT_EQ(Table(again).ownChair, 0);
}

TEST_F(HouseTest, AQuickSeatChangesTheTableOrNothing) {
  const auto wish = [](int type) {
    return fmt::format(R"({{"cmd":45,"body":{{"gameid":"4","roomType":{},"playerCount":-1,"isFast":-1}}}})",
                       type);
  };
  Guest& alice = Join("alice");
  mInspector.SetWallet("alice", 2000);
  EXPECT_THAT(Commands(alice.Ask(wish(2))), ElementsAre(45, 31));
  // With 2000 chips this wish is refused, and the check after it shows that the old table was
  // kept.
  EXPECT_THAT(alice.Ask(wish(6)).back().text, HasSubstr(R"("reason":"195")"));
  EXPECT_EQ(Table(alice).roomId, "1");
  alice.Send(wish(2));
  // The same wish as the first now leads to another room, so asking again really changes the
  // table.
  EXPECT_EQ(Table(alice).roomId, "2");
  EXPECT_EQ(Table(alice).ownChair, 0);
}

TEST_F(HouseTest, BadRequestsChangeNothing) {
  Guest& alice = Join("alice");
  alice.Enter("4", 1);
  for (const auto& [chair, chips] :
       {std::pair{9, 2000}, {-2, 2000}, {1, 2000}, {0, 1999}, {0, 20'001}, {0, -5}}) {
    alice.Sit(chair, chips);
    // Checked after each attempt, so one that succeeds is not hidden by the next. Since 2000 chips
    // on chair 0 are taken just below, 1999 fails by a single chip.
    EXPECT_EQ(Table(alice).ownChair, -1) << chair << " " << chips;
  }
  alice.Sit(0, 2000);
  for (int second = 0; second < 60 && !Table(alice).IsOwnTurn(); ++second) Pass(1s);
  // Read once she is seated and on turn, so only the requests below lie between the two readings.
  const std::int64_t balance = Balance(alice);

  for (const char* frame :
       {"", "[]", "{", R"({"cmd":-1})", R"({"cmd":29,"body":7})", R"({"cmd":11,"gameid":"5","subcmd":4})",
        R"({"cmd":11,"gameid":"4","subcmd":4,"body":{"privatedata":"{"}})",
        R"({"cmd":31,"body":{"gameid":"4","roomid":"-2147483648"}})",
        R"({"cmd":31,"body":{"gameid":"7","roomid":"1"}})",
        R"({"cmd":28,"body":{"gameid":"5","roomtype":2147483647}})", R"({"cmd":84,"roomid":99})",
        R"({"cmd":70,"body":{"hal":2147483647}})", R"({"cmd":64,"body":{"withdrawAmount":-1}})",
        R"({"cmd":52,"body":{"playerId":"1001","token":""}})"}) {
    alice.Send(frame);
  }
  // INT64_MAX would overflow if it were added to a bet before being checked.
  for (const std::int64_t chips : {std::int64_t{-100}, std::int64_t{1}, INT64_MAX}) {
    alice.Bet(enTPBetState_RAISE, chips);
  }
  alice.Bet(99);
  alice.Sit(3, 2000);
  // No time has passed since her turn began, so losing it could only come from one of the
  // requests.
  EXPECT_TRUE(Table(alice).IsOwnTurn());
  EXPECT_EQ(Table(alice).ownChair, 0);
  EXPECT_EQ(Balance(alice), balance);

  alice.HangUp();
  for (const char* frame : {R"({"cmd":81})", R"({"cmd":51})", R"({"cmd":32})"}) {
    EXPECT_THAT(alice.Ask(frame), IsEmpty()) << "nobody is signed in";
  }
}

TEST_F(HouseTest, ASessionHasOneConnectionAndKeepsItsLanguage) {
  Guest& first = Join("alice");
  Guest& second = Join("alice");
  // The second sign-in takes over the session, and the first connection hears exactly one frame
  // about it.
  EXPECT_THAT(Commands(first.Take()), ElementsAre(55));
  first.Resume();
  // The second sign-in has made the first guest's token worthless.
  EXPECT_THAT(first.Take().at(0).text, HasSubstr(R"("result":false)"));
  // Guests sign in with "pw", so "x" is a wrong password for an account that exists.
  EXPECT_THAT(first.Ask(R"({"cmd":1,"body":{"account":"alice","password":"x"}})").at(0).text,
              HasSubstr(R"("errmsg":"366")"));

  second.Send(ToJson(ClientProto::CS_LANGUAGE_CHOOSE{.language = ClientProto::enLanguage_IN}));
  second.Resume();
  EXPECT_THAT(second.Ask(R"({"cmd":66})").at(0).text, HasSubstr("Selamat datang"));
}

TEST_F(HouseTest, ALanguageChosenBeforeSigningInIsKept) {
  Guest& alice = Join("alice");
  alice.HangUp();
  // On the new connection, before it comes back into the session.
  alice.Send(ToJson(ClientProto::CS_LANGUAGE_CHOOSE{.language = ClientProto::enLanguage_TH}));
  // Sent by hand because Resume would hang up first and lose the connection on which the language
  // was chosen.
  alice.Send(fmt::format(R"({{"cmd":52,"body":{{"playerId":"{}","token":"{}"}}}})", alice.self.id,
                         alice.self.token));
  EXPECT_THAT(alice.Ask(R"({"cmd":66})").at(0).text, HasSubstr("ยินดีต้อนรับ"));
}

TEST_F(HouseTest, ProfileChangesAreRefusedInWordsThatTheClientCanPrint) {
  Guest& alice = Join("alice");
  Join("bob");
  EXPECT_THAT(alice.Ask(R"({"cmd":37,"body":{"nickName":"bob"}})").at(0).text,
              HasSubstr(R"("result":false)"));
  EXPECT_THAT(alice.Ask(R"({"cmd":36,"body":{"oldpasswd":"no","newpasswd":"new1"}})").at(0).text,
              HasSubstr("Your current password is wrong."));
}

TEST_F(HouseTest, ANicknameHasAtMostTwelveCharacters) {
  Guest& alice = Join("alice");
  EXPECT_THAT(alice.Ask(R"({"cmd":37,"body":{"nickName":"abcdefghijklm"}})").at(0).text,
              HasSubstr(R"("result":false)"));
  // Twelve Thai characters take 36 bytes in UTF-8, so the limit has to count characters and not
  // bytes.
  EXPECT_THAT(alice.Ask(R"({"cmd":37,"body":{"nickName":"ดวงดาวสดใสดี"}})").at(0).text,
              HasSubstr(R"("result":true)"));
  // A longer sign-in name is no nickname: the player is asked for one.
  EXPECT_EQ(Join("averyveryverylongname").self.name, "");
}

TEST(LedgerTest, NamesTheGameInThePlayersLanguage) {
  server::Ledger ledger;
  ledger.AddHand({.unixTime = 1'700'000'000, .game = server::Game::Domino});
  const std::string day = server::DateText(1'700'000'000);
  // One entry is read in two languages: the hand keeps the game, and its name is chosen only when
  // the day is asked for.
  EXPECT_EQ(ledger.HandsOn(day, ClientProto::enLanguage_TH).at(0).category, "คิวคิว");
  EXPECT_EQ(ledger.HandsOn(day, ClientProto::enLanguage_EN).at(0).category, "QiuQiu");
}

TEST_F(HouseTest, SentMailIsAnsweredReadAndDeleted) {
  Guest& alice = Join("alice");
  const auto unread = [&] {
    return alice.Ask(R"({"cmd":92})").at(0).As<ClientProto::SC_SUBS_QUERY_MAIL_ISREAD>().unreadMailCount;
  };
  const auto newest = [&](bool isInbox) {
    const auto answer = alice.Ask(fmt::format(R"({{"cmd":39,"body":{{"isInBox":{}}}}})", isInbox));
    return answer.at(0).As<ClientProto::SC_CMD_QUERY_MAILBOX>().body.mailList.at(0);
  };
  alice.Send(R"({"cmd":42,"body":{"title":"Hello","message":"Anybody there?"}})");
  EXPECT_EQ(newest(false).title, "Hello");
  // The message she sent lies in the other box; what is unread is the answer to it.
  EXPECT_EQ(unread(), 1);

  // The id is looked up once, when the lambda is made, so later calls mean the same mail even
  // after it is deleted.
  const auto change = [&, id = newest(true).mailid](bool isRead) {
    const auto answer =
        alice.Ask(fmt::format(R"({{"cmd":40,"body":{{"mailId":"{}","isRead":{}}}}})", id, isRead));
    return answer.at(0).As<ClientProto::SC_CMD_READ_MAIL>().body.result;
  };
  EXPECT_TRUE(change(true));
  EXPECT_EQ(unread(), 0);
  EXPECT_TRUE(change(false));
  // With isRead false the mail is deleted, so a second try finds nothing and fails.
  EXPECT_FALSE(change(false));
}

TEST_F(HouseTest, AStoreTransactionIsCreditedOnce) {
  // The product in the request and the one in the receipt are set apart, so that they can
  // disagree. The receipt is itself a JSON text and is embedded as a string.
  const auto purchase = [](std::string_view asked, std::string_view paid) {
    const std::string receipt = fmt::format(R"({{"productId":"q.new.{}gold","transactionID":"T1"}})", paid);
    return fmt::format(R"({{"cmd":96,"productId":"q.new.{}gold","receipt":{},"transactionID":"T1"}})", asked,
                       Embedded(receipt));
  };
  Guest& alice = Join("alice");
  Guest& bob = Join("bob");
  EXPECT_THAT(alice.Ask(purchase("500000", "10000")), IsEmpty());
  // A client may repeat a purchase when the answer was lost. It gets the same answer again, and
  // the balance rises only once.
  for (int times = 0; times < 2; ++times) {
    const auto credit = alice.Ask(purchase("10000", "10000")).at(0).As<ClientProto::SC_SUBS_ADD_CHIPS>();
    EXPECT_EQ(credit.addMoney, 1'000'000);
    EXPECT_EQ(credit.balance, kFirstBalance + 1'000'000);
  }
  // The transaction was used by Alice, so it brings Bob nothing although the receipt matches his
  // request.
  bob.Send(purchase("10000", "10000"));
  EXPECT_EQ(Balance(bob), kFirstBalance);
}

TEST_F(HouseTest, TheCashierMovesOnlyWhatThereIs) {
  Guest& alice = Join("alice");
  alice.Send(R"({"cmd":62,"body":{"bank":{"bankName":"B","accNumber":"1","accName":"A"}}})");
  // Only the 700 in and the 200 out count. The withdrawal of 5,000,701 asks for one more than the
  // 5,000,700 there are at that moment, and it is refused whole, not cut to what is left.
  for (const char* frame :
       {R"({"cmd":63,"body":{"depositAmount":0}})", R"({"cmd":63,"body":{"depositAmount":700}})",
        R"({"cmd":64,"body":{"withdrawAmount":5000701}})", R"({"cmd":64,"body":{"withdrawAmount":200}})"}) {
    alice.Send(frame);
  }
  EXPECT_EQ(Balance(alice), kFirstBalance + 500);
}

}  // namespace
}  // namespace quill
