#pragma once

#include <string>

#include "engine/node.h"
#include "platform/window.h"

namespace quill {

/// Positions are screen points: pixels from the window's bottom left corner. See `Node::ScreenToLocal`.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  ///< the last movement
  Vec2 wheel;  ///< notches
  PointerButton button = PointerButton::Primary;
  int clickCount = 1;     ///< 2 for the second press of a double click
  bool dragging = false;  ///< the press has become a drag
  Ref<Node> target;       ///< the topmost node under the press
};

// A component that also derives from one of these makes its node's rectangle take the pointer. An event goes
// to the nearest node, from the one under the pointer upwards, that has a handler of its kind.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Ends every press, wherever the pointer is; also when another node's drag takes the press over.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After the release, when that was on the same node and the press never became a drag.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// A press that this handler would get as a drag, before it has moved.
  virtual void OnMayDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  /// After `OnPointerUp`.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Told for the node under the pointer and for all its ancestors.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

/// A press selects the node; it then gets the keyboard until it is hidden or something else is pressed.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  /// Every frame while selected.
  virtual void OnUpdateSelected() {}
  /// True keeps the key from `Controls::WasPressed`.
  virtual bool OnKey(const KeyInput& /*key*/) { return false; }
  virtual void OnText(const TextInput& /*text*/) {}
};

/// The keyboard and the pointer, as scripts ask for them.
namespace Controls {

/// The system's double-click time, in seconds of real time. Two presses on one node closer than this are a
/// double click. A press that comes this soon after the press before, and close to it, aims where the first
/// of such quick presses aimed: it is not taken by a control that came up since then, whether shown, put on
/// screen by a page that opened, brought under the pointer by whatever covered it going or by its own move,
/// or given a new meaning in place (see `CameUp`). So the second click of a double click never lands on what
/// the first one brought up, while a press after a pause is taken at once.
inline constexpr double kDoubleClickTime = 0.4;

/// Whether the key went down in this frame.
bool WasPressed(Key key);
/// Fingers on the screen; the mouse is none.
int TouchCount();
/// The topmost node that takes the pointer at a screen point.
Ref<Node> NodeAt(Vec2 point);
/// Tells that a control which stayed on screen is new to the player all the same: it now does something else
/// (another action, caption or amount in its place), or it was dimmed and now lights up. Quick presses that
/// began before then do not take it, as if it had just been shown. A button does this itself when it is
/// switched on.
void CameUp(const Ref<Node>& control);
/// How long a press at a screen point must still wait before the control there would take it, being one of
/// the quick presses that began before the control came up; 0 when it would be taken now, or when nothing
/// there takes presses.
double SettlingAt(Vec2 point);
Ref<Node> Selected();
/// An empty node selects nothing.
void Select(const Ref<Node>& node);

}  // namespace Controls
}  // namespace quill
