#include <gmock/gmock.h>

#include "engine/fixture.h"

namespace quill {
namespace {

using testing::ElementsAre;
using Phase = PointerInput::Phase;

/// Two buttons in one place, `Under` below `Over`, and presses posted as they come, without waiting.
class PressTimingTest : public EngineTest {
 public:
  PressTimingTest() {
    page = Build(R"(<button name="Under" size="200 80"/><button name="Over" size="200 80" active="false"/>)");
    for (const char* name : {"Under", "Over"}) {
      const Ref<Node> node = page->FindDescendant(name);
      node->GetComponent<Button>()->onClick.Add(&owner, [this, name] { clicks.emplace_back(name); });
    }
    Wait(1);
  }
  using EngineTest::Frames;
  using EngineTest::Wait;
  Ref<Node> Get(const char* name) const { return page->FindDescendant(name); }
  void Post(Phase phase, Vec2 world = {}) { window->Post(PointerInput{phase, Pixel(world)}); }
  /// The press moves the pointer there first.
  void Click(Vec2 world = {}) {
    Post(Phase::Down, world);
    Frames();
    Post(Phase::Up, world);
    Frames();
  }

  Object owner;
  Ref<Node> page;
  std::vector<std::string> clicks;
};

/// The ways in which a control comes up under a pointer that rests at the centre.
struct ComingUp {
  const char* how;
  std::function<void(PressTimingTest&)> bringUp;
  const char* comesUp;
  /// What a click there takes before.
  const char* before;
};

std::vector<ComingUp> WaysOfComingUp() {
  return {
      {"shown", [](PressTimingTest& test) { test.Get("Over")->SetActive(true); }, "Over", "Under"},
      {"uncovered", [](PressTimingTest& test) { test.Get("Over")->SetActive(false); }, "Under", "Over"},
      {"moved in", [](PressTimingTest& test) { test.Get("Over")->SetLocalX(0); }, "Over", "Under"},
      {"on a page that opened",
       [](PressTimingTest& test) {
         test.page->SetActive(false);
         test.Frames();
         test.page->SetActive(true);
       },
       "Under", "Under"},
      // It stayed where it was, but it is not what it was when the player aimed at it.
      {"switched on",
       [](PressTimingTest& test) { test.Get("Under")->GetComponent<Button>()->SetInteractable(true); },
       "Under", nullptr},
      {"given another meaning", [](PressTimingTest& test) { Controls::CameUp(test.Get("Under")); }, "Under",
       "Under"},
  };
}

/// Lays out the two buttons as they are before the control comes up, with the pointer resting on them.
void Prepare(PressTimingTest& test, const ComingUp& c) {
  const std::string_view how = c.how;
  test.Get("Over")->SetActive(how == "uncovered" || how == "moved in");
  test.Get("Over")->SetLocalX(how == "moved in" ? 400 : 0);
  test.Get("Under")->GetComponent<Button>()->SetInteractable(how != "switched on");
  test.Post(Phase::Move, {1, 1});
  test.Wait(1);
  test.clicks.clear();
}

TEST_F(PressTimingTest, QuickPressesTakeNothingThatCameUpAfterTheFirstOfThem) {
  for (const ComingUp& c : WaysOfComingUp()) {
    SCOPED_TRACE(c.how);
    Prepare(*this, c);
    Click();
    c.bringUp(*this);
    // Each press comes within the double-click time of the one before, for longer than that time in all.
    for (const double pause : {0.1, 0.3, 0.35}) {
      Wait(pause);
      Click();
    }
    std::vector<std::string> once;
    if (c.before) once.emplace_back(c.before);
    EXPECT_EQ(clicks, once);
    Wait(0.45);
    Click();
    once.emplace_back(c.comesUp);
    EXPECT_EQ(clicks, once);
  }
}

TEST_F(PressTimingTest, APressAfterAPauseIsTakenAtOnceHoweverNewItsControl) {
  for (const ComingUp& c : WaysOfComingUp()) {
    SCOPED_TRACE(c.how);
    Prepare(*this, c);
    c.bringUp(*this);
    Frames();
    Wait(0.25);
    Click();
    EXPECT_THAT(clicks, ElementsAre(c.comesUp));
  }
}

TEST_F(PressTimingTest, ADoubleClickOnAControlThatStaysTheSameIsTwoClicks) {
  Post(Phase::Move, {1, 1});
  Click();
  Wait(0.1);
  Click();
  EXPECT_THAT(clicks, ElementsAre("Under", "Under"));
}

TEST_F(PressTimingTest, ATapThatFollowsATapIsHeldToo) {
  // No pointer rests on a touch screen: the last tap's point stands in for it.
  const auto touch = [this](Phase phase) {
    window->Post(PointerInput{.phase = phase, .position = Pixel({}), .finger = 0});
    Frames();
  };
  Get("Over")->SetActive(true);
  Wait(1);
  touch(Phase::Down);
  touch(Phase::Up);
  Get("Over")->SetActive(false);
  Frames(2);
  touch(Phase::Down);
  touch(Phase::Up);
  EXPECT_THAT(clicks, ElementsAre("Over"));
}

TEST_F(PressTimingTest, APressThatBeganBeforeAControlCameUpNeverEndsOnIt) {
  Post(Phase::Down);
  Frames();
  Get("Over")->SetActive(true);
  Wait(0.5);
  Post(Phase::Up);
  Frames();
  // Nor on the one pressed, when it went away and came back meanwhile.
  Get("Over")->SetActive(false);
  Wait(1);
  Post(Phase::Down);
  Frames();
  Get("Under")->SetActive(false);
  Frames();
  Get("Under")->SetActive(true);
  Wait(0.5);
  Post(Phase::Up);
  Frames();
  // Or when it moved away and back, however long the press is held after that.
  Wait(1);
  Post(Phase::Down);
  Frames();
  Get("Under")->SetLocalX(400);
  Frames();
  Get("Under")->SetLocalX(0);
  Wait(0.5);
  Post(Phase::Up);
  Frames();
  EXPECT_THAT(clicks, ElementsAre());

  Click();
  EXPECT_THAT(clicks, ElementsAre("Under"));
}

TEST_F(PressTimingTest, TheControlThatThePointerWentToTakesThePressAtOnce) {
  Get("Under")->SetLocalX(-300);
  Get("Over")->SetActive(true);
  Get("Over")->SetLocalX(300);
  Wait(1);
  Click({-300, 0});
  Click({300, 0});
  EXPECT_THAT(clicks, ElementsAre("Under", "Over"));
}

TEST_F(PressTimingTest, AQuickPressElsewhereIsAClickOfItsOwn) {
  // The first click brings up the control that the second one aims at, an arm's length away.
  Get("Under")->SetLocalX(-300);
  Get("Over")->SetLocalX(300);
  Get("Under")->GetComponent<Button>()->onClick.Add(&owner, [this] { Get("Over")->SetActive(true); });
  Wait(1);
  Click({-300, 0});
  Wait(0.1);
  Click({300, 0});
  EXPECT_THAT(clicks, ElementsAre("Under", "Over"));
}

}  // namespace
}  // namespace quill
