/*
 * Turns the window's pointer, wheel, key and text events into calls on node components. Each frame
 * begins by noting which controls have newly come up under a watched point, then takes the events,
 * and ends with the selected node's update. For a pointer, `Move` handles hovering and dragging,
 * `Press` picks the receivers and `Release` decides on the click; each finger, and the mouse as
 * -1, has its own state in `mPointers`. The noted arrivals and the start of the current run of
 * quick presses let `Press` refuse a control that appeared while the player was still pressing.
 */
#include "engine/input_router.h"

#include "engine/binder.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "platform/log.h"

namespace quill {
namespace {

/// In design units: a press that strays further becomes a drag.
constexpr float kDragThreshold = 8;
/// In design units: a quick press further than a finger's width from the one before aims at something else.
constexpr float kDoubleClickDistance = 48;

Vec2 ToScreenPoint(Vec2 windowPixel) { return {windowPixel.x, Screen::Size().y - windowPixel.y}; }

template <class Handler>
bool Has(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsShown() && dynamic_cast<Handler*>(component.get());
  });
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  while (node && !Has<Handler>(*node)) node = node->Parent();
  return node;
}

/// Calls the node's shown handlers; with `evenHidden` those too that were hidden in the middle of a gesture.
template <class Handler, class Call>
void Tell(const Ref<Node>& node, Call call, bool evenHidden = false) {
  // By index: a handler may add components.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && (component.IsShown() || evenHidden))
      Engine::Get().Guard([&] { std::invoke(call, *handler); });
  }
}

template <class Handler>
void Tell(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  Tell<Handler>(node, [&](Handler& handler) { (handler.*hook)(event); });
}

bool TakesPointer(const Node& node) {
  return node.BlocksPointer() || Has<PressHandler>(node) || Has<DragHandler>(node) ||
         Has<WheelHandler>(node) || Has<SelectHandler>(node);
}

// Goes backwards, so the later of two overlapping placements wins. The point is taken into the
// node's own space, which keeps the test right for turned or scaled nodes, and nodes that take no
// pointer let it through to those beneath.
Ref<Node> NodeAt(const std::vector<Placement>& placed, Vec2 point) {
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    Node& node = *it->node;
    if (it->clip.Contains(point) && node.LocalRect().Contains(it->toScreen.Inverse() * point) &&
        TakesPointer(node)) {
      return &node;
    }
  }
  return {};
}

/// The surface that the wheel scrolls the node on, if any.
Ref<Node> ScrollerOf(const Ref<Node>& node) {
  return node ? NearestWith<WheelHandler>(node->Parent()) : nullptr;
}

/// When the node's press handlers were last shown.
double ShownSince(const Node& node) {
  double latest = 0;
  for (const auto& component : node.Components()) {
    if (component->IsShown() && dynamic_cast<PressHandler*>(component.get()))
      latest = std::max(latest, component->ShownSince());
  }
  return latest;
}

/// As scripts name it: `Class.field` or `Class.field[2]` after the template's binding, else `@Name`.
std::string NameOf(const Node& node) {
  for (const Node* holder = &node; holder; holder = holder->Parent().Get()) {
    for (const auto& component : holder->Components()) {
      if (const std::optional<std::string> field = Binder::FieldOf(*component, node))
        return component->TypeName() + "." + *field;
    }
  }
  return node.Name().find(' ') == std::string::npos ? "@" + node.Name() : fmt::format("@\"{}\"", node.Name());
}

}  // namespace

InputRouter& InputRouter::Get() { return Engine::Get().State<InputRouter>(); }

