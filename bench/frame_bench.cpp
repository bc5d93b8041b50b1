/*
 * Measures one frame of a crowded table, with logic and drawing timed apart. BusyTable fills an
 * offscreen window with sprites and labels under endless tweens and runs some frames in its
 * constructor, so first-frame work falls outside the figures. The benchmarks pass Step and Draw to
 * Measure, which times its second callable and not its first.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "measure.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace quill {
namespace {

constexpr Vec2 kScreen{1136, 640};
constexpr int kSprites = 300;
constexpr int kLabels = 60;
/// This many of the labels count on every frame.
constexpr int kCounters = 6;
/// One sprite in this many is a spinning card; the others are chips.
constexpr int kCardEvery = 6;
constexpr int kWarmUpFrames = 30;

/// A table under far more motion than any deal: every sprite moves on every frame.
class BusyTable {
 public:
  explicit BusyTable(float density = 1)
      : mEngine({.resourceDir = FindResourceDir(),
                 .clock = std::make_shared<VirtualClock>(),
                 .text = MakeTextShaper(),
                 .window = OpenOffscreenWindow(kScreen * density)}) {
    AddPicture("Backdrop/Room")->SetSize(kScreen);
    AddPicture("Table/Texas");
    for (int i = 0; i < kSprites; ++i) AddMovingSprite(i);
    for (int i = 0; i < kLabels; ++i) AddLabel(i);
    for (int i = 0; i < kWarmUpFrames; ++i) {
      Step();
      Draw();
    }
  }

  void Step() { mEngine.Step(); }
  void Draw() { mEngine.Draw(); }

 private:
  static Vec2 Anywhere() {
    return kScreen * Vec2{Random::Range(-0.45f, 0.45f), Random::Range(-0.45f, 0.45f)};
  }

  static Ref<Node> AddPicture(const std::string& path) {
    const Sprite sprite = Sprite::Load(path);
    if (!sprite) throw std::runtime_error("the picture " + path + " is missing");
    const Ref<Node> node = Node::Create(path);
    node->SetSize(sprite.Size());
    node->AddComponent<Image>()->SetSprite(sprite);
    return node;
  }

  static void AddMovingSprite(int index) {
    const bool isCard = index % kCardEvery == 0;
    // Card indices are multiples of 6, and 1 + index % 13 keeps the rank within 1 to 13: index 18
    // gives 1 + 5 = 6.
    const Ref<Node> node = AddPicture(isCard ? fmt::format("Poker/{}_red", 1 + index % 13) : "Chip/Gold");
    node->SetLocalPosition(Anywhere());
    const Tweener tweener(node);
    // Random durations keep the sprites from turning back together. The loops are endless because
    // the benchmark library decides how many frames run.
    tweener.LocalMove(node, Anywhere(), Random::Range(0.5f, 1.5f)).SetLoops(Tween::kEndless, LoopType::Yoyo);
    if (isCard) tweener.Spin(node, 360, 2).SetLoops(Tween::kEndless);
  }

  static void AddLabel(int index) {
    const Ref<Node> node = Node::Create("Label");
    node->SetSize({140, 30});
    node->SetLocalPosition(Anywhere());
    const Ref<Text> label = node->AddComponent<Text>();
    label->SetText(fmt::format("Player {}", index));
    // Labels 0 to 5 go on to count, so their texts keep changing; the other 54 keep their first
    // text.
    if (index >= kCounters) return;
    const auto show = [label](std::int64_t value) { label->SetText(std::to_string(value)); };
    Tweener(node).Count(0, 9'000'000 + index, 60, show).SetLoops(Tween::kEndless);
  }

  Engine mEngine;
};

void FrameLogic(benchmark::State& state) {
  BusyTable table;
  Measure(
      state, [] {}, [&] { table.Step(); });
}

/// The argument is the window's pixels to a design unit.
void FrameDrawing(benchmark::State& state) {
  // Density 2 gives a 2272 x 1280 window, four times the pixels of density 1, for the same scene.
  BusyTable table(static_cast<float>(state.range(0)));
  Measure(
      state, [&] { table.Step(); }, [&] { table.Draw(); });
}

BENCHMARK(FrameLogic)->UseManualTime()->Unit(benchmark::kMillisecond);
// Without UseManualTime the library would report its own clock, which also counts the Step before
// each Draw.
BENCHMARK(FrameDrawing)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill
