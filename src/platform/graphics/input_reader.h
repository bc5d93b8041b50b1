#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/window.h"

namespace quill::graphics {

/// Turns SDL's events into `Input`, with positions in the window's real pixels.
class InputReader {
 public:
  /// `points` is the window's size as the desktop counts it.
  void SetWindowSize(Vec2 points, Vec2 pixels);
  Vec2 PixelsPerPoint() const { return mPixelsPerPoint; }
  /// Empty for an event that the game has no use for.
  std::optional<Input> Read(const SDL_Event& event);

 private:
  std::optional<Input> ReadMouse(PointerInput::Phase phase, int x, int y, int button);
  std::optional<Input> ReadTouch(PointerInput::Phase phase, const SDL_TouchFingerEvent& event);
  std::optional<Input> ReadWindow(const SDL_WindowEvent& event) const;

  Vec2 mPixels;
  Vec2 mPixelsPerPoint{1, 1};
  Vec2 mMouse;
  /// A finger's number is its place here, which it keeps while it is down.
  std::vector<std::optional<SDL_FingerID>> mFingers;
};

}  // namespace quill::graphics
