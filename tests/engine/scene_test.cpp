/*
 * Checks the scene tree: component hooks, deferred destruction, world transforms, window scaling,
 * hit testing, redrawing on change, labels and page templates. Tests build a page from markup, run
 * frames in virtual time and look at the tree, the pixels or a journal. Probe components write
 * that journal into state held by the engine, and TakeJournal hands it over and empties it.
 * Destroy works in two steps, which several tests lean on: nodes are hidden at once but can be
 * used until the frame ends.
 */
#include <gmock/gmock.h>

#include "engine/canvas.h"
#include "engine/element.h"
#include "engine/fixture.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reached through the engine's State, so a Probe made by markup can write to it without a pointer
// to the test.
struct Journal {
  std::vector<std::string> lines;
};

// The exchange leaves the journal empty, so an expectation sees only the hooks that ran since the
// last call.
std::vector<std::string> TakeJournal() { return std::exchange(Engine::Get().State<Journal>().lines, {}); }

/// Writes down its hooks, and offers a field of every kind.
class Probe : public Component {
 public:
  // Markup refers to these fields by their member names, as in bind="mButton" or mSpeed="2.5", so
  // renaming one breaks the templates in the tests below.
  void Bind(Binder& binder) override {
    QUILL_BIND(binder, mButton, mLabel, mLabels, mOther, mSpeed, mOptional);
  }

  Ref<Button> mButton;
  Ref<Text> mLabel;
  std::vector<Ref<Text>> mLabels;
  Ref<Node> mOther;
  Ref<Node> mOptional;
  float mSpeed = 0;

