#pragma once

#include <map>
#include <vector>

#include "engine/pointer.h"

namespace quill {

/// Turns the window's input into events on nodes. Only the engine uses it.
class InputRouter {
 public:
  static InputRouter& Get();

  void BeginFrame() { mPressedKeys.clear(); }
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

 private:
  struct Pointer {
    PointerEvent event;
    bool down = false;
    Ref<Node> pressed;
    Ref<Node> draggable;
    std::vector<Ref<Node>> hovered;
  };

  void Press(Pointer& pointer, PointerButton button);
  void Move(Pointer& pointer, Vec2 position);
  void Release(Pointer& pointer, bool mayClick);
  void Hover(Pointer& pointer, const Ref<Node>& under);

  std::map<int, Pointer> mPointers;
  std::vector<Key> mPressedKeys;
  Ref<Node> mSelected;
  Ref<Node> mLastPressed;
  double mLastPressTime = 0;
  int mClickCount = 0;
};

}  // namespace quill
