#pragma once

#include <gtest/gtest.h>

#include "engine/ui.h"
#include "platform/clock.h"

namespace quill {

/// A bare engine with an offscreen window of the design size, in virtual time.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    engine.onCaught = [](const std::string& what) { ADD_FAILURE() << "caught: " << what; };
  }

  /// The children of a new page.
  Ref<Node> Build(const std::string& children) {
    return InstantiateText("<page>" + children + "</page>", {});
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock->Advance(Engine::kFrameTime);
      engine.Step();
    }
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / Engine::kFrameTime))); }

  /// A world position as the window counts it.
  Vec2 Pixel(Vec2 world) const { return window->PixelSize() / 2 + Vec2{world.x, -world.y}; }
  /// A press waits, as a person does, until what has just come up under it would take it.
  void Pointer(PointerInput::Phase phase, Vec2 world) {
    const Vec2 pixel = Pixel(world);
    const Vec2 point{pixel.x, window->PixelSize().y - pixel.y};
    for (int frame = 0; phase == PointerInput::Phase::Down && Controls::SettlingAt(point) > 0 && frame < 60;
         ++frame)
      Frames();
    window->Post(PointerInput{phase, pixel});
    Frames();
  }
  void Tap(Vec2 world) {
    Pointer(PointerInput::Phase::Down, world);
    Pointer(PointerInput::Phase::Up, world);
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Pointer(PointerInput::Phase::Down, from);
    for (int i = 1; i <= frames; ++i) Pointer(PointerInput::Phase::Move, Lerp(from, to, float(i) / frames));
    Pointer(PointerInput::Phase::Up, to);
  }
  Color ColorAt(Vec2 world) {
    engine.Draw();
    return window->PixelAt(Pixel(world));
  }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<OffscreenWindow> window = OpenOffscreenWindow({1136, 640});
  Engine engine{
      {.resourceDir = FindResourceDir(), .clock = clock, .text = MakeTextShaper(), .window = window}};
};

}  // namespace quill
