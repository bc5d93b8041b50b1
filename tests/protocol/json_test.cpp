/*
 * Checks the JSON codec from both sides: ToJson is compared with exact text, while FromJson,
 * json::Decode and JsonObject are fed sound, odd and broken text. FromJson gives an optional
 * record, and the reason for a refusal in a string if one is passed; json::Decode fills a record
 * in place and also counts the list items it left out. JsonObject reads single members by name or
 * path without a record type. WithRows, ListField and Keeps let one loop hold lists of different
 * records to their limits. The tests share no state, so their order does not matter.
 */
#include "net/protocol/json.h"

#include <gtest/gtest.h>

#include <functional>

#include "net/protocol/client_proto.h"
#include "net/protocol/domino_proto.h"
#include "net/protocol/poker7_proto.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill {
namespace {

using namespace ClientProto;

TEST(Encode, WritesEveryFieldInOrder) {
  // The amount is 2^53 + 1, the first whole number that a double cannot hold, so it shows that
  // 64-bit fields are written as integers. The two banks were not set and still appear with their
  // empty members.
  EXPECT_EQ(ToJson(CS_CMD_DOING_BANK_DEPOSIT{
                .body = {.date = "2026-01-02", .depositAmount = 9'007'199'254'740'993}}),
            R"({"cmd":63,"body":{"yourBank":{"bankName":"","accNumber":"","accName":""},)"
            R"("transToBan":{"bankName":"","accNumber":"","accName":""},"date":"2026-01-02",)"
            R"("depositAmount":9007199254740993}})");
  EXPECT_EQ(ToJson(CS_CMD_SEND_MAIL{.body = {"ไทย \"a\\b\"", "x\n\x01"}}),
            R"({"cmd":42,"body":{"title":"ไทย \"a\\b\"","message":"x\n\u0001"}})");
  EXPECT_EQ(ToJson(CS_LANGUAGE_CHOOSE{.language = enLanguage_TH}), R"({"cmd":102,"language":2})");
  EXPECT_EQ(ToJson(CS_CMD_CHECK_BALANCE{}), R"({"cmd":81})");
  // A record without fields is still an object, not null or an empty text.
  EXPECT_EQ(ToJson(DominoProto::CS_SUBS_SHOW_LAST_CARD{}), "{}");
  // The optional roomId is unset here and is written as "", so the difference between absent and
  // empty that decoding keeps does not survive a trip through ToJson.
  EXPECT_EQ(ToJson(RoomList{.maxMemberRoomId = {"", "1-3"}, .blind = {{-1, 2, "7"}}}),
            R"({"roomId":"","maxMemberRoomId":["","1-3"],"minMemberNot2":"","fastRoom":"","minMax":[],)"
            R"("blind":[{"small":-1,"big":2,"room":"7"}]})");
}

TEST(Encode, EachGameWritesItsRoomSettingsWithItsOwnHandState) {
  constexpr std::string_view kSettings =
      R"({"minGold":1,"maxGold":5000000000,"smallStake":3,"bigStake":4,"royalFlushTimes":5,)"
      R"("straightFlushTimes":6,"fourKindTimes":7,"fullHouseTimes":8,"buyjackpot1":9,"buyjackpot2":10,)"
      R"("buyjackpot3":11,"gameStatus":{"gameUniqueId":0,"gameStatus":0,"logicSeq":12,"button":0,)"
      R"("chairStatusList":[],"potList":[],)";
  constexpr std::string_view kTurn =
      R"("curOpChair":0,"curOpRemainSec":0,"curOpAllSce":0,"noticeBet":{"iCharId":0,"remaindSec":0,)"
      R"("bShowCheck":false,"bShowBet":false,"callValue":0,"iAllInVal":0,)";
  constexpr std::string_view kRest =
      R"("iCurTurnMaxJetton":0,"iRaiseLeast":0,"iTurnJetton":0,"iAllInMost":0,"iMyJetton":0,"logicSeq":0},)"
      R"("leftSendCardTime":0,"leftCheckCardTime":0,)";
  // Takes either FixRoomTexasInfo, since the first eleven members of both come in the same order.
  // The assignment replaces the whole record and so resets gameStatus, which is why logicSeq is
  // set after it.
  const auto fill = [](auto settings) {
    settings = {1, 5'000'000'000, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    settings.gameStatus.logicSeq = 12;
    return settings;
  };
  // Puts the expected text together from the parts both games share and the three places where
  // they differ: after the pots, among the raise options and at the end. The order of the appends
  // is the order of the fields.
  const auto text = [&](std::string_view pots, std::string_view raises, std::string_view last) {
    return std::string{kSettings}.append(pots).append(kTurn).append(raises).append(kRest).append(last);
  };
  EXPECT_EQ(
      ToJson(fill(FixRoomTexasInfo{})),
      text(R"("publicCardList":[],)", R"("bCanFullPot":false,"bCanHalfPot":false,"iFullPot":0,"iHalfPot":0,)",
           R"("gamePlayingStatus":0,"myAllPackageMoney":-1000}})"));
  EXPECT_EQ(ToJson(fill(DominoProto::FixRoomTexasInfo{})),
            text(R"("potShow":[],)", R"("bCanPot1":false,"bCanPot3":false,"bCanPot5":false,"iPot":0,)",
                 R"("leftCheckCardTime4":0,"gamePlayingStatus":0,"myAllPackageMoney":-1000}})"));
}

TEST(Decode, TakesMembersInAnyOrderAndKeepsDefaults) {
  // The unknown member "extra" is skipped with all that is nested in it, the null errmsg keeps its
  // default, and cmd is a number even when it comes as the text "1".
  const auto login = FromJson<SC_CMD_LOGIN>(
      R"({"extra":[{}],"body":{"gameId":[4,6],"errmsg":null,"data":{"coin":9007199254740993},"result":true},"cmd":"1"})");
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->body.result);
  EXPECT_EQ(login->body.data.coin, 9'007'199'254'740'993);
  EXPECT_EQ(login->body.gameId, (std::vector{4, 6}));
  EXPECT_EQ(login->body.errmsg, "");

  // The default here is -1000, not zero, so a reader can tell "not sent" from a real 0. It has to
  // hold for the record alone and for the same record nested in another.
  EXPECT_EQ(FromJson<DominoProto::SC_SUBS_GAME_STATUS>("{}")->myAllPackageMoney, -1000);
  EXPECT_EQ(FromJson<FixRoomTexasInfo>(R"({"gameStatus":{}})")->gameStatus.myAllPackageMoney, -1000);
  EXPECT_EQ(FromJson<DominoProto::SC_SUBS_GAME_STATUS>(R"({"myAllPackageMoney":0})")->myAllPackageMoney, 0);
  EXPECT_EQ(FromJson<Poker7Proto::SC_SUBS_GAME_START>(R"({"gameStatus":40})")->gameStatus, 40);
}

TEST(Decode, TellsAnAbsentListFromAnEmptyOne) {
  // A null counts as absent and leaves the optional empty, while [] gives a list that is there and
  // has no rows.
  EXPECT_FALSE(FromJson<Poker7Proto::SC_SUBS_QUERY_ROOMLIST>(R"({"roomList":null})")->roomList);
  EXPECT_TRUE(FromJson<Poker7Proto::SC_SUBS_QUERY_ROOMLIST>(R"({"roomList":[]})")->roomList);
  EXPECT_FALSE(FromJson<RoomList>("{}")->roomId);
  EXPECT_EQ(FromJson<RoomList>(R"({"roomId":""})")->roomId, "");
}

TEST(Decode, ABadRowIsLeftOutAndTheRestAreKept) {
  const auto winners = FromJson<SC_CMD_QUERY_JACKPOT_WINLIST>(
      R"({"body":{"jackpotGroupList":[{"jackPotType":1,"itemList":[{"name":"a","win":5000000000},)"
      R"({"name":"b","win":"x"},null,{"name":"c","win":7}]},{"jackPotType":"2"}]}})");
  ASSERT_TRUE(winners);
  const auto& groups = winners->body.jackpotGroupList;
  // The second group is dropped because its jackPotType is text. A failure inside an inner row
  // stops at that row: in the first group "b" and the null go, and the group itself stays with "a"
  // and "c".
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].itemList.size(), 2u);
  EXPECT_EQ(groups[0].itemList[0].win, 5'000'000'000);
  EXPECT_EQ(groups[0].itemList[1].name, "c");
  // A list of plain values has no rows: it is read whole or not at all.
  EXPECT_FALSE(FromJson<RoomList>(R"({"maxMemberRoomId":["1","x",2]})"));
}

TEST(Decode, ReadsEscapesNumbersAndRepeatedNamesAsTheTextSays) {
  const auto texts = FromJson<transAllInfo>(
      R"({"transdate":"a\"b\\c\/d\b\f\n\r\t","dep":"\u00e9\u0e01\ud83c\udccf","wd":"x","wd":"last",)"
      R"("wl":"\u0000z"})");
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->transdate, "a\"b\\c/d\b\f\n\r\t");
  EXPECT_EQ(texts->dep, "é\u0e01\U0001F0CF");
  EXPECT_EQ(texts->wd, "last");
  // The length is given because the text begins with a zero byte, at which a plain C string would
  // end.
  EXPECT_EQ(texts->wl, std::string("\0z", 2));

