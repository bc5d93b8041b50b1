#pragma once

#include <utility>
#include <variant>

#include "platform/window.h"

namespace quill {

/// A quarter turn clockwise from the picture that the program draws to the window that shows it, and back
/// for input. It stands a layout that lies on its side upright in a window of the other shape.
class PresentationTurn {
 public:
  bool IsOn() const { return mOn; }
  void Set(bool on) { mOn = on; }

  /// The picture's size in pixels, from the window's.
  Vec2 PictureSize(Vec2 window) const { return mOn ? Vec2{window.y, window.x} : window; }

  /// From the picture's pixels to the window's; `picture` is the picture's size.
  Affine ToWindow(Vec2 picture) const {
    if (!mOn) return {};
    return {{0, 1}, {-1, 0}, {picture.y, 0}};
  }

  DrawList Apply(DrawList list, Vec2 picture) const {
    if (!mOn) return list;
    const Affine turn = ToWindow(picture);
    for (DrawItem& item : list) {
      item.toScreen = turn * item.toScreen;
      item.clip = turn.Bounds(item.clip);
    }
    return list;
  }

  /// Positions from the window's pixels to the picture's.
  Input FromWindow(Input input, Vec2 picture) const {
    return mOn ? Moved(std::move(input), ToWindow(picture).Inverse()) : input;
  }

  /// The reverse of `FromWindow`, for input that a test posts in the picture's pixels.
  Input ToWindowInput(Input input, Vec2 picture) const {
    return mOn ? Moved(std::move(input), ToWindow(picture)) : input;
  }

 private:
  static Input Moved(Input input, const Affine& map) {
    if (auto* pointer = std::get_if<PointerInput>(&input)) pointer->position = map * pointer->position;
    if (auto* wheel = std::get_if<WheelInput>(&input)) {
      wheel->position = map * wheel->position;
      // Notches count y up, and pixels y down.
      const Vec2 turned = map.Direction({wheel->notches.x, -wheel->notches.y});
      wheel->notches = {turned.x, -turned.y};
    }
    return input;
  }

  bool mOn = false;
};

}  // namespace quill
