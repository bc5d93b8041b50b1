/*
 * Times the drawing and text shaping beneath the engine, on hand-built draw lists. Table and
 * Dialog lay out their items in design units around the middle of the screen, and the benchmarks
 * draw them in an offscreen window, either a new one each time or one kept through a zoom.
 * ShapeText and LoadFonts need no window.
 */
#include <fmt/format.h>

#include "measure.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace quill {
namespace {

constexpr Vec2 kScreen{1136, 640};
constexpr Color kNavy = Color::FromRgb(0x152238);
constexpr Shape kPanel{Color::FromRgb(0x22334c), kNavy, kWhite.WithAlpha(0.2f), 1, 20, 24};

DrawItem Centered(decltype(DrawItem::paint) paint, Vec2 size, Vec2 offset = {}) {
  // A 620 x 360 panel gets the origin (258, 140); the offset then moves it from the middle.
  return {std::move(paint), size, {.origin = (kScreen - size) / 2 + offset}, {{}, kScreen}, kWhite};
}

DrawList Table() {
  const auto felt = OpenPicture(FindResourceDir() / "art/Table/Texas.png");
  if (!felt) throw std::runtime_error("the table's picture is missing");
  return {Centered(Shape{kPanel.top, kNavy}, kScreen), Centered(PicturePaint{felt}, felt->PixelSize() / 2)};
}

DrawList Dialog(TextShaper& shaper) {
  DrawList list = {Centered(kPanel, {620, 360})};
  for (int row = 0; row < 8; ++row) {
    const auto text = shaper.Shape({fmt::format("Row {}: the table is full, please choose another", row)});
    // The eight rows lie evenly about the middle: row 0 at -126 and row 7 at 252 - 126 = 126.
    list.push_back(Centered(TextPaint{text, kWhite}, text->Size(), {0, row * 36.0f - 126}));
  }
  return list;
}

/// Nothing is cached: the table's picture is decoded and resampled.
void FirstDrawingOfTable(benchmark::State& state) {
  const DrawList list = Table();
  // A new window in each iteration starts with nothing drawn before; opening it is part of the
  // time.
  Measure(
      state, [] {}, [&] { OpenOffscreenWindow(kScreen)->Draw(list); });
}

void FirstDrawingOfDialog(benchmark::State& state) {
  // The texts are shaped here, before the timing starts.
  const DrawList list = Dialog(*MakeTextShaper());
  Measure(
      state, [] {}, [&] { OpenOffscreenWindow(kScreen)->Draw(list); });
}

/// A dialog pops up over the table, which darkens; the argument is the window's pixels to a design unit.
void DialogZoom(benchmark::State& state) {
  constexpr int kFrames = 15;
  const auto density = static_cast<float>(state.range(0));
  const auto window = OpenOffscreenWindow(kScreen * density);
  const DrawList table = Table();
  const DrawList dialog = Dialog(*MakeTextShaper());
  DrawList list;
  int frame = 0;
  const auto prepare = [&] {
    // Runs through 0, 1/15 and so on to 1 in 16 frames, then starts over. Frame 5 gives 1/3: scale
    // 0.8 and a scrim of alpha 0.2.
    const float progress = static_cast<float>(frame++ % (kFrames + 1)) / kFrames;
    const float scale = Lerp(0.7f, 1.0f, progress);
    const Color scrim{0, 0, 0, 0.6f * progress};
    // Starts again from the unscaled table, or the density below would multiply up from frame to
    // frame.
    list = table;
    list.push_back(Centered(Shape{scrim, scrim}, kScreen));
    for (DrawItem item : dialog) {
      // The shift keeps the middle in place: at scale 0.8, x = 568 goes to 454.4 + 113.6 = 568.
      item.toScreen = Affine{{scale, 0}, {0, scale}, kScreen * (1 - scale) / 2} * item.toScreen;
      item.tint.a = progress;
      list.push_back(item);
    }
    for (DrawItem& item : list) {
      // Comes after the zoom, which is reckoned in design units. The clip starts at zero, so only
      // its far corner needs setting.
      item.toScreen = Affine{{density, 0}, {0, density}, {}} * item.toScreen;
      item.clip.max = window->PixelSize();
    }
    if (progress == 0) window->ReleaseUnused();
  };
  // One untimed frame takes the cost of the window's first drawing; the timed frames go on from
  // 1/15.
  prepare();
  window->Draw(list);
  Measure(state, prepare, [&] { window->Draw(list); });
}

/// Every text is new unless `pattern` has no place for the counter.
void ShapeText(benchmark::State& state, const char* pattern) {
  const auto shaper = MakeTextShaper();
  int counter = 1'000'000;
  for ([[maybe_unused]] auto iteration : state) {
    // Timed by the library itself, so formatting the string counts too.
    benchmark::DoNotOptimize(shaper->Shape({fmt::format(fmt::runtime(pattern), ++counter)}));
  }
}

void LoadFonts(benchmark::State& state) {
  // Shaping a text as well brings in any loading put off until the first use.
  Measure(
      state, [] {}, [] { MakeTextShaper()->Shape({"Sign in"}); });
}

BENCHMARK(FirstDrawingOfTable)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstDrawingOfDialog)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DialogZoom)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFonts)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShapeText, Again, "Waiting for the next hand")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShapeText, Number, "{}")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShapeText, Words, "Call {}")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quill