  const auto login = FromJson<SC_CMD_LOGIN>(
      R"({ "body" : { "gameId" : [ 1 , 2 ] , "gameId" : [ -0 , 3 ] , "data" : { "coin" : null ,)"
      R"( "coin" : -9223372036854775808 } } , "cmd" : 1 , "cmd" : "2" })");
  ASSERT_TRUE(login);
  // The second gameId list replaces the first; appending would give {1, 2, 0, 3}. Its -0 is read
  // as plain 0.
  EXPECT_EQ(login->body.gameId, (std::vector{0, 3}));
  EXPECT_EQ(login->body.data.coin, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(login->cmd, 2);
  // Whole values such as 2.0 and 1e2 are refused for their notation alone. The last two are out of
  // range: 2^64 - 1 lies above the signed 64-bit maximum, and -9223372036854775809 is one below
  // the minimum.
  for (const char* number : {"1e2", "2.0", "-1E0", "18446744073709551615", "-9223372036854775809"}) {
    EXPECT_FALSE(FromJson<SC_CMD_LOGIN>(fmt::format(R"({{"body":{{"data":{{"coin":{}}}}}}})", number)))
        << number;
  }
}

TEST(Decode, UnwrapsAGameMessage) {
  // The body carries a second JSON text inside a string, so its escapes are undone twice. The
  // first reading leaves {"reason":"a\"b\\"} in privatedata, and the second turns that reason into
  // a"b\.
  const auto outer = FromJson<SC_CMD_GAME_MESSAGE>(
      R"({"cmd":11,"gameid":"6","subcmd":"13","body":{"privatedata":"{\"reason\":\"a\\\"b\\\\\"}"}})");
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->subcmd, Poker7Proto::SUBS_LEAVE);
  EXPECT_EQ(FromJson<Poker7Proto::SC_SUBS_ROOM_BACKLOBBY>(outer->body.privatedata)->reason, "a\"b\\");
}

