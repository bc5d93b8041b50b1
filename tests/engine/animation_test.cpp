/*
 * Builds small pages from markup, moves virtual time on frame by frame and checks what an Animator
 * or a Particles component has done to nodes and pixels by then. The expected values follow from
 * the keys and attributes in the markup, so a change there shifts the numbers in the tests. Clips
 * that finish are gathered in one list through onComplete.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/element.h"
#include "engine/fixture.h"

namespace quill {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  // Offset keys count from the node's resting place: Arm rests at x = 10, so the key 100 puts it
  // at 110.
  void Open(const std::string& attributes = "") {
    const Ref<Node> page = Build(R"(<node script="Animator" )" + attributes + R"(>
      <node name="Arm" pos="10 0"><node name="Hand"/></node>
      <clip name="reach">
        <track path="Arm" property="offset" keys="0: 0 0, 0.5: 100 0, 1: 200 0 InQuad"/>
        <track path="Arm/Hand" property="active" keys="0: 1, 0.6: 0"/>
      </clip>
      <clip name="wave" loop="true"><track path="Arm" property="angle" keys="0: 0, 1: 90"/></clip>
    </node>)");
    animator = page->GetComponentInChildren<Animator>(true);
    arm = page->FindDescendant("Arm");
    animator->onComplete.Add(&*animator, [this](const std::string& clip) { completed.push_back(clip); });
  }
  float X() const { return arm->LocalPosition().x; }

  Ref<Animator> animator;
  Ref<Node> arm;
  std::vector<std::string> completed;
};

TEST_F(AnimatorTest, ScrubsAtSpeedZeroAndClampsPastTheEnd) {
  Open();
  animator->SetSpeed(0);
  // InQuad squares the share of time between its two keys. Time 0.55 is a tenth of the way from
  // 0.5 to 1, so x = 10 + 100 + 0.01 * 100 = 111. Times 1.11 and -1 are held to the ends of the
  // clip.
  const struct {
    float time, x;
    bool hand;
  } cases[] = {
      {0.25f, 60, true}, {1.11f, 210, false}, {0.55f, 111, true}, {0.75f, 135, false}, {-1, 10, true}};
  for (const auto& [time, x, hand] : cases) {
    animator->Play("reach", time);
    Frames(5);
    EXPECT_NEAR(X(), x, 0.01) << time;
    EXPECT_EQ(arm->Child(0)->IsActive(), hand) << time;
  }
  EXPECT_TRUE(completed.empty());
}

TEST_F(AnimatorTest, CompletesEveryLoopAndLetsTheHandlerMoveOn) {
  Open();
  // The handler from Open was added first and has already pushed the name, so the size counts the
  // loop that just ended. At speed 4 a pass takes 0.25 s: the third ends at 0.75 s and "wave" at 1
  // s.
  animator->onComplete.Add(&*animator, [this] {
    if (completed.size() == 3) animator->PlayOnce("wave");
  });
  animator->SetSpeed(4);
  animator->PlayLooped("reach");
  Wait(0.6);
  EXPECT_EQ(completed.size(), 2u);
  Wait(1);
  EXPECT_THAT(completed, testing::ElementsAre("reach", "reach", "reach", "wave"));
  EXPECT_EQ(arm->Angle(), 90);
  EXPECT_EQ(X(), 10);
  engine.Draw();
  Frames();
  EXPECT_FALSE(engine.Draw());
}

TEST_F(AnimatorTest, BlendsIntoTheNextClip) {
  Open(R"(blend="0.2")");
  animator->Play("reach", 1);
  animator->Play("wave");
  Wait(0.1);
  // Halfway through the blend of 0.2 s, x is midway between 210, the end of "reach", and the
  // resting 10.
  EXPECT_NEAR(X(), 110, 1);
  Wait(0.2);
  EXPECT_EQ(X(), 10);
  animator->Reset();
  EXPECT_EQ(arm->Angle(), 0);
}

TEST_F(AnimatorTest, AutoPlaysWhenEnabledAndNeverFreezesHalfWay) {
  Open(R"(autoPlay="reach" enabled="false")");
  Wait(0.25);
  EXPECT_EQ(X(), 10);
  animator->SetEnabled(true);
  Wait(0.25);
  EXPECT_NEAR(X(), 60, 1);
  animator->SetActive(false);
  // Switching off jumps to the end of the clip, 10 + 200, and reports no completion.
  EXPECT_EQ(X(), 210);
  EXPECT_TRUE(completed.empty());
  EXPECT_THROW(animator->Play("missing"), std::invalid_argument);
}

TEST_F(AnimatorTest, AFaultyTrackNamesItsLine) {
  std::string error;
  engine.onCaught = [&](const std::string& what) { error = what; };
  for (const std::string track :
       {R"(property="mood" keys="0: 1")", R"(property="pos" keys="0: 1")",
        R"(property="x" keys="1: 0, 0: 1")", R"(property="x" keys="0: 1 Wobbly")", R"(property="x")",
        R"(property="x" keys="0: 1" path="Nobody")", R"(property="color" keys="0: #ffffff")",
        R"(property="x" keys="0: 1" easing="Linear")"}) {
    // Cleared so that a track that raises nothing leaves an empty string, which fails the check
    // below.
    error.clear();
    engine.Guard(
        [&] { Build("<node script='Animator'><clip name='a'>\n<track " + track + "/></clip></node>"); });
    EXPECT_THAT(error, testing::HasSubstr("text:2: ")) << track;
  }
}

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, ABurstFliesFallsAndLeavesAStillPicture) {
  const auto particles = Build(R"(<particles burst="5" direction="0" spread="0" speed="200" gravity="400"
    startSize="30" colors="#ff0000"/>)")
                             ->GetComponentInChildren<Particles>();
  particles->Play();
  Wait(0.5);
  EXPECT_EQ(particles->Count(), 5);
  // After 0.5 s, x = 200 * 0.5 = 100 and y = -400 * 0.5 * 0.5 / 2 = -50.
  EXPECT_EQ(ColorAt({100, -50}), (Color{1, 0, 0}));
  Wait(0.6);
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_TRUE(engine.Draw());
  Frames();
  EXPECT_FALSE(engine.Draw());
}

TEST_F(ParticlesTest, AStreamLeavesATrailAndOutlivesItsStop) {
  const auto particles =
      Build(R"(<particles rate="30" speed="0" lifetime="2" trail="true" autoPlay="true"/>)")
          ->GetComponentInChildren<Particles>();
  Wait(1);
  particles->Stop();
  particles->GetNode()->SetLocalX(300);
  Wait(0.5);
  // One second at 30 a second. Nothing is added after Stop, and nothing has yet reached its
  // lifetime of 2 s.
  EXPECT_NEAR(particles->Count(), 30, 1);
  EXPECT_EQ(ColorAt({}), kWhite);
  particles->SetActive(false);
  EXPECT_EQ(particles->Count(), 0);
}

}  // namespace
}  // namespace quill
