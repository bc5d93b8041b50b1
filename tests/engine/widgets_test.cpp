/*
 * Drives the widgets with the input a player would give and checks their values, their layout and
 * the signals they send. Helpers build a page, run a frame so that layouts settle, and record
 * signals as lines of text, which lets one comparison cover values and order together. Long labels
 * are watched through a shaper that wraps the real one and keeps the paragraphs it was given.
 * Tests for text fields and scroll views add their own Open, which replaces the current widget and
 * leaves any earlier page standing until it is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/fixture.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycled_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace quill {
namespace {

using testing::ElementsAre;
using Phase = PointerInput::Phase;

class WidgetTest : public EngineTest {
 protected:
  template <class T>
  std::vector<Ref<T>> All(const std::string& xml) {
    // The frame after building gives layouts and controls a chance to settle before a test
    // measures or taps them. Inactive widgets are found too, which some tests need for their
    // indices.
    page = Build(xml);
    Frames();
    return page->GetComponentsInChildren<T>(true);
  }
  template <class T>
  Ref<T> One(const std::string& xml) {
    // With no such widget on the page, at throws and ends the test there.
    return All<T>(xml).at(0);
  }
  template <class... Args>
  void Record(Signal<Args...>& signal, const std::string& name) {
    // The format has room for one value after the name, so this suits signals with a single
    // argument: a toggle recorded as "on" gives "on true".
    signal.Add(&owner, [this, name](Args... args) { events.push_back(fmt::format("{} {}", name, args...)); });
  }
  // The first Draw uses up what has changed so far. If anything asks for another drawing in the
  // next 60 frames, the widget is still busy.
  bool IsStill() {
    engine.Draw();
    Frames(60);
    return !engine.Draw();
  }

  Object owner;
  Ref<Node> page;
  std::vector<std::string> events;
};

TEST_F(WidgetTest, ToggleFlipsOnTapsAndReportsOnlyChanges) {
  const auto toggle = One<Toggle>(R"(<toggle style="check" text="Remember"/>)");
  Record(toggle->onValueChanged, "on");
  Tap({});
  EXPECT_TRUE(page->FindDescendant("Mark")->IsShown());
  // The tap has already switched it on, so this call changes nothing and sends nothing.
  toggle->SetOn(true);
  toggle->SetOn(false);
  toggle->SetInteractable(false);
  Tap({});
  EXPECT_FALSE(page->FindDescendant("Mark")->IsShown());
  EXPECT_THAT(events, ElementsAre("on true", "on false"));
}

TEST_F(WidgetTest, GroupKeepsOneToggleOn) {
  const auto tabs = All<Toggle>(R"(<row script="ToggleGroup" spacing="24" fit="both">
    <toggle style="tabToggle" text="A" on="true"/><toggle style="tabToggle" text="B"/></row>)");
  // Two tabs of 176 with a gap of 24 put the middle of the second at 12 + 88 = 100.
  EXPECT_EQ(tabs[1]->GetNode()->WorldPosition(), (Vec2{100, 0}));
  Record(tabs[0]->onValueChanged, "a");
  Record(tabs[1]->onValueChanged, "b");
  // Runs while the change is being reported, and asks that both toggles already have their new
  // state by then. A handler must not see both on or both off.
  tabs[0]->onValueChanged.Add(&owner, [&] { EXPECT_NE(tabs[0]->IsOn(), tabs[1]->IsOn()); });
  const Color plain = tabs[1]->Caption()->GetColor();
  Tap({100, 0});
  // Tapping the tab that is already on must neither switch it off nor report anything.
  Tap({100, 0});
  EXPECT_EQ(tabs[0]->Caption()->GetColor(), plain);
  page->SetActive(false);
  // The rule of one toggle holds while the group is hidden too, and the toggle that goes off
  // reports first.
  tabs[0]->SetOn(true);
  EXPECT_THAT(events, ElementsAre("a false", "b true", "b false", "a true"));
}

TEST_F(WidgetTest, SliderFollowsThePointerAlongItsTrack) {
  const auto sliders = All<Slider>(R"(<slider size="436 48" min="10" max="50" whole="true"/>
    <slider style="verticalSlider" size="48 236" pos="400 0"/>)");
  Record(sliders[0]->onValueChanged, "value");
  // The handle travels 400, from -200 to 200. A tap at 102 gives 10 + 40 * 302 / 400 = 40.2, which
  // rounds to 40, and the handle snaps to 100. The tap at 98 gives 39.8, so it is 40 again and
  // sends nothing.
  Tap({102, 0});
  Tap({98, 0});
  EXPECT_FLOAT_EQ(page->FindDescendant("Handle")->WorldPosition().x, 100);
  // The end is far past the track and off to its side: the value stops at 10 and the height is
  // ignored.
  Drag({100, 0}, {-500, 200}, 1);
  // The value 10 lies below the new range, so it is raised to 20 and reported.
  sliders[0]->SetRange(20, 30);
  EXPECT_THAT(events, ElementsAre("value 40", "value 10", "value 20"));
  Tap({400, 50});
  EXPECT_NEAR(sliders[1]->Value(), 0.75, 1e-6);
}

TEST_F(WidgetTest, SliderKeepsLargeAmountsExactWhileHidden) {
  // The maximum is just below 2^53, so a double still holds whole numbers up to it exactly. A
  // float would not.
  const auto slider = One<Slider>(R"(<slider active="false" whole="true" max="9000000000000001"/>)");
  slider->SetValue(123456789012345);
  EXPECT_EQ(static_cast<std::int64_t>(slider->Value()), 123456789012345);
  slider->SetNormalizedValue(1);
  EXPECT_EQ(static_cast<std::int64_t>(slider->Value()), 9000000000000001);
  // A range without width would mean dividing by zero, and it has to read as 0.
  slider->SetRange(5, 5);
  EXPECT_EQ(slider->NormalizedValue(), 0);
}

/// Keeps what each label asked the real shaper to lay out.
class RecordingShaper final : public TextShaper {
 public:
  explicit RecordingShaper(std::shared_ptr<TextShaper> real) : mReal(std::move(real)) {}
  // The paragraph is copied before it is passed on, so a test can look at it after the label has
  // moved on to another text.
  std::shared_ptr<const ShapedText> Shape(const Paragraph& paragraph) override {
    shaped.push_back(paragraph);
    return mReal->Shape(paragraph);
  }
  std::unique_ptr<TextLayout> LayOut(const Paragraph& paragraph) override {
    laidOut.push_back(paragraph);
    return mReal->LayOut(paragraph);
  }
  std::vector<Paragraph> laidOut;
  std::vector<Paragraph> shaped;

 private:
  std::shared_ptr<TextShaper> mReal;
};

TEST_F(WidgetTest, ALabelLaysOutNoMoreOfALongTextThanItCouldShow) {
  const auto shaper = std::make_shared<RecordingShaper>(engine.GetPlatform().text);
  // Labels fetch the shaper from the engine's platform, so it is swapped before they are built.
  engine.GetPlatform().text = shaper;
  struct Case {
    const char* label;
    std::string text;
    std::string_view ending;  ///< of what is laid out, before the ellipsis
    std::size_t most;         ///< bytes laid out at most
  };
  const std::string thai = "ที่";  // a letter and two marks
  std::string longThai;
  for (int i = 0; i < 30'000; ++i) longThai += thai;
  // The text is far longer than any label here can show, and `most` is what keeps the work
  // bounded. Labels of a fixed size get by with what fits them, while those that grow with their
  // text are held by kMostLetters. In the third case the text opens two direction controls, and
  // the cut has to close them in reverse order ahead of the ellipsis.
  const Case cases[] = {
      {R"(<text size="200 30"/>)", std::string(100'000, 'W'), "W", 700},
      {R"(<text size="200 30"/>)", longThai, "", 2000},
      {R"(<text size="200 30"/>)", "\u2067\u202e" + std::string(100'000, 'W'), "W\u202c\u2069", 720},
      {R"(<text size="200 30" rich="true"/>)", "<color=#ff0000>" + std::string(100'000, 'W') + "</color>",
       "W", 700},
      {R"(<text size="300 200" wrap="true"/>)", std::string(100'000, 'W'), "W", 5000},
      {R"(<text size="300 0" wrap="true" fit="height"/>)", std::string(100'000, 'W'), "W",
       Text::kMostLetters + 10},
      {R"(<text size="0 30" fit="width"/>)", std::string(100'000, 'W'), "W", Text::kMostLetters + 10},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    const Ref<Text> label = One<Text>(test.label);
    // Building the label may have shaped something as well, and only the long text is of interest
    // here.
    shaper->shaped.clear();
    label->SetText(test.text);
    engine.Draw();
    EXPECT_TRUE(label->IsCutOff());
    // The colour tags take 15 + 8 = 23 bytes, which are missing from the plain text. Cutting what
    // is shown leaves the text itself whole.
    EXPECT_EQ(label->PlainText().size(), label->GetText().size() - (test.text.starts_with("<") ? 23 : 0));
    ASSERT_FALSE(shaper->shaped.empty());
    for (const Paragraph& paragraph : shaper->shaped) {
      EXPECT_LE(paragraph.text.size(), test.most);
      // Has to stop the test on failure, because the line below subtracts the ellipsis from the
      // size without checking.
      ASSERT_TRUE(paragraph.text.ends_with("…"));
      const std::string_view kept(paragraph.text.data(),
                                  paragraph.text.size() - std::string_view("…").size());
      EXPECT_TRUE(kept.ends_with(test.ending)) << kept.substr(kept.size() - 12);
      // Never within a letter's bytes.
      if (test.text == longThai) {
        // A Thai letter or mark takes three bytes in UTF-8, so a cut at any other count would
        // leave broken bytes.
        EXPECT_EQ(kept.size() % 3, 0u);
      }
      // Colours must end with the kept text: a span past it would point into the ellipsis.
      for (const ColorSpan& span : paragraph.spans) EXPECT_LE(span.end, kept.size());
    }
    // Whatever was laid out, what shows fits; a right-to-left override is not broken into lines.
    if (!test.text.starts_with("\u2067")) {
      EXPECT_LE(label->Shaped().Size().x, label->GetNode()->Width() + 1);
    }
  }

  // A text that fits is laid out whole, as before.
  const Ref<Text> label = One<Text>(R"(<text size="200 30"/>)");
  label->SetText("Table 7");
  EXPECT_FALSE(label->IsCutOff());
  EXPECT_EQ(shaper->shaped.back().text, "Table 7");
}

TEST_F(WidgetTest, ALabelCutsALongTextBetweenLetters) {
  const auto shaper = std::make_shared<RecordingShaper>(engine.GetPlatform().text);
  engine.GetPlatform().text = shaper;
  const Ref<Text> label = One<Text>(R"(<text size="200 30"/>)");
  // What a reader takes for one letter can be several code points: three for the Thai one with its
  // marks, seven for the family, two for the flag and two for the accented e.
  for (const std::string_view letter : {"ที่", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466",
                                        "\U0001F1F9\U0001F1ED", "e\u0301"}) {
    // The x shifts the letters by one byte, hence the kept - 1 below. With the flag of 8 bytes,
    // proper cuts fall at 1, 9, 17 and so on.
    std::string text = "x";
    while (text.size() < 30'000) text += letter;
    shaper->shaped.clear();
    label->SetText(text);
    engine.Draw();
    ASSERT_TRUE(label->IsCutOff());
    for (const Paragraph& paragraph : shaper->shaped) {
      const std::size_t kept = paragraph.text.size() - std::string_view("…").size();
      EXPECT_EQ((kept - 1) % letter.size(), 0u) << "the cut falls within a letter " << letter;
    }
  }
}

/// Words, `letters` of them in all: "rule0001 says that a player keeps …".
std::string Words(std::size_t letters) {
  std::string text;
  // The running number makes sentences differ, so a piece of text in a failure message tells where
  // it was taken from. All of it is ASCII, so bytes and letters are the same count.
  for (int rule = 1; text.size() < letters; ++rule)
    text += fmt::format("rule{:04} says that a player keeps the chips won at the table. ", rule);
  text.resize(letters);
  return text;
}

/// The byte of `label` that shows at the bottom left corner of the view of `scroll`.
std::size_t ByteAtTheBottom(const Text& label, const ScrollView& scroll) {
  const Node& view = *scroll.GetNode();
  // Taken 4 units inside the view, so that it does not fall on the very edge.
  const Vec2 corner = view.LocalToWorld() * Vec2{view.LocalRect().min.x + 4, view.LocalRect().min.y + 4};
  const Vec2 local = label.GetNode()->LocalToWorld().Inverse() * corner;
  const Rect rect = label.ShapedRect();
  // Shaped text counts downwards from its top left corner, while nodes count upwards, so y is
  // turned round.
  return label.Shaped().IndexAt({local.x - rect.min.x, rect.max.y - local.y});
}

TEST_F(WidgetTest, ALabelThatScrollsLaysOutAllOfItselfAFewLinesAFrame) {
  const auto shaper = std::make_shared<RecordingShaper>(engine.GetPlatform().text);
  engine.GetPlatform().text = shaper;
  const Ref<Text> label = One<Text>(R"(<scroll size="600 300">
    <text wrap="true" align="left" valign="top" dock="fill-top" fit="height"/></scroll>)");
  const Ref<ScrollView> scroll = page->GetComponentInChildren<ScrollView>();
  const std::string text = Words(40'000);
  label->SetText(text);
  std::vector<float> heights{label->GetNode()->Height()};
  for (int frame = 0; frame < 120; ++frame) {
    Frames();
    // Keeps the different heights in order, which shows whether the label grew in steps or all at
    // once.
    if (heights.back() != label->GetNode()->Height()) heights.push_back(label->GetNode()->Height());
  }
  EXPECT_GT(heights.size(), 3u) << "it grows as it is laid out";
  // Has to come before the reference text is shaped, as that goes through the same recorder with
  // all 40,000 letters.
  for (const Paragraph& paragraph : shaper->shaped) EXPECT_LE(paragraph.text.size(), 6000u);
  // Shaping everything at once at the same width gives the height and line count that the
  // piecemeal layout must reach.
  const auto whole = shaper->Shape({.text = text, .font = label->GetFont(), .wrapWidth = 600});
  EXPECT_EQ(heights.back(), std::ceil(whole->Size().y));
  EXPECT_EQ(label->Shaped().LineCount(), whole->LineCount());
  EXPECT_FALSE(label->IsCutOff());

  // Zero is the bottom end of the content and one is the top.
  scroll->SetNormalizedPosition({0, 0});
  Frames();
  const std::size_t shown = ByteAtTheBottom(*label, *scroll);
  EXPECT_GT(shown, text.size() - 100) << "the last line is in view: " << text.substr(shown, 40);

  // One that does not scroll keeps to what it could show.
  label->GetNode()->SetParent(page);
  // The added full stop makes it a different text, so the label has to lay it out anew at its new
  // place.
  label->SetText(text + ".");
  Frames();
  EXPECT_TRUE(label->IsCutOff());
}

class InputTest : public WidgetTest {
 protected:
  // The tap at x = 200 is near the right end of the field, so it gives the focus and, for a short
  // value, puts the caret behind the last letter.
  void Open(const std::string& attributes) {
    field = One<InputField>("<input " + attributes + "/>");
    label = page->FindDescendant("Text")->GetComponent<Text>();
    Tap({200, 0});
  }
  void Send(Input input) {
    // Inputs get a frame each, so the effects of one are in place before the next arrives.
    window->Post(std::move(input));
    Frames();
  }
  void Type(std::string text) { Send(TextInput{std::move(text)}); }
  void Press(Key key) { Send(KeyInput{key}); }
  void Shift(Key key) { Send(KeyInput{.key = key, .shift = true}); }
  void Control(char letter) { Send(KeyInput{.key = Key{letter}, .control = true}); }
  /// The world position of the caret before a byte of the label.
  Vec2 Before(std::size_t index) {
    // The reverse of ByteAtTheBottom: from a byte to a place on screen, with y turned round in the
    // same way. Tests use it to tap or drag at a given letter without knowing the width of the
    // font.
    const Vec2 caret = label->Shaped().Caret(index).Center();
    const Rect rect = label->ShapedRect();
    return label->GetNode()->LocalToWorld() * Vec2{rect.min.x + caret.x, rect.max.y - caret.y};
  }

  Ref<InputField> field;
  Ref<Text> label;
};

TEST_F(InputTest, ReportsChangesThenTheEndOfEditing) {
  Open(R"(text="Name")");
  Record(field->onValueChanged, "change");
  Record(field->onEndEdit, "end");
  Record(field->onSubmit, "submit");
  EXPECT_TRUE(field->Placeholder()->IsShown());
  Type("ac");
  Press(Key::Left);
  Type("b");
  EXPECT_FALSE(field->Placeholder()->IsShown());
  // This is the text it already has, so no change is reported.
  field->SetText("abc");
  Press(Key::Enter);
  // Enter has ended the editing, so typed text has nowhere to go until Focus is called.
  Type("ignored");
  field->Focus();
  // Hiding the page ends the editing without a submit. Setting the text afterwards is still
  // reported.
  page->SetActive(false);
  field->SetText("later");
  EXPECT_THAT(events,
              ElementsAre("change ac", "change abc", "end abc", "submit abc", "end abc", "change later"));
}

TEST_F(InputTest, AHandlerMayRewriteTheTextWithoutMovingTheCaret) {
  Open(R"(value="ad")");
  field->onValueChanged.Add(&owner, [&](std::string text) {
    std::ranges::replace(text, 'B', 'b');
    // SetText sends the signal again from within the handler. The second round finds no B, sets
    // the same text and so comes to an end.
    field->SetText(text);
  });
  Press(Key::Left);
  Type("B");
  // Lands behind the b only if the caret stayed where typing had left it.
  Type("c");
  EXPECT_EQ(label->GetText(), "abcd");
}

TEST_F(InputTest, TakesOnlyWhatItsRulesAllow) {
  // The first paste holds a tab, a line break, a stray byte, an encoded surrogate and a letter cut
  // short, and only the three valid letters may remain. The limit counts code points: a plus the
  // three that make up the first Thai syllable is 4, although that is 10 bytes.
  const struct {
    std::string attributes, pasted, kept;
  } cases[] = {
      {"", "a\tb\r\nc\xff\xed\xa0\x80\xe0\xb8", "abc"},
      {R"(multiLine="true")", "a\r\nb", "a\nb"},
      {R"(content="digits")", "-1,2a.3", "123"},
      {R"(content="decimal")", "1,2.3.4", "12.34"},
      {R"(limit="4" value="a")", "น้ำแข็ง", "aน้ำ"},
      {R"(readOnly="true" value="a")", "b", "a"},
      {R"(interactable="false")", "b", ""},
  };
  for (const auto& [attributes, pasted, kept] : cases) {
    Open(attributes);
    window->SetClipboard(pasted);
    Control('v');
    EXPECT_EQ(field->GetText(), kept) << attributes;
    // Without this the old field would still lie in the place where the next one is tapped.
    page->Destroy();
  }
}

TEST_F(InputTest, SelectsByKeysAndPointer) {
  Open(R"(value="one two three")");
  Shift(Key::Left);
  Shift(Key::Left);
  Control('x');
  EXPECT_EQ(window->Clipboard(), "ee");
  Wait(1);
  // Bytes 1 to 6 of "one two thr", the text left after the cut.
  Drag(Before(1), Before(6));
  Control('c');
  EXPECT_EQ(window->Clipboard(), "ne tw");
  // The pause keeps the drag apart from the two taps, which together must count as one double
  // click and select the word "two".
  Wait(1);
  Tap(Before(5));
  Tap(Before(5));
  Type("2");
  EXPECT_EQ(field->GetText(), "one 2 thr");
}

TEST_F(InputTest, ErasesThaiByMarksAndEmojiWhole) {
  Open(R"(value="ที่ที่👍🏽")");
  // The thumb and its skin tone are two code points but go together. The next Backspace takes only
  // the last mark off the Thai letter, whereas Delete further down removes a letter along with its
  // marks.
  Press(Key::Backspace);
  Press(Key::Backspace);
  EXPECT_EQ(field->GetText(), "ที่ที");
  Press(Key::Home);
  Press(Key::Delete);
  EXPECT_EQ(field->GetText(), "ที");
}

TEST_F(InputTest, ACompositionShowsButCountsOnlyOnceCommitted) {
  Open(R"(value="ab")");
  Press(Key::Left);
  // The flag marks text that an input method is still composing. The label shows it at the caret,
  // and the committed text then takes its place.
  Send(TextInput{"ni", true});
  EXPECT_EQ(label->GetText(), "anib");
  EXPECT_EQ(field->GetText(), "ab");
  Type("你");
  EXPECT_EQ(label->GetText(), "a你b");
}

TEST_F(InputTest, APasswordIsNeitherShownNorCopied) {
  Open(R"(content="password")");
  window->SetClipboard("mine");
  Type("aก1");
  Press(Key::Left);
  // Shown as bullets of three bytes, the letters have other offsets in the label than in the
  // value, where a takes one byte. Backspace has to remove the right one.
  Press(Key::Backspace);
  Send(TextInput{"secret", true});
  Control('a');
  Control('c');
  // Neither copy nor cut may touch the clipboard, and a refused cut must leave the text as it was.
  Control('x');
  EXPECT_EQ(field->GetText(), "a1");
  EXPECT_EQ(label->GetText(), "••");
  EXPECT_EQ(window->Clipboard(), "mine");
}

TEST_F(InputTest, KeepsTheCaretInViewAndComesToRest) {
  Open("");
  Type(std::string(100, 'w'));
  // The text is wider than the field, so it slides until the caret is just inside the right edge.
  // Home brings it back to the left edge.
  EXPECT_NEAR(Before(100).x, 188, 1);
  Press(Key::Home);
  EXPECT_NEAR(Before(0).x, -190, 1);
  // The field still has the focus here, so even its caret must stop asking for new drawings after
  // a time.
  Wait(11);
  EXPECT_TRUE(IsStill());
}

TEST_F(InputTest, SeveralLinesWrapScrollAndTakeArrows) {
  Open(R"(style="textArea" size="420 100")");
  for (int i = 0; i < 30; ++i) Type("word ");
  for (const char* line : {"first", "second"}) {
    Press(Key::Enter);
    Type(line);
  }
  EXPECT_GT(label->Shaped().LineCount(), 4);
  // The area reaches down to -50, so this caret is inside it only if the text has scrolled.
  EXPECT_GT(Before(field->GetText().size()).y, -36);
  // From the end of "second" the caret goes up into "first". Home and End then keep to that line
  // instead of the whole text.
  Press(Key::Up);
  Press(Key::Home);
  Type(">");
  Press(Key::End);
  Type("<");
  EXPECT_THAT(field->GetText(), testing::EndsWith("word \n>first<\nsecond"));
}

TEST_F(InputTest, TabSkipsFieldsThatCannotBeReached) {
  // The indices include the fields that cannot be reached: 0 lies under the veil, 2 is inactive
  // and 3 is read-only. Tab therefore goes from 1 to 4 and round to 1 again.
  const auto fields = All<InputField>(R"(<input pos="0 200"/><node style="veil"/><input pos="0 100"/>
    <input active="false"/><input readOnly="true"/><input pos="0 -100" value="old"/>)");
  Tap({0, 100});
  Press(Key::Tab);
  Type("new");
  // Arriving by Tab selects what is there, so typing replaces "old" instead of adding to it.
  EXPECT_EQ(fields[4]->GetText(), "new");
  Press(Key::Tab);
  EXPECT_TRUE(fields[1]->IsFocused());
  Shift(Key::Tab);
  EXPECT_TRUE(fields[4]->IsFocused());
}

TEST_F(InputTest, EnterSubmitsNothingFromUnderAnotherPage) {
  Open(R"(value="hello")");
  Record(field->onSubmit, "submit");
  const Ref<Node> dialog = Build(R"(<node style="veil"/>)");
  // The field keeps its focus under the veil but must not act on the key. Once the veil is gone,
  // the same key submits without another tap.
  Press(Key::Enter);
  EXPECT_THAT(events, ElementsAre());
  dialog->Destroy();
  Press(Key::Enter);
  EXPECT_THAT(events, ElementsAre("submit hello"));
}

class ScrollTest : public WidgetTest {
 protected:
  /// A view of 200 onto ten buttons of 100.
  void Open(const std::string& attributes = "") {
    // Ten rows make 1000 units behind a view of 200, so the content can travel 800.
    scroll = One<ScrollView>(R"(<scroll size="300 200" )" + attributes + R"(><column style="list" spacing="0">
      <repeat count="10"><button size="0 100"/></repeat></column></scroll>)");
  }
  // Grows as the view moves down: 0 at the top, 800 at the end.
  float Travel() const { return scroll->Content()->AnchoredPosition().y; }

  Ref<ScrollView> scroll;
};

TEST_F(ScrollTest, AFlingCoastsToRestAndClicksNothing) {
  Open();
  for (const auto& button : page->GetComponentsInChildren<Button>())
    button->onClick.Add(&owner, [] { FAIL(); });
  Drag({0, -50}, {0, 50});
  EXPECT_NEAR(Travel(), 100, 12);
  Wait(3);
  // The drag alone moved about 100, so the rest comes from the speed it had when let go.
  EXPECT_GT(Travel(), 250);
  EXPECT_TRUE(IsStill());
}

TEST_F(ScrollTest, ARowThatTheWheelBringsUnderThePointerTakesTheClickAtOnce) {
  Open();
  const auto buttons = page->GetComponentsInChildren<Button>();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->onClick.Add(&owner, [this, i] { events.push_back(fmt::format("row {}", i)); });
  window->Post(PointerInput{Phase::Move, Pixel({0, 50})});
  Wait(1);
  window->Post(WheelInput{Pixel({0, 50}), {0, -2}});
  Wait(0.2);
  // The player scrolled it there: it did not come up by itself.
  window->Post(PointerInput{Phase::Down, Pixel({0, 50})});
  window->Post(PointerInput{Phase::Up, Pixel({0, 50})});
  Frames();
  EXPECT_THAT(events, ElementsAre("row 2"));
}

TEST_F(ScrollTest, TheEndsStretchOrHold) {
  for (const bool elastic : {true, false}) {
    Open(elastic ? "" : R"(movement="clamped")");
    Drag({0, 50}, {0, -50});
    EXPECT_EQ(Travel() < -20, elastic);
    // The pull was 100 long, but past the end the content follows it only in part, and then it
    // springs back to 0.
    EXPECT_GT(Travel(), -70);
    Wait(1.5);
    EXPECT_NEAR(Travel(), 0, 0.01);
    EXPECT_TRUE(IsStill());
    page->Destroy();
  }
}

TEST_F(ScrollTest, TheWheelStopsAtTheEnd) {
  Open();
  window->Post(WheelInput{Pixel({}), {0, -2}});
  Wait(1);
  // That is 90 a notch. The next 50 notches would go far beyond the end, so the travel stops at
  // 800.
  EXPECT_NEAR(Travel(), 180, 0.01);
  window->Post(WheelInput{Pixel({}), {0, -50}});
  Wait(1);
  EXPECT_NEAR(Travel(), 800, 0.01);
  EXPECT_EQ(scroll->NormalizedPosition().y, 0);
}

TEST_F(ScrollTest, PositionIsSetBeforeFirstShownAndFollowsShrinking) {
  Open(R"(active="false")");
  std::vector<float> reported;
  scroll->onValueChanged.Add(&owner, [&](Vec2 position) { reported.push_back(position.y); });
  scroll->SetVerticalPosition(0.25f);
  scroll->SetVerticalPosition(0.25f);
  // Positions count from the bottom, so 0.25 leaves three quarters of the travel above: 0.75 * 800
  // = 600. The repeated call is not reported.
  EXPECT_EQ(Travel(), 600);
  scroll->SetActive(true);
  for (int i = 0; i < 7; ++i) scroll->Content()->Child(0)->Destroy();
  Frames(2);
  // Three rows of 100 remain, which leaves only 100 to travel. The view is held at that new end,
  // and so it reports 0.
  EXPECT_EQ(Travel(), 100);
  EXPECT_THAT(reported, ElementsAre(0.25f, 0));
}

TEST_F(ScrollTest, AViewAtItsEndStaysThereAsItsContentGrows) {
  Open();
  const Ref<Node> rows = scroll->Content();
  scroll->SetVerticalPosition(0);
  InstantiateText(R"(<button size="0 100"/>)", rows);
  Frames(2);
  EXPECT_EQ(scroll->NormalizedPosition().y, 0);
  // Eleven rows give 1100 - 200 = 900, the new end. Further down the travel stays at 450 though
  // its share of the whole changes.
  EXPECT_NEAR(Travel(), 900, 0.01);
  // Elsewhere it stays where it is.
  scroll->SetVerticalPosition(0.5f);
  InstantiateText(R"(<button size="0 100"/>)", rows);
  Frames(2);
  EXPECT_NEAR(Travel(), 450, 0.01);
}

TEST_F(ScrollTest, ViewsThatMirrorEachOtherStillCoast) {
  Open(R"(pos="400 0")");
  const Ref<ScrollView> other = scroll;
  Open();
  // The views set each other's position, so a move comes back to the view that began it. That echo
  // must neither go round for ever nor stop the coasting.
  scroll->onValueChanged.Add(&*other, &ScrollView::SetNormalizedPosition);
  other->onValueChanged.Add(&*scroll, &ScrollView::SetNormalizedPosition);
  Drag({0, -50}, {0, 50});
  Wait(3);
  EXPECT_GT(Travel(), 250);
  EXPECT_NEAR(other->Content()->AnchoredPosition().y, Travel(), 0.5);
}

TEST_F(WidgetTest, RecycledListFillsOnlyWhatComesIntoView) {
  const auto list = One<RecycledList>(R"(<scroll script="RecycledList" size="400 200" columns="2">
    <node><text size="200 50" hit="true"/></node></scroll>)");
  int fills = 0;
  const auto fill = [&](Text& row, int index) {
    ++fills;
    row.SetText(std::to_string(index));
  };
  // NodeAt counts from the bottom left corner of the screen, so half the screen is added to a
  // world position. Whatever is hit there without a Text reads as "none".
  const auto textAt = [&](Vec2 world) {
    const auto text = Controls::NodeAt(Screen::Size() / 2 + world)->GetComponent<Text>();
    return text ? text->GetText() : "none";
  };
  list->SetItems<Text>(20001, fill);
  // This point is in the right column and 75 below the top, so in the second row: items 2 and 3.
  EXPECT_EQ(textAt({100, 25}), "3");
  list->Content()->SetAnchoredPosition({0, 50});
  Frames();
  EXPECT_EQ(fills, 12);

  list->SetVerticalPosition(0);
  // The odd item out stands alone in the last row, with nothing to its right. The eleven children
  // counted below serve all 20001 items.
  EXPECT_EQ(textAt({-100, -75}), "20000");
  EXPECT_EQ(textAt({100, -75}), "none");
  EXPECT_EQ(list->Content()->ChildCount(), 11);
  Frames();
  EXPECT_TRUE(IsStill());

  // The view was at the far end of a long list, and the short one must come into view from its
  // top.
  list->SetItems<Text>(3, fill);
  Frames();
  EXPECT_EQ(textAt({-100, 25}), "2");
  EXPECT_EQ(textAt({100, 25}), "none");
}

TEST_F(WidgetTest, LayoutsPlaceTheirActiveChildren) {
  // Three of the four children count, as one is inactive, and one has its pivot in a corner, which
  // must not shift the others. Padding runs left, top, right, bottom: in the second row the last
  // child ends 20 from the right, at 200 - 20 - 20 = 160. The grid of two rows fills downwards
  // first, so its third child starts the second column.
  const struct {
    std::string tag, attributes;
    Vec2 size, last;
  } cases[] = {
      {"row", R"(size="400 100" spacing="10")", {400, 100}, {-80, 0}},
      {"row", R"(size="400 100" justify="end" align="start" padding="0 5 20 0")", {400, 100}, {160, 35}},
      {"row", R"(fit="both" spacing="10" padding="5")", {150, 30}, {50, 0}},
      {"column", R"(size="100 0" fit="height" align="end")", {100, 60}, {30, -20}},
      {"grid", R"(size="100 0" spacing="10 4" fit="height")", {100, 44}, {-30, -12}},
      {"grid", R"(rows="2" cell="50 30" fit="both")", {100, 60}, {25, 15}},
  };
  for (const auto& [tag, attributes, size, last] : cases) {
    const auto layout =
        One<LayoutGroup>(fmt::format(R"(<{0} {1}><node size="40 20"/><node size="40 20" active="false"/>
      <node size="40 20" pivot="top-left"/><node size="40 20"/></{0}>)",
                                     tag, attributes));
    EXPECT_EQ(layout->GetNode()->Size(), size) << attributes;
    EXPECT_EQ(layout->GetNode()->Child(3)->WorldPosition(), last) << attributes;
  }
}

TEST_F(WidgetTest, NestedLayoutsFollowAWrappingLabelUntilSwitchedOff) {
  const auto outer = One<ColumnLayout>(R"(<column size="120 0" fit="height" align="stretch">
    <column fit="height" align="stretch"><text name="Text" wrap="true" fit="height" text="a"/></column></column>)");
  const auto text = page->FindDescendant("Text")->GetComponent<Text>();
  const float line = outer->GetNode()->Height();
  text->SetText("several words that need more than two lines");
  Frames();
  EXPECT_GT(outer->GetNode()->Height(), 2 * line);
  // The height has to pass from the label through both columns within one frame.
  EXPECT_EQ(outer->GetNode()->Size(), text->GetNode()->Size());
  EXPECT_TRUE(IsStill());

  outer->SetEnabled(false);
  text->SetText("a");
  Frames();
  // The label shrinks again, but the outer column, once switched off, keeps its last height.
  EXPECT_GT(outer->GetNode()->Height(), 2 * line);
}

}  // namespace
}  // namespace quill