TEST(Decode, KeepsAMachinesHistoryOneByteACode) {
  const auto machine = FromJson<Poker7Proto::oneRoom>(
      R"({"roomId":3,"hisToday":[8,16,0,24,-1,25,null,2147483647],"hisYesterday":[]})");
  ASSERT_TRUE(machine);
  constexpr char kNoHand = Poker7Proto::HandCodes::kNoHand;
  // Codes outside the known range, here -1, 25 and 2147483647, all become kNoHand, and a null
  // becomes 0. Each number keeps its place, so eight numbers give eight bytes.
  EXPECT_EQ(machine->hisToday.codes, std::string({8, 16, 0, 24, kNoHand, kNoHand, 0, kNoHand}));
  EXPECT_EQ(machine->hisYesterday.codes, "");
  // The bytes are written back as a list of numbers. The result need not equal the input: -1 comes
  // back as 25, the value of kNoHand.
  EXPECT_EQ(ToJson(*machine),
            R"({"roomId":3,"nowName":"","royal":0,"k5":0,"str":0,"k4":0,"hisToday":[8,16,0,24,25,25,0,25],)"
            R"("hisYesterday":[]})");
  // A code is a 32-bit number, as before: one beyond that, or of another kind, refuses the machine.
  for (const char* codes : {"[2147483648]", "[\"8\"]", "[1.5]", "8"}) {
    EXPECT_FALSE(FromJson<Poker7Proto::oneRoom>(fmt::format(R"({{"hisToday":{}}})", codes))) << codes;
  }
}

