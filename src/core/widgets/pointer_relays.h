#pragma once

#include "engine/pointer.h"
#include "engine/signal.h"

namespace quill {

/// Reports the presses, drags and releases on its node.
class ButtonPointerDown : public Component, public PressHandler, public DragHandler {
 public:
  using VoidDelegate = Signal<const PointerEvent&>;
  VoidDelegate onPointDown;
  VoidDelegate onDrag;
  VoidDelegate onPointUp;

  void OnPointerDown(const PointerEvent& event) override { onPointDown(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointUp(event); }
};

/// Makes any node report the pointer: `EventTriggerListener::Get(row)->onClick.Set(this, [] { ... })`. Drags
/// pass on to a scroll view above it.
class EventTriggerListener : public Component,
                             public PressHandler,
                             public HoverHandler,
                             public SelectHandler {
 public:
  /// The node's relay, added when it has none.
  static Ref<EventTriggerListener> Get(const NodeArg& node);

  using VoidDelegate = Signal<const Ref<Node>&, const PointerEvent&>;
  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  // These two get an empty event.
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;

  void OnPointerClick(const PointerEvent& event) override { onClick(GetNode(), event); }
  void OnPointerDown(const PointerEvent& event) override { onDown(GetNode(), event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter(GetNode(), event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(GetNode(), event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(GetNode(), event); }
  void OnSelect() override { onSelect(GetNode(), {}); }
  void OnUpdateSelected() override { onUpdateSelect(GetNode(), {}); }
};

}  // namespace quill
