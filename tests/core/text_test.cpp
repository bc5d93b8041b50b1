/*
 * Checks the path from binary tables and the stored language code to the wording on screen:
 * loading tables, looking up texts and clips, filling placeholders, and labels and drop-downs
 * built from templates. Settings, tables and texts are reached through shared objects, so the
 * fixture gives each test its own settings folder and calls GameRes::Init before the body runs. A
 * language stored during a test takes effect at the next lookup, while a table written during a
 * test still has to be loaded by LoadData or Init.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/game_config.h"
#include "core/global_events.h"
#include "core/strings.h"
#include "core/text/drop_down.h"
#include "core/text/loc_text.h"
#include "engine/element.h"
#include "engine/fixture.h"
#include "net/protocol/client_envelope.h"
#include "platform/settings.h"
#include "platform/temp_dir.h"

namespace quill {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public EngineTest {
 protected:
  TextTest() {
    GetPlatform().settings = std::make_shared<Settings>(folder / "settings");
    GameRes::Init();
  }

  static void Store(std::string_view code) {
    GetPlatform().settings->SetString(GameConfig::LANGUAGE_TAG, code);
  }
  // The node must exist and carry a Text, as neither result is tested before it is used.
  static std::string Label(const Ref<Node>& page, std::string_view name) {
    return page->FindDescendant(name)->GetComponent<Text>()->GetText();
  }
  // Goes through the node's own transform, so the tap lands in the middle of its rectangle
  // wherever the pivot is.
  void TapNode(const Ref<Node>& node) { Tap(node->LocalToWorld() * node->LocalRect().Center()); }

  /// From here on, only the tables given this way exist.
  void GiveTable(const std::string& name, const std::string& bytes) {
    // This redirects the whole resource folder, not just one table. The file is opened as binary
    // because the bytes contain 0x0a, which text mode would expand on Windows. The temporary
    // stream closes at the end of its statement, so the file is complete before a load.
    GetPlatform().resourceDir = folder;
    std::filesystem::create_directories(folder / "CsvBin");
    std::ofstream(folder / "CsvBin" / (name + ".bytes"), std::ios::binary) << bytes;
  }

  // Has to stay above `folder`, which is initialised from it: members are set up in the order of
  // their declaration.
  const TempDir temporary;
  const std::filesystem::path folder = temporary.Path();
  LocManager& texts = LocManager::GetInstance();
};

// The first table needs its `s` suffix because it ends in a zero byte, which a plain C string
// would lose.
TEST_F(TextTest, TablesAreReplacedOrMergedAndSurviveAFailedLoad) {
  using namespace QuillGame;
  // {id -1, game 4, "wink", unknown field 9} and a row without fields.
  GiveTable("first",
            "\x0a\x15\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01\x10\x04\x1a\x04wink\x48\x07\x0a\x00"s);
  GiveTable("second", "\x0a\x02\x08\x07");
  GiveTable("cut", "\x0a\x05\x08");
  GiveTable("empty", "");
  GameRes& tables = GameRes::GetInstance();
  const auto load = [&](const char* name, bool merge) {
    return tables.LoadData<ChatEmoj, ChatEmojItem>(name, merge);
  };
  // A table that was not loaded is null, while one loaded from an empty file is an empty vector,
  // as the end of this test shows.
  EXPECT_EQ(tables.GetData<ChatEmojItem>(), nullptr);

  ASSERT_TRUE(load("first", false));
  // This pointer is taken before the merge and read after it, so a merge has to append to the
  // vector that callers already hold. The row without fields comes out as zeros and an empty name.
  const auto held = tables.GetData<ChatEmojItem>();
  ASSERT_TRUE(load("second", true));
  std::vector<std::string> rows;
  for (const auto& row : *held) rows.push_back(fmt::format("{} {} {}", row.mID, row.mGameID, row.mEmojName));
  EXPECT_THAT(rows, ElementsAre("-1 4 wink", "0 0 ", "7 0 "));

  EXPECT_FALSE(load("absent", false));
  EXPECT_FALSE(load("cut", false));
  // The same pointer, not just equal rows: a missing or cut file must leave the loaded table in
  // place.
  EXPECT_EQ(tables.GetData<ChatEmojItem>(), held);

  ASSERT_TRUE(load("empty", false));
  EXPECT_THAT(tables.GetData<ChatEmojItem>(), testing::Pointee(testing::IsEmpty()));
}

// A known stored code wins over the device, so IN on a Thai device gives Indonesian. For the
// unknown FR the two results part: the text is English, but the language type is 3, the same as
// for IN.
TEST_F(TextTest, TheStoredCodeOrElseTheDeviceChoosesTheLanguage) {
  const struct {
    const char* stored;
    SystemLanguage device;
    const char* text;
    int toldToServer;
  } cases[] = {
      {"", SystemLanguage::Other, "Password", 1},        {"", SystemLanguage::Thai, "รหัสผ่าน", 2},
      {"", SystemLanguage::Indonesian, "Kata sandi", 3}, {"IN", SystemLanguage::Thai, "Kata sandi", 3},
      {"FR", SystemLanguage::Thai, "Password", 3},
  };
  for (const auto& [stored, device, text, toldToServer] : cases) {
    Store(stored);
    GetPlatform().device.language = device;
    EXPECT_EQ(texts.GetText(enLanguage::KEY_PASSWORD), text) << stored;
    EXPECT_EQ(UIDropDown::GetLanguageType(), toldToServer) << stored;
  }
}

// The casts make ids that have no row. A missing text is empty, while a missing clip has the name
// "xx", so callers cannot test both in the same way.
TEST_F(TextTest, IdsWithoutARowGiveNoTextAndNoClip) {
  for (const int id : {-1, 0, 395}) EXPECT_EQ(texts.GetText(static_cast<enLanguage>(id)), "") << id;
  EXPECT_EQ(texts.GetSoundName(enDominoSound::DOMINO_BACKGROUND), "domino_background");
  EXPECT_EQ(texts.GetSoundName(enSound_SevenPoker::SevenPoker_GAME_IN), "sevenpoker_game_in");
  for (const int id : {-1, 28}) EXPECT_EQ(texts.GetSoundName(static_cast<enDominoSound>(id)), "xx") << id;
}

// The text is scanned once. {{0}} becomes {} because the inner {0} is replaced by nothing, and the
// {MONEY} that comes in through {NAME} is not filled again. A placeholder without a value and a
// lone brace stay as they are.
TEST_F(TextTest, PlaceholdersAreFilledOnce) {
  EXPECT_EQ(LocManager::Fill("{{0}} {NAME} {MONEY} {0} {CARD} {",
                             {{"{NAME}", "{MONEY}"}, {"{MONEY}", "5"}, {"{0}", ""}}),
            "{} {MONEY} 5  {CARD} {");
}

// A string worked out at run time goes in only as our own (`Own`) or as outside text (`Outside`).
static_assert(!std::is_constructible_v<Placeholder, std::string_view, std::string>);
static_assert(!std::is_constructible_v<Placeholder, std::string_view, std::string_view>);
// A bool converts to an integer without a cast, so the number constructors have to keep it out or
// it would be printed as a number.
static_assert(!std::is_constructible_v<Placeholder, std::string_view, bool>);
static_assert(std::is_constructible_v<Placeholder, std::string_view, Own>);
static_assert(std::is_constructible_v<Placeholder, std::string_view, Outside>);

// The smallest 64-bit number is written as a subtraction because its digits without the sign do
// not fit the type.
TEST_F(TextTest, APlaceholderTakesOurTextANumberOrOutsideText) {
  const std::string amount = "1,250";
  const std::string name = "Bob";
  EXPECT_EQ(LocManager::Fill("{0} {1} {2} {3} {4}", {{"{0}", Own{amount}},
                                                     {"{1}", std::int64_t{-9'223'372'036'854'775'807} - 1},
                                                     {"{2}", 7u},
                                                     {"{3}", Outside{name}},
                                                     {"{4}", "ours"}}),
            "1,250 -9223372036854775808 7 \u2068Bob\u2069 ours");
}

// U+2068 opens an isolate and U+2069 closes it, so the right-to-left override U+202E in a name
// cannot turn round the words that follow the name.
TEST_F(TextTest, WhatCameFromOutsideIsSetApartFromItsSentence) {
  EXPECT_EQ(
      LocManager::Fill("{NAME} calls {MONEY}", {{"{NAME}", Outside{"\u202eevil"}}, {"{MONEY}", "1,250"}}),
      "\u2068\u202eevil\u2069 calls 1,250");
  // Its own isolate marks could close the isolate before its override ends, or leave it open.
  const std::tuple<std::string, std::string> cases[] = {
      {"\u2069\u202eevil", "\u2068\u202eevil\u2069"},
      {"\u2067\u2066ok\u2068", "\u2068ok\u2069"},
      {"\u202eP\u202c", "\u2068\u202eP\u202c\u2069"},
      {"", ""},
  };
  // The name's own isolate marks go, and one outer pair is added; an override with its end mark
  // stays, as it is confined by that pair. An empty name gets no marks at all.
  for (const auto& [name, isolated] : cases) {
    EXPECT_EQ(LocManager::Fill("{NAME}!", {{"{NAME}", Outside{name}}}), isolated + "!") << name;
    EXPECT_EQ(WithoutIsolates(isolated), WithoutIsolates(name));
  }
  // The last two bytes are the start of a three-byte mark, so the search must not read beyond the
  // end of the string.
  EXPECT_EQ(WithoutIsolates("a\u2068b\u2069\xE2\x81"), "ab\xE2\x81") << "a cut letter stays as it is";
  // A break in a name cannot start a line of its own, such as a made-up move in the history.
  const std::tuple<std::string, std::string> breaks[] = {
      {"Ann\nBob wins 9,000,000", "\u2068Ann Bob wins 9,000,000\u2069"},
      {"a\r\nb\u2028c\u2029d\u0085e\vf\fg", "\u2068a  b c d e f g\u2069"},
      {"\x1c\u202eevil\x1d\x1e", "\u2068 \u202eevil  \u2069"},
  };
  // One space stands for each break character, which is why \r\n leaves two.
  for (const auto& [name, isolated] : breaks) EXPECT_EQ(Isolate(name), isolated) << name;
}

TEST_F(TextTest, TheWordingKeepsWhatTheTablesRelyOn) {
  for (const char* code : {"EN", "TH", "IN"}) {
    Store(code);
    // A seat recognises a special hand by its name.
    std::set<std::string> specialHands;
    // The set drops equal names, so fewer than five means that two of these hands share a wording
    // in this language.
    for (int id = 76; id <= 80; ++id) specialHands.insert(texts.GetText(static_cast<enLanguage_Domino>(id)));
    EXPECT_EQ(specialHands.size(), 5u) << code;
    // A win without a showdown has no cards to fill in.
    EXPECT_THAT(texts.GetText(enLanguage::KEY_GAME4_MOVEHISTORY_JUST_WIN), testing::Not(HasSubstr("{CARD}")));
  }
}

TEST_F(TextTest, EveryEmoticonHasItsPictureAndFrames) {
  // The second pair of parentheses keeps the comma between the template arguments from splitting
  // the macro's argument.
  ASSERT_TRUE((GameRes::GetInstance().LoadData<QuillGame::ChatEmoj, QuillGame::ChatEmojItem>("ChatEmoj")));
  const auto rows = GameRes::GetInstance().GetData<QuillGame::ChatEmojItem>();
  ASSERT_FALSE(rows->empty());
  for (const auto& row : *rows) {
    EXPECT_NO_THROW(Build(
        fmt::format(R"(<image sprite="Emoticon/{0}"/><image sprite="Emoticon/{0}_01"/>)", row.mEmojName)));
  }
}

// KEY_TITLE exists in two tables, and the domino: prefix picks the second. KEY_GAME6_PLAY is found
// without a prefix, and a locID wins over the key beside it.
TEST_F(TextTest, TemplatesNameTextsOfAnyTable) {
  const Ref<Node> page =
      Build(R"(<text name="General" key="KEY_TITLE"/><text name="Domino" key="domino:KEY_TITLE"/>
                                  <text name="Machine" key="KEY_GAME6_PLAY"/>
                                  <text name="Numbered" key="KEY_TITLE" locID="6"/>)");
  EXPECT_EQ(Label(page, "Numbered"), "Password");
  EXPECT_EQ(Label(page, "General"), "Texas Hold'em");
  EXPECT_EQ(Label(page, "Domino"), "Domino QiuQiu");
  EXPECT_EQ(Label(page, "Machine"), "Play");

  const auto machine = page->GetComponentInChildren<UGUIGame6LocText>();
  machine->SetLocId(enLanguage_7Poker::KEY_GAME6_VIEW);
  EXPECT_EQ(Label(page, "Machine"), "Watch");
  // Zero means no id of its own, so the label goes back to the key from its template.
  machine->SetLocId(0);
  EXPECT_EQ(Label(page, "Machine"), "Play");

  EXPECT_THAT(
      [this] { Build("\n\n<text key='KEY_NO_SUCH'/>"); },
      testing::ThrowsMessage<TemplateError>(testing::AllOf(HasSubstr(":3"), HasSubstr("KEY_NO_SUCH"))));
}

// The label is built inactive so that it takes its text after the tables have changed.
TEST_F(TextTest, ALabelBreaksItsLineAtABreakTag) {
  const Ref<Node> page = Build(R"(<text name="Label" key="KEY_YES" active="false"/>)");
  GiveTable("language", "\x0a\x0c\x08\x01\x1a\x08up<br>to");
  GameRes::Init();
  page->Find("Label")->SetActive(true);
  EXPECT_EQ(Label(page, "Label"), "up\nto");
}

TEST_F(TextTest, PickingALanguageRelabelsThePage) {
  Store("IN");
  const Ref<Node> page = Build(R"(<use template="Shared/DropDown"/>
      <text name="General" key="KEY_PASSWORD"/><text name="Domino" key="KEY_GAME5_Rules"/>
      <text name="Hidden" key="KEY_PASSWORD" active="false"/><text name="Own" key="KEY_PASSWORD"/>
      <node name="Later" hit="true" pos="0 -200" size="400 320"/>)");
  // A disabled LocText does not follow the language, so this label keeps its Indonesian text
  // below.
  page->Find("Own")->GetComponent<LocText>()->SetEnabled(false);
  const auto selector = page->GetComponentInChildren<UIDropDown>();
  selector->ShowLanguages();
  selector->onItemEvent.Set(&*selector, [](int index) { UIDropDown::ChooseLanguage(index); });
  std::string heard;
  Subscribe(EVENT_CMD_LANGUAGE_CHANGE, &*selector, [&] { heard += UIDropDown::GetLanguageName(); });
  EXPECT_EQ(selector->mCurText->GetText(), "Indonesia");

  TapNode(selector->GetNode());
  // The node Later follows the drop-down in the page and takes hits, so the open list has to lie
  // above it wherever they overlap.
  TapNode(page->FindDescendant("1"));
  // The handler appends, so exactly "TH" means one event, raised when the new language was already
  // in force.
  EXPECT_EQ(heard, "TH");
  EXPECT_EQ(selector->mCurText->GetText(), "ไทย");
  EXPECT_EQ(Label(page, "General"), "รหัสผ่าน");
  EXPECT_EQ(Label(page, "Domino"), "กติกา");
  EXPECT_EQ(Label(page, "Own"), "Kata sandi");
  // It was inactive during the change and has to catch up when it is shown.
  page->Find("Hidden")->SetActive(true);
  EXPECT_EQ(Label(page, "Hidden"), "รหัสผ่าน");
}

TEST_F(TextTest, ADropDownReportsPicksAndClosesOnATapOutside) {
  const Ref<Node> page = Build(R"(<use template="Shared/DropDown" valueLists="A, B, B"/>)");
  const auto dropDown = page->GetComponentInChildren<UIDropDown>();
  const Ref<Node> list = page->FindDescendant("List");
  std::vector<std::string> calls;
  dropDown->onValueChange.Set(&*page, [&](const std::string& value) { calls.push_back(value); });
  dropDown->onItemEvent.Set(&*page, [&](int index) { calls.push_back(std::to_string(index)); });

  TapNode(dropDown->GetNode());
  ASSERT_TRUE(list->IsShown());
  EXPECT_TRUE(list->Find("0/Item_Checkmark")->GetComponent<Graphic>()->IsEnabled());
  EXPECT_FALSE(list->Find("1/Item_Checkmark")->GetComponent<Graphic>()->IsEnabled());
  Tap({-560, 310});
  EXPECT_FALSE(list->IsShown());
  EXPECT_THAT(calls, testing::IsEmpty());

  TapNode(dropDown->GetNode());
  // Opening the list a second time must not add its rows again.
  EXPECT_EQ(list->ChildCount(), 3);
  TapNode(list->Find("2"));
  EXPECT_FALSE(list->IsShown());
  // The value is reported before the index. Row 2 reports 1 because the index is that of the first
  // equal value in A, B, B.
  EXPECT_THAT(calls, ElementsAre("B", "1"));
}

TEST_F(TextTest, ABackgroundFollowsItsText) {
  const Ref<Node> page = Build(R"(<node name="Back"/>
      <text name="Label" script="UGUITextAdaptBkg" m_bkgRectTf="@Back" text="A line that needs some room"/>)");
  const auto label = page->Find("Label")->GetComponent<Text>();
  Wait(0.1);
  EXPECT_GT(label->GetNode()->Width(), 200);
  EXPECT_FLOAT_EQ(page->Find("Back")->Width(), label->PreferredWidth() + 20);

  label->SetText("Hi");
  Wait(0.2);
  // The background lags behind a shorter text: it is still wide after 0.2 s and has its final size
  // by 0.6 s.
  EXPECT_GT(page->Find("Back")->Width(), 200);
  Wait(0.4);
  EXPECT_EQ(page->Find("Back")->Size(), (Vec2{100, 24}));
}

}  // namespace
}  // namespace quill