 private:
  void Note(const char* hook) {
    Engine::Get().State<Journal>().lines.push_back(GetNode()->Name() + " " + hook);
  }
  void OnCreated() override { Note("created"); }
  void OnShown() override { Note("shown"); }
  void OnStart() override { Note("started"); }
  void OnUpdate() override { Note("updated"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroyed() override { Note("destroyed"); }
};
QUILL_SCRIPT(Probe)

class DragProbe : public Component, public DragHandler {
 public:
  void OnEndDrag(const PointerEvent&) override { ++drags; }
  int drags = 0;
};
QUILL_SCRIPT(DragProbe)

using Scene = EngineTest;

TEST_F(Scene, HooksFollowTheAncestorsAndTheEnabledFlag) {
  const Ref<Node> page =
      Build(R"(<node name="a" script="Probe"><node name="b" script="Probe" active="false"/></node>)");
  const Ref<Node> a = page->Find("a");
  const Ref<Node> b = page->Find("a/b");
  // Nothing comes from b yet: a component under an inactive node gets even its created hook only
  // once it is first shown.
  EXPECT_THAT(TakeJournal(), ElementsAre("a created", "a shown"));
  Frames();
  EXPECT_THAT(TakeJournal(), ElementsAre("a started", "a updated"));

  // Disabling a component hides that component alone. The node stays active, so its child b can
  // still come up.
  a->GetComponent<Probe>()->SetEnabled(false);
  b->SetActive(true);
  Frames();
  EXPECT_THAT(TakeJournal(), ElementsAre("a hidden", "b created", "b shown", "b started", "b updated"));

  page->Destroy();
  // Only b is hidden here, since a was hidden when it was disabled. The destroyed hooks wait for
  // the end of the frame.
  EXPECT_THAT(TakeJournal(), ElementsAre("b hidden"));
  EXPECT_EQ(b->Name(), "b") << "it can be followed until the frame ends";
  Frames();
  EXPECT_THAT(TakeJournal(), ElementsAre("a destroyed", "b destroyed"));
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Name(), std::logic_error);
}

TEST_F(Scene, APageMayCloseItselfInItsOwnHandlerWhileItAnimates) {
  const Ref<Node> page = Build(R"(<node script="Probe"><button bind="mButton" size="100 50"/></node>)");
  const Ref<Probe> probe = page->GetComponentInChildren<Probe>();
  bool calledBack = false;
  probe->Animate().LocalMoveX(probe->mButton, 10, 1).OnComplete([&] { calledBack = true; });
  probe->After(1, [&] { calledBack = true; });
  probe->mButton->onClick.Add(probe.Get(), [&] {
    // The handler goes on after destroying its own page, and the reference to the button still
    // works because the nodes live until the frame ends. The tween and the timer, both due after 1
    // s, must not fire during the 2 s wait.
    page->Destroy();
    probe->mButton->SetActive(false);
  });
  Tap({0, 0});
  Wait(2);
  EXPECT_FALSE(page);
  EXPECT_FALSE(calledBack);
}

TEST_F(Scene, AFailingHandlerIsReportedAndTheFrameGoesOn) {
  std::vector<std::string> caught;
  // Replaces the fixture's handler, which would turn the expected error into a test failure.
  engine.onCaught = [&](const std::string& what) { caught.push_back(what); };
  const Ref<Probe> probe = Build(R"(<node script="Probe"/>)")->GetComponentInChildren<Probe>();
  bool later = false;
  // No markup bound mLabel, so using it throws an error that names the type Text.
  probe->After(0, [&] { probe->mLabel->SetText("x"); });
  probe->After(0, [&] { later = true; });
  Frames(2);
  EXPECT_THAT(caught, ElementsAre(HasSubstr("Text")));
  EXPECT_TRUE(later);
}

TEST_F(Scene, ReparentingKeepsTheWorldPosition) {
  const Ref<Node> page = Build(R"(<node name="turned" pos="100 50" angle="90" scale="2" size="80 40"/>
                                  <node name="chip" dock="top-left" pos="10 -10" size="20 20"/>)");
  const Ref<Node> chip = page->Find("chip");
  // The top left corner of the 1136 by 640 page is at (-568, 320), and the chip is 10 in from both
  // edges.
  EXPECT_EQ(chip->WorldPosition(), (Vec2{-558, 310}));
  chip->SetParent(page->Find("turned"));
  EXPECT_EQ(chip->WorldPosition(), (Vec2{-558, 310}));
  // Seen from the new parent at (100, 50) the chip is at (-658, 260). Undoing the turn of 90
  // degrees gives (260, 658), and undoing the scale of 2 gives (130, 329).
  EXPECT_EQ(chip->LocalPosition(), (Vec2{130, 329}));
  EXPECT_EQ(chip->WorldAngle(), 0);
}

TEST_F(Scene, TheWholeReferenceShowsInAnyWindowAndTheWorldStaysPut) {
  const Ref<Node> page = Build(R"(<node name="middle" pos="200 100"/>)");
  // The scale is the smaller of width / 1136 and height / 640, and the other side gains units. For
  // 568 by 640 it is 0.5, which makes 1136 by 1280 units.
  for (const auto& [pixels, units] : {std::pair<Vec2, Vec2>{{2272, 1280}, {1136, 640}},
                                      {{2560, 640}, {2560, 640}},
                                      {{568, 640}, {1136, 1280}}}) {
    window->Resize(pixels);
    Frames();
    EXPECT_NEAR(page->Width(), units.x, 0.01);
    EXPECT_NEAR(page->Height(), units.y, 0.01);
    EXPECT_EQ(page->Find("middle")->WorldPosition(), (Vec2{200, 100}));
  }
}

TEST_F(Scene, ThePointerReachesOnlyWhatIsOnTopAndInsideItsClip) {
  const Ref<Node> page = Build(R"(
    <node angle="90" size="200 100" clip="true" script="DragProbe"><button name="b" size="400 40"/></node>
    <canvas name="veil" order="5" size="2000 2000" hit="true" active="false"/>)");
  const Ref<Button> button = page->GetComponentInChildren<Button>();
  int clicks = 0;
  button->onClick.Add(button.Get(), [&] { ++clicks; });

  // Turned by 90 degrees, the clip spans 50 to either side and 100 up and down, while the button
  // spans 20 and 200. So (0, 90) hits, (0, 150) is on the button but clipped, and (90, 0) misses.
  Tap({0, 90});
  EXPECT_EQ(clicks, 1) << "turned with its parent";
  Tap({0, 150});
  Tap({90, 0});
  EXPECT_EQ(clicks, 1) << "outside the clip, and where it would be unturned";
  Drag({0, 0}, {0, 60});
  EXPECT_EQ(clicks, 1) << "a drag never clicks";
  EXPECT_EQ(page->GetComponentInChildren<DragProbe>()->drags, 1);

  page->Find("veil")->SetActive(true);
  // Placed first among its siblings the veil would lie at the bottom, so only its order of 5 can
  // keep it on top.
  page->Find("veil")->SetSiblingIndex(0);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1) << "the sorting order counts before the tree's";
}

