/*
 * Checks the room list from its text form up to the rows on screen. The first tests call
 * RoomListData directly with packed ranges and counts; the fixture's tests open a list in a
 * running client, feed it server replies through Reply, and read back rows, marked tabs and sent
 * commands. Most of them share kFourRooms, so the orders and counts they expect follow from that
 * one reply. Reading sent commands also takes them off the record, so each check sees what was
 * sent since the last one.
 */
#include "engine/widgets/recycled_list.h"
#include "lobby/rooms/room_list_data.h"
#include "lobby_fixture.h"
#include "model/login_manager.h"

namespace quill {
namespace {

TEST(RoomListDataTest, UnpacksNumbersAndRanges) {
  // A descending range such as 5-3 is empty rather than malformed, and what follows a second dash
  // is ignored, so 1-3-9 gives 1 to 3. A single id keeps its spelling (07) while a range writes
  // plain numbers (7, 8). The range that starts and ends at 2147483647 must stop without counting
  // past the largest 32-bit int.
  const std::pair<const char*, const char*> cases[] = {{"1-3,7", "1 2 3 7 "},
                                                       {"5-3", ""},
                                                       {",,4,", "4 "},
                                                       {"1-3-9", "1 2 3 "},
                                                       {"07,07-08", "07 7 8 "},
                                                       {"2147483647-2147483647", "2147483647 "},
                                                       {"1,x", "malformed"},
                                                       {"1-", "malformed"},
                                                       {"1-2000000000", "malformed"},
                                                       {"1-60000,1-60000", "malformed"}};
  for (const auto& [tokens, expected] : cases) {
    const auto data = RoomListData::MakeRoomListData({.roomList = {.roomId = tokens}});
    // A refused list is spelled out as a word, because a valid list without rooms, as from 5-3,
    // also yields an empty string.
    std::string ids = data ? "" : "malformed";
    for (std::size_t i = 0; data && i < data->Rooms().size(); ++i) ids += data->Rooms()[i].roomId + " ";
    EXPECT_EQ(ids, expected) << tokens;
  }
}

TEST(RoomListDataTest, TheFirstRecordOfAnIdTakesTheLastValue) {
  // The ids unpack to five records: 10, 11, 12, 10 and 011. Both minMax entries name room 10, so
  // its first record ends with the later maximum, 4, while 11 keeps 2. The repeated 10 and the
  // differently spelled 011 receive nothing.
  auto data = RoomListData::MakeRoomListData(
      {.roomList = {.roomId = "10-12,10,011", .minMax = {{1, 2, "10-11"}, {3, 4, "10"}}},
       .playerCount = {"10", "2,,5,9"}});
  ASSERT_TRUE(data);
  // A start id that is no number refuses the whole update, and the return value says so.
  EXPECT_FALSE(data->SetRoomListsCurMember({"x", "1"}));
  // A malformed count leaves only its own room as it was.
  EXPECT_TRUE(data->SetRoomListsCurMember({"10", "7,x,4000000000,6"}));
  Strings rooms;
  for (const RoomInfo& room : data->Rooms())
    rooms.push_back(fmt::format("{} {}", room.curMember, room.maxCoin));
  // Counts run over consecutive ids from the start id: 10 takes 7, x leaves 11 at 0, 4000000000
  // does not fit and leaves 12 at 5, and the 6 falls to 13, which is not listed.
  EXPECT_EQ(rooms, (Strings{"7 4", "0 2", "5 0", "0 0", "0 0"}));
}

TEST(RoomListDataTest, ManyLongRangesAreMalformed) {
  // Ten thousand ranges of 100000 ids would unpack to a thousand million entries, so the refusal
  // has to come before they are all built.
  EXPECT_FALSE(RoomListData::MakeRoomListData(
      {.roomList = {.roomId = "1", .maxMemberRoomId = Strings(10'000, "1-100000")}}));
}

// The position in maxMemberRoomId is the number of seats: room 4 stands at index 2 and seats two,
// rooms 1 to 3 stand at index 5 and seat five. The counts start at room 1, giving 1, 4, a blank
// that reads as 0, and 1. The ids are out of order on purpose, so that sorting shows.
constexpr char kFourRooms[] = R"("roomList":{"roomId":"3,1-2,4","maxMemberRoomId":["","","4","","","1-3"],
    "fastRoom":"2","minMax":[{"min":2000,"max":1250000,"room":"1-4"}],
    "blind":[{"small":50,"big":100,"room":"1,4"},{"small":1500,"big":3000,"room":"2-3"}]},
    "playerCount":{"startRoomId":"1","count":"1,4,,1"})";

class RoomListTest : public LobbyFixture {
 protected:
  // The reply goes in after the list is open, with type 2, which belongs to the first tab.
  Driver& Open(const std::string& gameId, std::string_view members) {
    OpenList(Arrive(), gameId);
    Reply(gameId, 2, members);
    return Game();
  }
  // The members are spliced into the body without braces of their own, and allCoin sets the
  // balance to 777 with every reply.
  void Reply(std::string_view gameId, int roomType, std::string_view members) {
    Game().Recv(fmt::format(R"({{"cmd":28,"body":{{"gameid":"{}","roomType":{},"allCoin":777,{}}}}})", gameId,
                            roomType, members));
  }
  Strings Rooms() { return Column("UIRoomPageItem.mIndexText"); }
  void Search(std::string_view text) {
    Game().Type("@Search", text);
    Game().Wait(0.2);
  }
  void OpenQuickSeat(const char* page) {
    // Empties the record of sent commands, so that a later check sees just what opening the page
    // asked for.
    Game().Sent();
    Game().Tap(fmt::format("{}.mQuickStartButton", page));
    Game().Wait(0.4);
  }
};

TEST_F(RoomListTest, ShowsTheReplyAndEntersATappedRoom) {
  Driver& game = Open("4", kFourRooms);
  EXPECT_EQ(game.Sent(28), Strings{R"({"cmd":28,"body":{"gameid":"4","roomtype":-8}})"});
  // Amounts are shortened to one decimal: 1500 shows as 1.5k, and 1250000 as 1.2m, cut rather than
  // rounded up.
  EXPECT_EQ(game.Texts(game.Find(Label("002"))->Parent()->Parent()),
            (Strings{"002", "4/5", "Blind:1.5k/3k", "Min/Max:2k/1.2m"}));
  EXPECT_EQ(game.FindAll("UIRoomPageItem.mFastImg").size(), 1);
  EXPECT_EQ(game.Text("UIRoomPage.mJackpotVlaueText"), "888,888,888");
  EXPECT_EQ(game.Text("UIPlayerInfo.mChipsText"), "777");
  game.Tap(Label("004"));
  EXPECT_EQ(game.Sent(31), Strings{R"({"cmd":31,"body":{"gameid":"4","roomid":"4","takeInJetton":-1}})"});
}

TEST_F(RoomListTest, SortsBothWaysAndStartsAnewWithEachReply) {
  Driver& game = Open("4", kFourRooms);
  // The order goes by the number of players, not by how full a table is: 001 with 1/5 stands
  // before 004 with 1/2. The two tie at one player, and the lower id goes first.
  const Strings fullestFirst{"002", "001", "004", "003"};
  EXPECT_EQ(Rooms(), fullestFirst);
  // The first press on a column sorts upwards and the second downwards. Ties keep the lower id
  // first both ways: rooms 1 and 4 share the blind 50, so they read 001, 004 in either direction,
  // even though the press before had left 004 ahead.
  const std::pair<const char*, Strings> presses[] = {
      {"mRoomIDSortButton", {"003", "001", "002", "004"}},
      {"mRoomIDSortButton", {"004", "003", "002", "001"}},
      {"mRoomHumanCountSortButton", {"003", "001", "004", "002"}},
      {"mRoomHumanCountSortButton", fullestFirst},
      {"mRoomChipsSortButton", {"001", "004", "002", "003"}},
      {"mRoomChipsSortButton", {"002", "003", "001", "004"}}};
  for (const auto& [button, order] : presses) {
    game.Tap(fmt::format("UIRoomPage.{}", button));
    EXPECT_EQ(Rooms(), order) << button;
  }
  game.Tap("UIRoomPage.mRoomTapArray[3]");
  EXPECT_TRUE(Mentions(game.Sent(28), R"("roomtype":5)"));
  // The reply to the new tab drops the chips order chosen above and returns to fullest first.
  Reply("4", 5, kFourRooms);
  EXPECT_EQ(Rooms(), fullestFirst);
  EXPECT_EQ(Marked("UIRoomPage.mRoomTapArray"), Strings{"3"});
}

TEST_F(RoomListTest, CountsAndJackpotChangeEveryTenSecondsWithoutRowsMoving) {
  Driver& game = Open("4", kFourRooms);
  // Half a second past two intervals of ten, so exactly two polls have gone out.
  game.Wait(20.5);
  EXPECT_EQ(game.Sent(56), Strings(2, R"({"cmd":56,"body":{"gameid":"4","roomtype":2}})"));
  game.Recv(R"({"cmd":56,"body":{"gameid":"5","roomList":{"startRoomId":"2","count":",5"},
               "jackpotName":"Budi","jackpotCoin":1500000000}})");
  // The counts start at room 2: its blank becomes 0 and room 3 gets 5. Room 3 is now the fullest,
  // yet it stays last, so a row does not slip away under a player's finger.
  EXPECT_EQ(Rooms(), (Strings{"002", "001", "004", "003"}));
  EXPECT_EQ(Column("UIRoomPageItem.mTableMemberCountText"), (Strings{"0/5", "1/5", "1/2", "5/5"}));
  // The display stops at nine digits, so 1500000000 shows as 999,999,999.
  EXPECT_EQ(game.Text("UIRoomPage.mJackpotVlaueText"), "999,999,999");
  // A jackpot beyond 32 bits, and a count that is no number, spoil nothing else.
  game.Recv(R"({"cmd":56,"body":{"roomList":{"startRoomId":"1","count":"2,x,3"},"jackpotCoin":5000000000}})");
  EXPECT_EQ(Column("UIRoomPageItem.mTableMemberCountText"), (Strings{"0/5", "2/5", "1/2", "3/5"}));
  EXPECT_EQ(game.Text("UIRoomPage.mJackpotVlaueText"), "999,999,999");
}

TEST_F(RoomListTest, RecyclesItsRowsToTheEndOfTenThousandAndSearchesFromThere) {
  Driver& game =
      Open("4", R"("roomList":{"roomId":"1-10000","blind":[{"small":5,"big":10,"room":"10000"}]})");
  const auto grid = game.Get<RecycledList>("UIRoomPage.mTableScroll");
  // Position 1 is the far end of the scroll, where rows that were built for the first rooms must
  // carry the data of the last.
  grid->SetHorizontalPosition(1);
  game.Frames(2);
  EXPECT_EQ(Rooms(), (Strings{"9993", "9994", "9995", "9996", "9997", "9998", "9999", "10000"}));
  EXPECT_EQ(Column("UIRoomPageItem.mBlindText").back(), "Blind:5/10");
  // Eight rows are in view, and at most fourteen nodes stand for all ten thousand rooms.
  EXPECT_LE(grid->Content()->ChildCount(), 14);

  Search("7007");
  EXPECT_EQ(Rooms(), Strings{"7007"});
  Search("07");
  // A search matches anywhere in the padded number, so 07 finds 007 first and then 017.
  EXPECT_EQ(Rooms().at(1), "017");
  Search("10001");
  EXPECT_TRUE(game.IsVisible(Label("No tables here")));
  Search("");
  EXPECT_EQ(Rooms().at(0), "001");
}

TEST_F(RoomListTest, KeepsItsRoomsWhenAReplyIsMalformedOrForAnotherGame) {
  Driver& game = Open("4", kFourRooms);
  const Strings before = Rooms();
  // The room ids here are fine, but one malformed field refuses the reply as a whole: neither the
  // rows nor the marked tab may change.
  Reply("4", 3, R"("roomList":{"roomId":"8-9","fastRoom":"1-2000000000"})");
  Reply("4", 3, R"("roomList":{"roomId":"8-9"},"playerCount":{"startRoomId":"x","count":"1"})");
  EXPECT_EQ(Marked("UIRoomPage.mRoomTapArray"), Strings{"0"});
  Reply("5", 2, R"("roomList":{"roomId":"8-9"})");
  EXPECT_EQ(Rooms(), before);

  // Type 99 has no tab, so the rooms are shown with no tab marked.
  Reply("4", 99, R"("roomList":{"roomId":"8-9"},"willShowMessage":"317")");
  EXPECT_EQ(Rooms(), (Strings{"008", "009"}));
  EXPECT_EQ(Marked("UIRoomPage.mRoomTapArray"), Strings{});
  game.Until(Label("This table has closed."), 1);
}

TEST_F(RoomListTest, BlindsBeyondThirtyTwoBitsShowWholeAndSortByValue) {
  constexpr char kWide[] =
      R"("roomList":{"roomId":"1-3","blind":[{"small":3000000000,"big":6000000000,"room":"1"},
      {"small":50,"big":100,"room":"2"},{"small":2500000000,"big":5000000000,"room":"3"}]})";
  Driver& game = Open("4", kWide);
  game.Tap("UIRoomPage.mRoomIDSortButton");
  EXPECT_EQ(Column("UIRoomPageItem.mBlindText"), (Strings{"Blind:3b/6b", "Blind:50/100", "Blind:2.5b/5b"}));
  game.Tap("UIRoomPage.mRoomChipsSortButton");
  // Cut to 32 bits, 3000000000 would turn into -1294967296 and sort ahead of 50.
  EXPECT_EQ(Rooms(), (Strings{"002", "003", "001"}));
}