TEST(Decode, RefusesWhatDoesNotFit) {
  // Refused are texts that are no single object, brackets nested 100,000 deep, bytes that are no
  // UTF-8 and members of the wrong kind. The numbers stand just past their limits: card is a
  // 32-bit field and 2147483648 is one too many, as 9223372036854775808 is for the 64-bit coin.
  // Outside a list of rows, one bad member costs the whole message.
  const std::string bad[] = {"",
                             "hello",
                             "[]",
                             "null",
                             "{} {}",
                             R"({"body":)" + std::string(100'000, '['),
                             "{\"body\":{\"errmsg\":\"\xff\xfe\"}}",
                             R"({"cmd":"1x"})",
                             R"({"body":[]})",
                             R"({"body":{"result":1}})",
                             R"({"body":{"errmsg":329}})",
                             R"({"body":{"gameId":4}})",
                             R"({"body":{"gameId":[4,"5"]}})",
                             R"({"body":{"data":{"card":2147483648}}})",
                             R"({"body":{"data":{"coin":9223372036854775808}}})",
                             R"({"body":{"data":{"coin":1.5}}})"};
  for (const std::string& text : bad) {
    std::string error;
    // The text is shortened for the failure message, as one of the samples is over 100,000
    // characters long.
    EXPECT_FALSE(FromJson<SC_CMD_LOGIN>(text, &error)) << text.substr(0, 60);
    EXPECT_NE(error, "");
  }
}

/// `before`, `rows` copies of `row` joined by commas, then `after`.
std::string WithRows(std::string_view before, std::size_t rows, std::string_view row,
                     std::string_view after) {
  std::string text(before);
  // One extra byte a row covers the commas, so the long texts below are built without growing the
  // string again and again.
  text.reserve(before.size() + rows * (row.size() + 1) + after.size());
  for (std::size_t index = 0; index < rows; ++index) text.append(index ? "," : "").append(row);
  return text.append(after);
}

/// How many items a record kept of a list, and how many its decoding counted as left out.
struct Kept {
  std::size_t items = 0;
  std::size_t leftOut = 0;
  bool operator==(const Kept&) const = default;
};
// GoogleTest finds this by its name and argument when a comparison fails; without it the message
// would show the raw bytes of the struct.
void PrintTo(const Kept& kept, std::ostream* out) {
  *out << kept.items << " kept, " << kept.leftOut << " left out";
}

/// A list of the catalogue, and what a record read from `text` kept of it.
struct ListField {
  // Shown by SCOPED_TRACE, so a failure inside the shared loop tells which list it was.
  const char* name;
  std::function<std::optional<Kept>(const std::string& text)> kept;
  const char* before;
  const char* after = "]}}";
  const char* row = "{}";
  /// A list of a table's chairs keeps fewer.
  std::size_t most = json::kMostItems;
};

// Record is named by the caller and List is deduced from the lambda. The std::function hides both,
// so that fields of unrelated records fit in one array.
template <class Record, class List>
std::function<std::optional<Kept>(const std::string&)> Keeps(List list) {
  return [list](const std::string& text) -> std::optional<Kept> {
    Record record;
    const json::Decoding decoding = json::Decode(text, record);
    // A refused text gives nullopt, so it cannot pass for a list that kept no rows.
    if (!decoding.error.empty()) return std::nullopt;
    return Kept{list(record).size(), decoding.leftOut};
  };
}

TEST(Decode, AListFromOutsideKeepsNoMoreRowsThanItsPageCanUse) {
  // Sends a fixed number beyond the largest limit, so the test still overflows the lists if
  // kMostItems is changed.
  constexpr std::size_t kSent = json::kMostItems + 50'000;
  // The rows are {} where a list holds records, because an empty object is a valid row with
  // defaults. The last two hold plain values: being too long shortens such a list as well, though
  // a bad value would refuse it.
  const ListField fields[] = {
      {"hand result",
       Keeps<TexaspokerProto::SC_SUBS_COMP_CARDS_RES>([](auto& r) { return r.AllPlayerCmpRes; }),
       R"({"logicSeq":3,"AllPlayerCmpRes":[)", "]}", "{}", kMostChairRows},
      {"hand start", Keeps<TexaspokerProto::SC_SUBS_GAME_START>([](auto& r) { return r.playerIdList; }),
       R"({"playerIdList":[)", "]}", "{}", kMostChairRows},
      {"domino status", Keeps<DominoProto::SC_SUBS_GAME_STATUS>([](auto& r) { return r.chairStatusList; }),
       R"({"chairStatusList":[)", "]}", "{}", kMostChairRows},
      {"records", Keeps<SC_CMD_QUERY_TRANS_ALL>([](auto& r) { return r.body.info; }),
       R"({"cmd":67,"body":{"result":true,"info":[)"},
      {"hands of a day", Keeps<SC_CMD_QUERY_TRANS_WINLOSE>([](auto& r) { return r.body.info; }),
       R"({"cmd":70,"body":{"info":[)"},
      {"cashier status", Keeps<SC_CMD_QUERY_BANK_STATUS>([](auto& r) { return r.body.trans; }),
       R"({"cmd":59,"body":{"trans":[)"},
      {"jackpot winners",
       Keeps<SC_CMD_QUERY_JACKPOT_WINLIST>([](auto& r) { return r.body.jackpotGroupList; }),
       R"({"cmd":53,"body":{"jackpotGroupList":[)"},
      {"mail", Keeps<SC_CMD_QUERY_MAILBOX>([](auto& r) { return r.body.mailList; }),
       R"({"cmd":39,"body":{"mailList":[)"},
      {"game list", Keeps<SC_CMD_GAMELIST>([](auto& r) { return r.body.gamelist; }),
       R"({"cmd":3,"body":{"gamelist":[)"},
      {"room-enter", Keeps<SC_CMD_ROOM_ENTER>([](auto& r) { return r.body.memberlist; }),
       R"({"cmd":31,"body":{"result":true,"memberlist":[)", "]}}", "{}", kMostChairRows},
      {"machines", Keeps<Poker7Proto::SC_SUBS_QUERY_ROOMLIST>([](auto& r) { return r.roomList.value(); }),
       R"({"roomList":[)", "]}"},
      {"cards", Keeps<TexaspokerProto::SC_SUBS_GAME_STATUS>([](auto& r) { return r.publicCardList; }),
       R"({"publicCardList":[)", "]}", "0"},
      {"marquee words", Keeps<SC_CMD_MARQUEE_MSG>([](auto& r) { return r.body.szParamList; }),
       R"({"body":{"szParamList":[)", "]}}", R"("")"},
  };
  for (const ListField& field : fields) {
    SCOPED_TRACE(field.name);
    // Three rows show first that the field is read at all and that nothing is counted without
    // need. The parentheses around Kept{3, 0} keep the macro from splitting it at the comma.
    EXPECT_EQ(field.kept(WithRows(field.before, 3, field.row, field.after)), (Kept{3, 0}));
    // What is left out is counted, so that it is logged.
    EXPECT_EQ(field.kept(WithRows(field.before, kSent, field.row, field.after)),
              (Kept{field.most, kSent - field.most}));
  }
}

TEST(Decode, TheListsOfOneMessageShareTheirRoomAndSayWhatTheyLeftOut) {
  // Rows of rows: however they are nested, the message keeps at most its room.
  const std::string inner = WithRows(R"({"itemList":[)", 20'000, "{}", "]}");
  // Ten groups of 20,000 items hold 200,010 items in all when the groups are counted too, about
  // twice what a message may keep.
  const std::string text = WithRows(R"({"cmd":53,"body":{"jackpotGroupList":[)", 10, inner, "]}}");
  SC_CMD_QUERY_JACKPOT_WINLIST record;
  const json::Decoding decoding = json::Decode(text, record);
  ASSERT_EQ(decoding.error, "");
  std::size_t items = record.body.jackpotGroupList.size();
  for (const auto& group : record.body.jackpotGroupList) items += group.itemList.size();
  EXPECT_EQ(items, json::kMostItems);
  // The fifth group keeps what fits of its items; the last five are left out whole, each counted once.
  ASSERT_EQ(record.body.jackpotGroupList.size(), 5);
  // Four full groups use 4 * 20,001 = 80,004 of the 100,000 places. The fifth takes one for
  // itself, which leaves 19,995 for its items.
  EXPECT_EQ(record.body.jackpotGroupList.back().itemList.size(), 20'000 - 5);
  // Five items of the fifth group and five whole groups. The items inside a group that is left out
  // are not added.
  EXPECT_EQ(decoding.leftOut, 5 + 5);
  // Reads into the same record again: the count starts from nothing with each decoding and is not
  // carried over.
  EXPECT_EQ(
      json::Decode(WithRows(R"({"cmd":53,"body":{"jackpotGroupList":[)", 5, "{}", "]}}"), record).leftOut, 0);
}

TEST(Decode, ATextLongerThanAnyPageShowsKeepsItsBeginningWholeCharacters) {
  // The argument is pasted between the quotes as it stands, so a caller can pass escapes. A
  // refusal would throw at value(): a text that is too long must be cut, not rejected.
  const auto title = [](const std::string& written) {
    return FromJson<MailItem>(R"({"title":")" + written + R"("})").value().title;
  };
  const std::string fits(json::kLongestText, 'a');
  EXPECT_EQ(title(fits), fits);
  // Cut inside a letter of three bytes, inside an escape, and inside a pair of escapes.
  const std::string thai = "\xe0\xb8\x81";
  std::string letters;
  while (letters.size() < json::kLongestText + 10) letters += thai;
  const std::string cut = title(letters);
  EXPECT_LE(cut.size(), json::kLongestText);
  // The cut may give up at most three bytes to end at a whole letter, so the text cannot simply be
  // emptied.
  EXPECT_GT(cut.size(), json::kLongestText - 4);
  // Each letter has three bytes, so a remainder would mean that the last one was split.
  EXPECT_EQ(cut.size() % thai.size(), 0);
  for (const std::string tail : {R"(\u00e9\u00e9)", R"(\\\\\n)", R"(\ud83d\ude00)"}) {
    SCOPED_TRACE(tail);
    for (std::size_t shift = 0; shift < 12; ++shift) {
      const std::string text =
          title(std::string(json::kLongestText - shift, 'b') + tail + std::string(50, 'c'));
      EXPECT_LE(text.size(), json::kLongestText);
      // What stands before the tail fits and has to stay complete, wherever the cut falls.
      EXPECT_TRUE(text.starts_with(std::string(json::kLongestText - shift, 'b')));
      EXPECT_EQ(text.find('\\'), std::string::npos);
    }
  }
}

TEST(Decode, HalfASurrogatePairReadsAsOneReplacementCharacter) {
  const std::string kReplacement = "\xef\xbf\xbd";
  const std::pair<const char*, std::string> texts[] = {
      {R"("\ud83d")", kReplacement},
      {R"("ab\ud83d")", "ab" + kReplacement},
      {R"("\ud83dx")", kReplacement + "x"},
      {R"("\ude00\ud83d")", kReplacement + kReplacement},
      {R"("\ud83d\u0041")", kReplacement + "A"},
      {R"("\ud83d\ud83d\ude00")", kReplacement + "\xf0\x9f\x98\x80"},
      {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
  };
  for (const auto& [written, read] : texts) {
    const auto mail = FromJson<MailItem>(fmt::format(R"({{"title":{}}})", written));
    ASSERT_TRUE(mail) << written;
    EXPECT_EQ(mail->title, read) << written;
    // The same text goes through JsonObject as well, so both readers must agree. It is a named
    // variable because TakeText works on the caller's own string.
    std::string text = fmt::format(R"({{"body":{{"privatedata":{}}}}})", written);
    EXPECT_EQ(JsonObject::Parse(text)->TakeText(text, "body", "privatedata"), read) << written;
  }
  // Bytes that are no UTF-8 are still refused.
  for (const char* bad :
       {"{\"title\":\"\xed\xa0\xbd\"}", "{\"title\":\"\xc3\"}", "{\"title\":\"\xf8\x88\x80\x80\x80\"}"}) {
    EXPECT_FALSE(FromJson<MailItem>(bad)) << bad;
    EXPECT_FALSE(JsonObject::Parse(bad)) << bad;
  }
}

TEST(JsonObject, ReadsMembersByName) {
  const auto object =
      JsonObject::Parse(R"({"cmd":11,"subcmd":"7","gameid":"5","big":4294967307,"half":1.5})");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->GetInt("cmd"), 11);
  EXPECT_EQ(object->GetInt("subcmd"), 7);
  EXPECT_EQ(object->GetString("gameid"), "5");
  // 4294967307 is 2^32 + 11: cut down to 32 bits it would read as 11, so this catches a silent
  // overflow. A fraction is not rounded either.
  for (const char* name : {"big", "half", "absent"}) EXPECT_FALSE(object->GetInt(name)) << name;
  // The leniency goes one way: GetInt reads digits in a text, but GetString does not turn a number
  // into text.
  EXPECT_FALSE(object->GetString("cmd"));
}

TEST(JsonObject, ReadsTheOuterMembersAndThoseOfTheObjectsInIt) {
  // The name cmd occurs at three depths, and only those outside count for GetInt("cmd"). A later
  // value replaces an earlier one of another kind too, as with subcmd.
  const auto object = JsonObject::Parse(
      R"({"cmd":1,"body":{"cmd":2,"ok":true,"room":"7","list":[{"cmd":4,"ok":false}]},"cmd":3,"gameid":"\u0035\"","subcmd":{"x":1},)"
      R"("subcmd":[2],"n":null} )");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->GetInt("cmd"), 3);  // the last of a name given twice
  EXPECT_EQ(object->GetString("gameid"), "5\"");
  EXPECT_FALSE(object->GetInt("subcmd"));
  EXPECT_FALSE(object->GetInt("list"));
  EXPECT_FALSE(object->GetString("n"));
  EXPECT_EQ(object->GetBool({"body", "ok"}), true);
  EXPECT_EQ(object->GetString({"body", "room"}), "7");
  EXPECT_FALSE(object->GetString({"body", "ok"}));
  EXPECT_FALSE(object->GetBool({"ok"}));
  EXPECT_FALSE(object->GetBool({"list", "ok"}));  // a list's values are not kept
  EXPECT_FALSE(object->GetString({"body", "list"}));
  // Valid JSON that is not an object is refused, and so is an object with something after it, even
  // when that is a second object.
  for (const char* text : {"[1]", "5", R"("text")", "", R"({"cmd":1} x)", R"({"cmd":1,"body":[1,)",
                           R"({"cmd":1}{"cmd":2})", "{\"cmd\":\"\xff\"}"}) {
    EXPECT_FALSE(JsonObject::Parse(text)) << text;
  }
}

TEST(JsonObject, AnObjectGivenTwiceIsTheLastAlone) {
  const auto object = JsonObject::Parse(
      R"({"body":{"result":true,"room":"7","data":"a"},"cmd":1,"body":{"room":"8"},"body\u001fdata":"b"})");
  ASSERT_TRUE(object);
  // The two bodies are not merged: result was only in the first, and it is gone with it.
  EXPECT_FALSE(object->GetBool({"body", "result"}));
  EXPECT_EQ(object->GetString({"body", "room"}), "8");
  // One member's name contains the byte 0x1f, between "body" and "data". It must not answer for
  // the path from body to data, and it can still be found under its own full name.
  EXPECT_FALSE(object->GetText({"body", "data"}));
  // The literal is in two pieces because d and a are hexadecimal digits, which \x would otherwise
  // take in.
  EXPECT_EQ(object->GetText({"body\x1f"
                             "data"}),
            "b");
  const auto replaced = JsonObject::Parse(R"({"body":{"privatedata":"{}"},"body":5})");
  ASSERT_TRUE(replaced);
  // A plain value replaces the object as well, and nothing that was inside stays reachable.
  EXPECT_FALSE(replaced->GetText({"body", "privatedata"}));
  EXPECT_EQ(replaced->GetInt("body"), 5);
}

TEST(JsonObject, TakesAnInnerTextWhereItLiesAndKeepsNoLongText) {
  std::string text =
      R"({"body":{"privatedata":"old"},"cmd":11,"body":{"priv\u0061tedata":"{\"name\":\"a\\\"b\u00e9\\u00e9\"}",)"
      R"("gameid":"5"}})";
  // The second argument limits the length of the texts the object keeps: "5" is under 8, the inner
  // message is far over.
  const auto object = JsonObject::Parse(text, 8);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->GetString({"body", "gameid"}), "5");
  EXPECT_FALSE(object->GetText({"body", "privatedata"}));  // longer than it keeps
  EXPECT_EQ(object->TakeText(text, "body", "privatedata"), R"({"name":"a\"bé\u00e9"})");

  // None of these has a text at that path in the last body: it is a number, sits outside, was
  // replaced or is not there. A failed take must leave the string as it was.
  for (std::string other : {R"({"body":{"privatedata":5}})", R"({"body":"x","privatedata":"y"})",
                            R"({"body":{"privatedata":"x"},"body":{}})", R"({"cmd":1})"}) {
    const std::string before = other;
    EXPECT_FALSE(JsonObject::Parse(other)->TakeText(other, "body", "privatedata")) << before;
    EXPECT_EQ(other, before);
  }
}