void InputRouter::Handle(const PointerInput& input) {
  using Phase = PointerInput::Phase;
  Pointer& pointer = mPointers[input.finger];
  // A press or drag goes on outside the window; just the hovering ends.
  if (input.phase == Phase::Leave) {
    pointer.inside = false;
    return Hover(pointer, {});
  }
  const Vec2 position = ToScreenPoint(input.position);
  // Back over the window where it left: it is where the player put it.
  if (!std::exchange(pointer.inside, true) && position == pointer.event.position)
    pointer.resting = {position, NearestWith<PressHandler>(Controls::NodeAt(position))};

  // Comes first, because `Press` and `Release` work from the position stored here.
  Move(pointer, position);
  if (input.phase == Phase::Down && !pointer.down) Press(pointer, input.button);
  if (input.phase == Phase::Up && pointer.down && input.button == pointer.event.button) {
    Release(pointer, true);
    // A lifted finger hovers over nothing, so its state is dropped. The mouse keeps its own.
    if (input.finger >= 0) {
      Hover(pointer, {});
      mPointers.erase(input.finger);
    }
  }
}

void InputRouter::Move(Pointer& pointer, Vec2 position) {
  PointerEvent& event = pointer.event;
  if (position == event.position) return;
  event.delta = position - event.position;
  event.position = position;
  const Ref<Node> under = Controls::NodeAt(position);
  Hover(pointer, under);
  // The pointer went to this one: it did not come to the pointer.
  pointer.resting = {position, NearestWith<PressHandler>(under)};
  if (!pointer.draggable) return;

  if (!event.dragging && (position - event.pressPosition).Length() > kDragThreshold * DefaultScaleFactor()) {
    event.dragging = true;
    // A control inside the dragged surface, such as a button in a list, is let go without a click.
    // If it is the dragged node itself, it stays pressed until `Release`, where the drag rules out
    // the click.
    if (pointer.pressed != pointer.draggable) {
      Tell(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
    }
    Tell(pointer.draggable, &DragHandler::OnBeginDrag, event);
  }
  if (event.dragging) Tell(pointer.draggable, &DragHandler::OnDrag, event);
}

void InputRouter::Press(Pointer& pointer, PointerButton button) {
  const Vec2 position = pointer.event.position;
  const Ref<Node> target = Controls::NodeAt(position);
  const double now = Time::Real();
  const bool again = target == mLastPressed && now - mLastPressTime < Controls::kDoubleClickTime;
  mClickCount = again ? mClickCount + 1 : 1;
  mLastPressed = target;
  // Must be asked before the time and place of the last press are overwritten below.
  const bool quick = FollowsQuickly(position);
  if (!quick) mBurstStart = now;
  mLastPressTime = now;

  const Ref<Node> receiver = NearestWith<PressHandler>(target);
  mLastPress = Watch{position, receiver};
  pointer.down = true;
  pointer.pressTime = now;
  pointer.event = {.position = position,
                   .pressPosition = position,
                   .button = button,
                   .clickCount = mClickCount,
                   .target = target};
  pointer.draggable = NearestWith<DragHandler>(target);
  Hover(pointer, target);
  // The quick presses that follow a press aim where it aimed, not at what it brought up. The press may still
  // become a drag, which is no accident.
  if (const double cameUp = receiver ? CameUpAt(*receiver) : 0; quick && cameUp >= mBurstStart) {
    // Of two quick presses at 10.0 s and 10.2 s, the second is refused for a control that came up
    // at 10.1 s but taken for one there since 9.5 s. After a refusal `pressed` stays empty, so
    // `Release` sends neither up nor click, and the selection does not change.
    LogInfo("Press on {} not taken: it came up {:.0f} ms after the first of these quick presses",
            NameOf(*receiver), (cameUp - mBurstStart) * 1000);
  } else {
    pointer.pressed = receiver;
    Select(NearestWith<SelectHandler>(target));
    Tell(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
  }
  Tell(pointer.draggable, &DragHandler::OnMayDrag, pointer.event);
}

bool InputRouter::FollowsQuickly(Vec2 position) const {
  return mLastPress && Time::Real() - mLastPressTime < Controls::kDoubleClickTime &&
         (position - mLastPress->point).Length() <= kDoubleClickDistance * DefaultScaleFactor();
}

void InputRouter::Release(Pointer& pointer, bool mayClick) {
  // Copied and cleared before any handler runs, so a handler that cancels all presses finds this
  // one already ended, while the calls below still see whether it was a drag.
  const PointerEvent event = pointer.event;
  const Ref<Node> pressed = std::exchange(pointer.pressed, {});
  const Ref<Node> draggable = std::exchange(pointer.draggable, {});
  pointer.down = pointer.event.dragging = false;

  // A control that came up during the press is not the one pressed, even where it is the same node.
  const bool clicks = mayClick && !event.dragging && pressed &&
                      pressed == NearestWith<PressHandler>(Controls::NodeAt(event.position)) &&
                      CameUpAt(*pressed) <= pointer.pressTime;
  Tell(pressed, &PressHandler::OnPointerUp, event);
  if (clicks) Tell(pressed, &PressHandler::OnPointerClick, event);
  if (event.dragging) Tell(draggable, &DragHandler::OnEndDrag, event);
}

void InputRouter::Hover(Pointer& pointer, const Ref<Node>& under) {
  std::vector<Ref<Node>> now;
  for (Ref<Node> node = under; node; node = node->Parent()) now.push_back(node);
  // The new chain is stored before anyone is told. Moving from one child to its sibling leaves
  // their common ancestors in both chains, so these hear neither exit nor enter.
  const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
  for (const Ref<Node>& node : before) {
    if (std::ranges::find(now, node) == now.end()) Tell(node, &HoverHandler::OnPointerExit, pointer.event);
  }
  for (const Ref<Node>& node : now) {
    if (std::ranges::find(before, node) == before.end())
      Tell(node, &HoverHandler::OnPointerEnter, pointer.event);
  }
}

void InputRouter::BeginFrame() {
  mPressedKeys.clear();
  WatchForArrivals();
}

void InputRouter::WatchForArrivals() {
  const double now = Time::Real();
  // What came before the first of the quick presses under way, and before every press still held, refuses
  // nothing any more.
  double since = mLastPress && FollowsQuickly(mLastPress->point) ? mBurstStart : now;
  // With quick presses under way since 10.0 s and a finger down since 9.8 s, an arrival at 9.9 s
  // is kept and one at 9.7 s is forgotten.
  for (const auto& [finger, pointer] : mPointers) {
    if (pointer.down) since = std::min(since, pointer.pressTime);
  }
  std::erase_if(mArrivals, [since](const Arrival& arrival) { return !arrival.node || arrival.time < since; });
  // Placing the nodes again is needed just when the picture has changed; old arrivals are dropped
  // above either way.
  if (!Engine::Get().TakeChange()) return;

  std::vector<Watch*> watches;
  if (const auto mouse = mPointers.find(-1); mouse != mPointers.end() && mouse->second.inside)
    watches.push_back(&mouse->second.resting);
  if (mLastPress) watches.push_back(&*mLastPress);
  if (watches.empty()) return;

  const std::vector<Placement> placed = PlaceNodes(Engine::Get().Root());
  for (Watch* watch : watches) {
    const Ref<Node> receiver = NearestWith<PressHandler>(NodeAt(placed, watch->point));
    if (receiver == watch->receiver) continue;
    // One row taking another's place in a list is the player's own scrolling.
    const Ref<Node> scroller = ScrollerOf(receiver);
    // Both receivers under the same scroller means that rows moved, and no arrival is noted. The
    // watch still takes the new receiver, so that the next pass does not find it new.
    const bool scrolled = scroller && watch->receiver && scroller == ScrollerOf(watch->receiver);
    watch->receiver = receiver;
    if (receiver && !scrolled) mArrivals.push_back({receiver, now});
  }
}

void InputRouter::CameUp(const Ref<Node>& control) {
  if (const Ref<Node> receiver = NearestWith<PressHandler>(control))
    mArrivals.push_back({receiver, Time::Real()});
}

// A control can arrive without being shown anew, by moving or by losing what covered it, so the
// recorded arrivals count beside the time it was shown.
double InputRouter::CameUpAt(const Node& receiver) const {
  double latest = ShownSince(receiver);
  for (const Arrival& arrival : mArrivals) {
    if (arrival.node == &receiver) latest = std::max(latest, arrival.time);
  }
  return latest;
}

double InputRouter::SettlingAt(Vec2 point, const Node& receiver) const {
  // The same test by which `Press` refuses, so 0 means that this rule would not hold up a press at
  // the point.
  if (!FollowsQuickly(point) || CameUpAt(receiver) < mBurstStart) return 0;
  return mLastPressTime + Controls::kDoubleClickTime - Time::Real();
}

void InputRouter::CancelPresses() {
  for (auto& [finger, pointer] : mPointers) {
    // Without a click, yet handlers still get their pointer up and drag end.
    if (pointer.down) Release(pointer, false);
    Hover(pointer, {});
  }
}

void InputRouter::Handle(const WheelInput& input) {
  const Vec2 position = ToScreenPoint(input.position);
  const Ref<Node> target = Controls::NodeAt(position);
  Tell(NearestWith<WheelHandler>(target), &WheelHandler::OnWheel,
       {.position = position, .wheel = input.notches, .target = target});
}

void InputRouter::Handle(const KeyInput& input) {
  bool taken = false;
  // The copy stays on the same node if a handler changes the selection meanwhile. `|=` does not
  // short-circuit, so every shown handler gets the key even after one has taken it.
  Tell<SelectHandler>(Ref(mSelected), [&](SelectHandler& handler) { taken |= handler.OnKey(input); });
  if (!taken && !input.repeat) mPressedKeys.push_back(input.key);
}

void InputRouter::Handle(const TextInput& input) {
  Tell<SelectHandler>(Ref(mSelected), [&](SelectHandler& handler) { handler.OnText(input); });
}

void InputRouter::EndFrame() {
  // Hiding a node does not deselect it by itself; this does, once a frame.
  if (mSelected && !mSelected->IsShown()) Select({});
  Tell<SelectHandler>(Ref(mSelected), &SelectHandler::OnUpdateSelected);
}

bool InputRouter::WasPressed(Key key) const {
  return std::ranges::find(mPressedKeys, key) != mPressedKeys.end();
}

int InputRouter::TouchCount() const {
  return static_cast<int>(std::ranges::count_if(
      mPointers, [](const auto& entry) { return entry.first >= 0 && entry.second.down; }));
}

void InputRouter::Select(const Ref<Node>& node) {
  if (node == mSelected) return;
  const Ref<Node> next = node;
  // Hidden handlers are told too, since the node may be losing the selection because it was
  // hidden. If one of them selects another node, the check below fails and that inner call has the
  // last word.
  Tell<SelectHandler>(std::exchange(mSelected, next), &SelectHandler::OnDeselect, true);
  if (mSelected == next) Tell<SelectHandler>(next, &SelectHandler::OnSelect);
}

bool Controls::WasPressed(Key key) { return InputRouter::Get().WasPressed(key); }
int Controls::TouchCount() { return InputRouter::Get().TouchCount(); }
Ref<Node> Controls::Selected() { return InputRouter::Get().Selected(); }
void Controls::Select(const Ref<Node>& node) { InputRouter::Get().Select(node); }

// Places the whole tree anew on each call, so the answer fits the nodes as they are now, even in
// the middle of a frame.
Ref<Node> Controls::NodeAt(Vec2 point) { return quill::NodeAt(PlaceNodes(Engine::Get().Root()), point); }

void Controls::CameUp(const Ref<Node>& control) { InputRouter::Get().CameUp(control); }

double Controls::SettlingAt(Vec2 point) {
  const Ref<Node> receiver = NearestWith<PressHandler>(NodeAt(point));
  return receiver ? InputRouter::Get().SettlingAt(point, *receiver) : 0;
}

}  // namespace quill