TEST_F(Scene, DrawsOnlyWhenSomethingHasChanged) {
  const Ref<Node> page = Build(R"(<image size="100 100" fill="#ff0000"/><text text="1"/>)");
  EXPECT_EQ(ColorAt({40, 40}), Color::FromRgb(0xff0000));
  // Both calls set what is already there, so they must not ask for a new drawing.
  page->GetComponentInChildren<Text>()->SetText("1");
  page->Child(0)->SetAnchoredPosition({});
  Wait(1);
  EXPECT_FALSE(engine.Draw());
  page->Child(0)->SetAnchoredPosition({0, 100});
  EXPECT_EQ(ColorAt({40, 140}), Color::FromRgb(0xff0000));
  EXPECT_EQ(ColorAt({40, 40}), Color::FromRgb(0));
}

TEST_F(Scene, LabelsShrinkThenCutAndReadMarkupOnlyWhenRich) {
  const Ref<Text> label = Build(R"(<text size="100 30" rich="true"/>)")->GetComponentInChildren<Text>();
  label->SetText("Twelve chips");
  EXPECT_GT(label->PreferredWidth(), 100);
  EXPECT_LE(label->ShapedRect().Size().x, 100.5f);
  EXPECT_FALSE(label->IsCutOff());
  label->SetText("Twelve thousand chips and more");
  EXPECT_TRUE(label->IsCutOff());
  EXPECT_EQ(label->Shaped().LineCount(), 1);

  // Only the first, well-formed pair counts as markup. The surplus closing tag, the colour that is
  // not in hex, the invalid byte and the escaped text all stay as plain letters.
  label->SetText("<color=#ff000080>a</color></color><color=red>\xff" + Text::Escape("<color=#00ff00>&lt;"));
  EXPECT_EQ(label->PlainText(), "a</color><color=red>\xff<color=#00ff00>&lt;");
  EXPECT_TRUE(engine.Draw());
}

TEST_F(Scene, TemplatesBindRepeatIncludeAndClone) {
  const Ref<Node> page = InstantiateText(R"(
    <use template="Shared/Dialog" closeBind="mButton" script="Probe" mSpeed="2.5" mOther="@Rule">
      <template name="Cell"><param name="word" value="none"/><text text="{word}"/></template>
      <repeat each="a b" step="30 0"><use template="Cell" word="{item}{n}" bind="mLabels" pos="5 0"/></repeat>
      <node name="Row" script="Probe" active="false" bind="mOptional"><button text="hi" captionBind="mLabel"/></node>
      <set node="Title" bind="mLabel"/>
    </use>)",
                                         {});
  const Ref<Probe> probe = page->GetComponent<Probe>();
  EXPECT_EQ(probe->mSpeed, 2.5f);
  EXPECT_EQ(probe->mOther->Name(), "Rule");
  EXPECT_EQ(probe->mLabel->GetNode()->Name(), "Title");
  ASSERT_EQ(probe->mLabels.size(), 2u);
  EXPECT_EQ(probe->mLabels[1]->GetText(), "b2");
  // The second copy is shifted by one step of 30 and adds its own 5. The counter n starts at 1,
  // hence "b2" above.
  EXPECT_EQ(probe->mLabels[1]->GetNode()->AnchoredPosition().x, 35);
  EXPECT_EQ(probe->mLabels[1]->GetNode()->Parent()->Name(), "Body");

  const Ref<Node> row = Clone(page->FindDescendant("Row"), page);
  // Row itself is inactive, yet its clone is shown, and the clone's bindings lead to its own
  // children instead of those of Row.
  EXPECT_TRUE(row->IsShown());
  EXPECT_TRUE(row->GetComponent<Probe>()->mLabel->GetNode()->IsInside(*row));
}

TEST_F(Scene, AFaultyTemplateNamesItsLineAndLeavesNothing) {
  for (const std::string fault :
       {R"(<text bind="mMissing"/>)", R"(<image sprite="No/Such"/>)", R"(<node script="Nobody"/>)",
        R"(<image bind="mLabel"/>)", R"(<text colour="#ffffff"/>)", R"(<node pos="1 x"/>)",
        R"(<text style="none"/>)", R"(<text color="{none}"/>)", R"(<use template="No/Such"/>)",
        R"(<node script="Probe" mOther="@Nowhere"/>)", "<thing/>", "<node a=b/>"}) {
    try {
      InstantiateText("<page script=\"Probe\">\n\n" + fault + "</page>", {});
      ADD_FAILURE() << fault;
    } catch (const TemplateError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("text:3: ")) << fault;
    }
    EXPECT_EQ(engine.Root().ChildCount(), 0);
  }
  // Asking for a missing page by name gives an empty reference, while a use tag that names one is
  // an error.
  EXPECT_FALSE(Instantiate("No/Such", {}));
}

}  // namespace
}  // namespace quill