TEST(MailList, ReadsEachRowAndLeavesOutTheBadOnes) {
  const std::string longText(40'000, 'x');
  const auto reply = FromJson<SC_CMD_QUERY_MAILBOX>(
      R"({"cmd":39,"body":{"isInBox":true,"mailList":[{"mailid":"1","title":"First","isReaded":true},)"
      R"(null,{"mailid":2},{"mailid":"3","information":")" +
      longText + R"("},{},{"mailid":"1","date":"2026-01-01","title":"Again","information":"Hi"}]}})");
  ASSERT_TRUE(reply);
  const MailList& mails = reply->body.mailList;
  // The null and the row with a number for its mailid are dropped. The row {} stays with all its
  // defaults, so four of six remain.
  ASSERT_EQ(mails.size(), 4);
  EXPECT_EQ(mails.at(0).title, "First");
  EXPECT_TRUE(mails.IsRead(0));
  EXPECT_EQ(mails.at(1).information, longText);
  EXPECT_EQ(mails.at(2).mailid, "");
  const MailItem again = mails.at(3);
  EXPECT_EQ(std::tie(again.mailid, again.date, again.title, again.information, again.isReaded),
            std::make_tuple("1", "2026-01-01", "Again", "Hi", false));
  EXPECT_THROW(mails.at(4), std::out_of_range);
  EXPECT_FALSE(FromJson<SC_CMD_QUERY_MAILBOX>(R"({"cmd":39,"body":{"mailList":{}}})"));

  MailList copy = mails;
  // The id "1" stands in rows 0 and 3, and the later one is meant.
  EXPECT_EQ(copy.FindLast("1"), 3);
  EXPECT_EQ(copy.FindLast("4"), std::nullopt);
  copy.SetRead(3);
  copy.erase(0);
  copy.push_back({.mailid = "5", .title = "Later"});
  // Erasing row 0 moves the marked row from 3 to 2, and its read mark has to move with it.
  EXPECT_EQ(copy.FindLast("1"), 2);
  EXPECT_TRUE(copy.IsRead(2));
  EXPECT_EQ(copy.at(3).title, "Later");
  // Marking, erasing and adding were done on the copy, and the list it came from must not notice.
  EXPECT_EQ(mails.size(), 4);
  EXPECT_FALSE(mails.IsRead(3));
  const std::string written = ToJson(SC_CMD_QUERY_MAILBOX{.body = {false, std::move(copy)}});
  EXPECT_TRUE(written.starts_with(R"({"cmd":39,"body":{"isInBox":false,"mailList":[{"mailid":"3","date":"",)"
                                  R"("title":"","information":"xxx)"))
      << written.substr(0, 100);
  EXPECT_TRUE(written.ends_with(
      R"(x","isReaded":false},{"mailid":"","date":"","title":"","information":"","isReaded":false},)"
      R"({"mailid":"1","date":"2026-01-01","title":"Again","information":"Hi","isReaded":true},)"
      R"({"mailid":"5","date":"","title":"Later","information":"","isReaded":false}]}})"));
}

