/*
 * Checks sequences, which are coroutines that a component runs, and tweens in virtual time. Most
 * tests append to one log string as steps or callbacks run, so its final text shows both what ran
 * and in which order. Sequences stop when their owner is hidden, and tweens first write in a frame
 * after the one that made them.
 */
#include "engine/fixture.h"

namespace quill {
namespace {

class Timing : public EngineTest {
 protected:
  Sequence Steps(std::string name) {
    log += name + "0 ";
    co_await Seconds{0.5f};
    log += name + "1 ";
    co_await Seconds{0};
    log += name + "2 ";
  }
  Sequence Outer() {
    auto inner = Steps("i");
    co_await inner;
    co_await EndOfFrame{};
    log += "end ";
  }
  // Stop does not cut the body short where it stands: it runs on to its next co_await and is not
  // resumed from there.
  Sequence StopsItself() {
    co_await NextFrame{};
    handle.Stop();
    log += "stopped ";
    co_await NextFrame{};
    log += "too far ";
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Node::Create("mover");
  Ref<Component> owner = Node::Create("owner")->AddComponent<Component>();
  SequenceHandle handle;
  std::string log;
};

TEST_F(Timing, ASequenceRunsAtOnceAndWaitsForAnother) {
  Frames();
  handle = owner->StartSequence(Outer());
  EXPECT_EQ(log, "i0 ");
  // Half a second takes 30 frames, so after 29 nothing has moved on. The wait of zero seconds then
  // still costs one frame.
  Frames(29);
  EXPECT_EQ(log, "i0 ");
  Frames();
  EXPECT_EQ(log, "i0 i1 ");
  Frames();
  EXPECT_EQ(log, "i0 i1 i2 end ");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Timing, ASequenceStopsByHandleFromInsideAndWhenItsNodeIsHidden) {
  owner->StartSequence(Steps("a")).Stop();
  handle = owner->StartSequence(StopsItself());
  Wait(1);
  owner->StartSequence(Outer());
  owner->SetActive(false);
  // Started on a hidden owner, the sequence does not even reach its first step, so "never0" is
  // missing from the log.
  owner->StartSequence(Steps("never"));
  owner->SetActive(true);
  Wait(1);
  EXPECT_EQ(log, "a0 stopped i0 ");
}

TEST_F(Timing, ATweenReadsItsStartAfterTheDelayAndMeetsItsEndExactly) {
  const Tween tween =
      owner->Animate().LocalMoveX(node, 100.1f, 1).SetDelay(0.5f).OnComplete([&] { log += "done "; });
  Wait(0.25);
  node->SetLocalX(20.1f);
  Wait(0.75);
  // The start is read at 0.5 s, after the node has moved: 20.1 + 0.75 * 80 = 80.1.
  EXPECT_NEAR(X(), 80.1f, 0.01) << "out-quad is at three quarters after half the time";
  Wait(0.5);
  EXPECT_EQ(X(), 100.1f);
  tween.Complete();
  EXPECT_EQ(log, "done ");
}

TEST_F(Timing, TweensAreKilledWithOrWithoutCompletion) {
  const auto endless = [&] {
    return owner->Animate()
        .LocalMoveX(node, X() + 60, 1)
        .SetEase(Ease::Linear)
        .SetId("id")
        .SetLoops(Tween::kEndless, LoopType::Yoyo)
        .OnComplete([&] { log += "done "; });
  };
  endless();
  Wait(1.75);
  KillTweensOf(node);
  Wait(1);
  // Up to 60 in the first second, then back for 0.75 s: 60 - 45 = 15. The next tween therefore
  // aims at 75.
  EXPECT_NEAR(X(), 15, 0.01);
  EXPECT_EQ(log, "");

  endless();
  KillTweensById("id", true);
  EXPECT_NEAR(X(), 75, 0.01);
  EXPECT_EQ(log, "done ");
}

TEST_F(Timing, TheLaterTweenWritesLastAndCallbacksMayKillAnything) {
  Tween victim;
  // Tweens of no length still wait for the next frame. There the first one's callback kills the
  // third before it can write 9.
  owner->Animate().LocalMoveX(node, 5, 0).OnComplete([&] { victim.Kill(); });
  owner->Animate().LocalMoveX(node, 7, 0);
  victim = owner->Animate().LocalMoveX(node, 9, 0);
  EXPECT_EQ(X(), 0);
  Frames();
  EXPECT_EQ(X(), 7);
}

TEST_F(Timing, ATimelineRunsItsPartsInTurnAndSideBySide) {
  const Tweener animate = owner->Animate();
  std::int64_t count = 0;
  // This is 2^53 + 1, which a double cannot hold, so the count has to be kept in integers.
  const std::int64_t large = 9'007'199'254'740'993;
  animate.Timeline()
      .Append(animate.LocalMoveX(node, 10, 0.5f))
      .Join(animate.Count(0, large, 1, [&](std::int64_t value) { count = value; }))
      .AppendCallback([&] { log += fmt::format("{} ", X()); })
      .AppendInterval(0.5f)
      .Append(animate.LocalMoveX(node, 30, 0.5f).SetEase(Ease::Linear))
      .OnComplete([&] { log += "done"; });
  // The joined count makes the first step last 1 s, and the interval ends at 1.5 s. A quarter
  // second into the last move, x is halfway from 10 to 30.
  Wait(1.75);
  EXPECT_EQ(count, large);
  EXPECT_NEAR(X(), 20, 0.01);
  Wait(0.25);
  EXPECT_EQ(log, "10 done");
}

}  // namespace
}  // namespace quill