TEST_F(RoomListTest, AReplyThatCarriesNoBalanceLeavesTheBalance) {
  Driver& game = Open("4", kFourRooms);
  // A balance that is absent or null must not be read as 0, and addMoney alone is not added to the
  // balance held.
  const char* frames[] = {
      R"({"cmd":28,"body":{"gameid":"4","roomType":2,"roomList":{"roomId":"1"}}})",
      R"({"cmd":28,"body":{"gameid":"4","roomType":2,"roomList":{"roomId":"1"},"allCoin":null}})",
      R"({"cmd":96,"addMoney":1500000})",
      R"({"cmd":96,"addMoney":1500000,"balance":null})",
      R"({"cmd":32,"body":{"result":true}})",
      R"({"cmd":32,"body":{"result":true,"jetton":null,"reason":"Bye"}})",
  };
  for (const char* frame : frames) {
    game.Recv(frame);
    game.Wait(0.1);
    EXPECT_EQ(LoginManager::GetInstance().MyCoin(), 777) << frame;
    EXPECT_EQ(game.Text("UIPlayerInfo.mChipsText"), "777") << frame;
  }
  // A balance of 0 is a balance.
  game.Recv(R"({"cmd":32,"body":{"result":true,"jetton":0}})");
  game.Wait(0.1);
  EXPECT_EQ(LoginManager::GetInstance().MyCoin(), 0);
}

