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
  Ref<Node> Get(const char* name) const { return page->FindDescendant(name); }
  void Post(Phase phase, Vec2 world = {}) { window->Post(PointerInput{phase, Pixel(world)}); }
  void Click() {
    Post(Phase::Down);
    Frames();
    Post(Phase::Up);
    Frames();
  }

  Object owner;
  Ref<Node> page;
  std::vector<std::string> clicks;
};

TEST_F(PressTimingTest, AControlTakesNoPressUntilTheDoubleClickTimeHasPassedSinceItCameUp) {
  struct Case {
    const char* how;
    std::function<void(PressTimingTest&)> bringUp;
    const char* comesUp;
  };
  const Case cases[] = {
      {"shown", [](PressTimingTest& test) { test.Get("Over")->SetActive(true); }, "Over"},
      {"uncovered", [](PressTimingTest& test) { test.Get("Over")->SetActive(false); }, "Under"},
      {"moved in", [](PressTimingTest& test) { test.Get("Over")->SetLocalX(0); }, "Over"},
      {"on a page that opened",
       [](PressTimingTest& test) {
         test.page->SetActive(false);
         test.Frames();
         test.page->SetActive(true);
       },
       "Under"},
      // It stayed where it was, but it is not what it was when the player aimed at it.
      {"switched on",
       [](PressTimingTest& test) { test.Get("Under")->GetComponent<Button>()->SetInteractable(true); },
       "Under"},
      {"given another meaning", [](PressTimingTest& test) { Controls::CameUp(test.Get("Under")); }, "Under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The pointer rests where the control comes up, and the player clicked there just before.
    const std::string_view how = c.how;
    Get("Over")->SetActive(how == "uncovered" || how == "moved in");
    Get("Over")->SetLocalX(how == "moved in" ? 400 : 0);
    Get("Under")->GetComponent<Button>()->SetInteractable(how != "switched on");
    Post(Phase::Move, {1, 1});
    Wait(1);
    clicks.clear();

    c.bringUp(*this);
    Frames();
    Wait(0.3);
    Click();
    EXPECT_THAT(clicks, ElementsAre());
    Wait(0.1);
    Click();
    EXPECT_THAT(clicks, ElementsAre(c.comesUp));
  }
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
  EXPECT_THAT(clicks, ElementsAre());

  Click();
  EXPECT_THAT(clicks, ElementsAre("Under"));
}

TEST_F(PressTimingTest, TheControlThatThePointerWentToTakesThePressAtOnce) {
  Get("Under")->SetLocalX(-300);
  Get("Over")->SetActive(true);
  Get("Over")->SetLocalX(300);
  Wait(1);
  Post(Phase::Move, {-300, 0});
  Frames();
  Post(Phase::Down, {-300, 0});
  Frames();
  Post(Phase::Up, {-300, 0});
  Frames();
  Post(Phase::Move, {300, 0});
  Frames();
  Post(Phase::Down, {300, 0});
  Frames();
  Post(Phase::Up, {300, 0});
  Frames();
  EXPECT_THAT(clicks, ElementsAre("Under", "Over"));
}

}  // namespace
}  // namespace quill