TEST(NewestItems, KeepOnlyTheNewestOfALongList) {
  // Builds the hands "1" to "70", oldest first. With room for 50, the first 20 go and "21" becomes
  // the front, still in the order they came.
  std::string hands;
  for (int hand = 1; hand <= 70; ++hand) hands += fmt::format(R"({}"{}")", hand > 1 ? "," : "", hand);
  const auto reply = FromJson<SC_CMD_QUERY_GAMEHISTORY>(R"({"cmd":49,"body":{"hisList":[)" + hands + "]}}");
  ASSERT_TRUE(reply);
  const std::vector<std::string>& kept = reply->body.hisList;
  ASSERT_EQ(kept.size(), 50);
  EXPECT_EQ(kept.front(), "21");
  EXPECT_EQ(kept.back(), "70");
  EXPECT_EQ(FromJson<SC_CMD_QUERY_GAMEHISTORY>(R"({"body":{"hisList":["a","b"]}})")->body.hisList,
            (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(FromJson<SC_CMD_QUERY_GAMEHISTORY>(R"({"body":{"hisList":["a",2]}})"));
}

TEST(PackedList, GivesBackEachRowAsItCameAndLeavesOutTheBadOnes) {
  // Above 65,535, so a length held in sixteen bits would be caught.
  const std::string longText(70'000, 'y');
  const auto reply = FromJson<SC_CMD_QUERY_TRANS_WINLOSE>(
      R"({"cmd":70,"body":{"hal":2,"info":[{"time":"09:00","card":")" + longText +
      R"("},null,{"chair":3},{},{"time":"10:00","refStr":"QQ1","periode":"é"}],"totalrec":4}})");
  ASSERT_TRUE(reply);
  const auto& hands = reply->body.info;
  // The null and the row whose chair is a number are left out; {} is a row of defaults and counts.
  ASSERT_EQ(hands.size(), 3);
  EXPECT_EQ(hands.at(0).card, longText);
  EXPECT_EQ(hands.at(1).time, "");
  const transWinLoseInfo last = hands.at(2);
  EXPECT_EQ(std::tie(last.time, last.refStr, last.periode, last.card),
            std::make_tuple("10:00", "QQ1", "é", ""));
  EXPECT_THROW(hands.at(3), std::out_of_range);
  // The total is what the sender says, not the number of rows that were kept.
  EXPECT_EQ(reply->body.totalrec, 4);

  // A copy shares the rows so far; what each adds after is its own.
  auto first = hands;
  first.push_back({.time = "one"});
  // Copied after "one" was added, so both share that row; then each list adds its own row at index
  // 4, where one could overwrite the other's.
  auto second = first;
  first.push_back({.time = "two"});
  second.push_back({.time = "three"});
  EXPECT_EQ(first.at(3).time + first.at(4).time, "onetwo");
  EXPECT_EQ(second.at(3).time + second.at(4).time, "onethree");
  EXPECT_EQ(second.at(0).card, longText);
  EXPECT_EQ(hands.size(), 3);

  // The braces hold a pair of pointers, the range of the single row in last, so one row is written
  // and not two.
  EXPECT_EQ(ToJson(SC_CMD_QUERY_TRANS_WINLOSE_body{.info = {&last, &last + 1}}),
            R"({"result":false,"errmsg":"","info":[{"time":"10:00","category":"","before":"","change":"",)"
            R"("after":"","refStr":"QQ1","chair":"","table":"","periode":"é","card":""}],"hal":0,)"
            R"("totalrec":0,"queryDate":""})");
}

}  // namespace
}  // namespace quill