TEST_F(RoomListTest, TheDominoListShowsOneBlindAndPollsOnlyAfterATab) {
  Driver& game = Open("5", kFourRooms);
  game.Type("@Search", "4");
  EXPECT_EQ(Column("UIRoomDuominoPageItem.mBlindText"), Strings{"Blind:50"});
  // In the list of game 4 this wait would bring two polls; here none goes out until a tab is
  // tapped, and then one goes at once.
  game.Wait(25);
  EXPECT_EQ(game.Sent(56), Strings{});
  game.Tap("UIRoomDuominoPage.mRoomTapArray[1]");
  EXPECT_EQ(game.Sent(56), Strings{R"({"cmd":56,"body":{"gameid":"5","roomtype":3}})"});
}

TEST_F(RoomListTest, QuickSeatOffersOnlyTheListedSizesAndSpeeds) {
  Driver& game = Open("4", kFourRooms);
  OpenQuickSeat("UIRoomPage");
  // Of the five entries, sizes 10 and 1 are not offered, and the 9 of type 3 belongs to another
  // table limit. The smallest size left, 5, is chosen first, and since its entry is fast, Fast is
  // the one speed offered.
  game.Recv(R"({"cmd":57,"body":{"openThings":[{"roomType":2,"maxPlayer":9},{"roomType":2,"maxPlayer":10},
      {"roomType":2,"maxPlayer":1},{"roomType":2,"maxPlayer":5,"isFast":true},{"roomType":3,"maxPlayer":9}]}})");
  const auto offered = [&] {
    return fmt::format("{} / {}", fmt::join(Column("UIQuickSeatPage.mPlayerLimitTapBar"), " "),
                       fmt::join(Column("UIQuickSeatPage.mSpeedLimitTapBar"), " "));
  };
  EXPECT_EQ(offered(), "5 9 / Fast");
  game.Tap("UIQuickSeatPage.mSearchBtn");
  EXPECT_EQ(game.Sent(45),
            Strings{R"({"cmd":45,"body":{"gameid":"4","roomType":2,"playerCount":5,"isFast":1}})"});
  const auto search = game.Get<Button>("UIQuickSeatPage.mSearchBtn");
  // The button stays locked while the search is unanswered, which keeps a second tap from sending
  // another; the refusal below frees it again.
  EXPECT_FALSE(search->IsInteractable());
  game.Recv(R"({"cmd":45,"body":{"result":false,"reason":"199"}})");
  game.Wait(2);
  EXPECT_TRUE(search->IsInteractable());

  game.Tap("UIQuickSeatPage.mTableLimitTapBar[4]");
  EXPECT_EQ(offered(), " / ");
  game.Tap("UIQuickSeatPage.mTableLimitTapBar[1]");
  EXPECT_EQ(offered(), "9 / Normal");
  // Index 7 stands for nine players, as the bar starts at two.
  EXPECT_EQ(Marked("UIQuickSeatPage.mPlayerLimitTapBar"), Strings{"7"});

  game.Tap("UIQuickSeatPage.mCloseButton");
  OpenQuickSeat("UIRoomPage");
  // The answer for this game is kept, so opening the page again asks nothing; a change of game,
  // below, asks anew.
  EXPECT_EQ(game.Sent(57), Strings{});
  game.PressKey(Key::Escape);
  OpenList(game, "5");
  Reply("5", 2, kFourRooms);
  OpenQuickSeat("UIRoomDuominoPage");
  EXPECT_EQ(game.Sent(57), Strings{R"({"cmd":57,"body":{"gameid":"5"}})"});
  EXPECT_EQ(Marked("UIQuickSeatPage.mTableLimitTapBar"), Strings{"1"});
}

}  // namespace
}  // namespace quill
