#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/pointer.h"

namespace quill {

/// Turns the window's input into events on nodes. Only the engine uses it.
class InputRouter {
 public:
  static InputRouter& Get();

  /// Also looks again at what lies under the pointer, when the picture has changed since the last frame.
  void BeginFrame();
  void Handle(const PointerInput& input);
  void Handle(const WheelInput& input);
  void Handle(const KeyInput& input);
  void Handle(const TextInput& input);
  void EndFrame();
  /// Lets go of every press without a click.
  void CancelPresses();

  bool WasPressed(Key key) const;
  int TouchCount() const;
  const Ref<Node>& Selected() const { return mSelected; }
  void Select(const Ref<Node>& node);
  /// The control takes presses as if it had just been shown.
  void CameUp(const Ref<Node>& control);
  /// Seconds until `receiver`, a node with a press handler, takes a press at the point.
  double SettlingAt(Vec2 point, const Node& receiver) const;

 private:
  /// A point where the next press is likely to land, and the node that would take it.
  struct Watch {
    Vec2 point;
    Ref<Node> receiver;
  };
  struct Pointer {
    PointerEvent event;
    bool down = false;
    bool inside = false;  ///< the mouse is over the window
    double pressTime = 0;
    Watch resting;  ///< where the mouse is
    Ref<Node> pressed;
    Ref<Node> draggable;
    std::vector<Ref<Node>> hovered;
  };

  void Press(Pointer& pointer, PointerButton button);
  void Move(Pointer& pointer, Vec2 position);
  void Release(Pointer& pointer, bool mayClick);
  void Hover(Pointer& pointer, const Ref<Node>& under);
  /// Notes the controls that came under a point that the pointer rests on or last pressed.
  void WatchForArrivals();
  /// When the receiver was last shown, came under a watched point or was told to have come up.
  double CameUpAt(const Node& receiver) const;
  /// Whether a press there now comes soon after the last press and close to it, and so aims where it did.
  bool FollowsQuickly(Vec2 position) const;

  /// A control that came under a watched point without the pointer moving to it.
  struct Arrival {
    Ref<Node> node;
    double time = 0;
  };

  std::map<int, Pointer> mPointers;
  std::vector<Key> mPressedKeys;
  Ref<Node> mSelected;
  std::optional<Watch> mLastPress;
  std::vector<Arrival> mArrivals;
  Ref<Node> mLastPressed;
  double mLastPressTime = 0;
  /// When the first of the presses that followed each other quickly came.
  double mBurstStart = 0;
  int mClickCount = 0;
};

}  // namespace quill
