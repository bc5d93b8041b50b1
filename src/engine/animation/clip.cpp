/*
 * Turns the clip and track elements of a template into keyframes, and works out a property's value
 * at a given time. A fixed table pairs each property name with a getter and a setter that deal in
 * arrays of four floats, so tracks treat numbers, pairs, flags and colours alike. Building a track
 * checks its keys; attaching it then finds the node and stores the value at rest. After that `At`
 * computes a value without touching the node, and `Write` applies one.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <iterator>

#include "engine/binder.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/graphic.h"

namespace quill {

using Value = Track::Value;

/// A property of a node that a track can move.
struct TrackProperty {
  // Decides how a key is read and mixed: Pair and Offset take two numbers, Colour takes one word
  // that fills all four floats, and a Flag has nothing between its values.
  enum class Kind { Number, Pair, Offset, Flag, Colour };

  std::string_view name;
  Kind kind;
  Value (*get)(const Node& node);
  void (*set)(Node& node, const Value& value);
};

namespace {

using Kind = TrackProperty::Kind;

Value Pack(Vec2 pair) { return {pair.x, pair.y}; }
Value Pack(Color color) { return {color.r, color.g, color.b, color.a}; }
Vec2 ToPair(const Value& value) { return {value[0], value[1]}; }
Color ToColor(const Value& value) { return {value[0], value[1], value[2], value[3]}; }

template <auto Get, auto Set>
constexpr TrackProperty Whole(std::string_view name, Kind kind) {
  return {name, kind, [](const Node& node) { return Pack((node.*Get)()); },
          [](Node& node, const Value& value) { (node.*Set)(ToPair(value)); }};
}

/// One coordinate of a vector property.
template <auto Get, auto Set, auto Coordinate>
constexpr TrackProperty One(std::string_view name) {
  return {name, Kind::Number, [](const Node& node) { return Value{(node.*Get)().*Coordinate}; },
          [](Node& node, const Value& value) {
            // The vector is read afresh and written back whole, so a track on x leaves the y that
            // another track has set.
            auto vector = (node.*Get)();
            vector.*Coordinate = value[0];
            (node.*Set)(vector);
          }};
}

// SetScale is overloaded; the declared type picks the Vec2 version, which an `auto` template
// parameter could not do.
constexpr void (Node::*kSetScale)(Vec2) = &Node::SetScale;

constexpr TrackProperty kProperties[] = {
    Whole<&Node::AnchoredPosition, &Node::SetAnchoredPosition>("pos", Kind::Pair),
    Whole<&Node::AnchoredPosition, &Node::SetAnchoredPosition>("offset", Kind::Offset),
    Whole<&Node::Size, &Node::SetSize>("size", Kind::Pair),
    One<&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x>("x"),
    One<&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y>("y"),
    One<&Node::Size, &Node::SetSize, &Vec2::x>("width"),
    One<&Node::Size, &Node::SetSize, &Vec2::y>("height"),
    One<&Node::Scale, kSetScale, &Vec2::x>("scaleX"),
    One<&Node::Scale, kSetScale, &Vec2::y>("scaleY"),
    One<&Node::Rotation, &Node::SetRotation, &Vec3::x>("angleX"),
    One<&Node::Rotation, &Node::SetRotation, &Vec3::y>("angleY"),
    One<&Node::Rotation, &Node::SetRotation, &Vec3::z>("angle"),
    {"scale", Kind::Number, [](const Node& node) { return Value{node.Scale().x}; },
     [](Node& node, const Value& value) { node.SetScale(value[0]); }},
    {"opacity", Kind::Number, [](const Node& node) { return Value{node.Opacity()}; },
     [](Node& node, const Value& value) { node.SetOpacity(std::clamp(value[0], 0.0f, 1.0f)); }},
    {"active", Kind::Flag, [](const Node& node) { return Value{node.IsActive() ? 1.0f : 0.0f}; },
     [](Node& node, const Value& value) { node.SetActive(value[0] != 0); }},
    {"shade", Kind::Colour, [](const Node& node) { return Pack(node.Shade()); },
     [](Node& node, const Value& value) { node.SetShade(ToColor(value)); }},
    {"color", Kind::Colour, [](const Node& node) { return Pack(node.GetComponent<Graphic>()->GetColor()); },
     [](Node& node, const Value& value) { node.GetComponent<Graphic>()->SetColor(ToColor(value)); }},
    {"fill", Kind::Number, [](const Node& node) { return Value{node.GetComponent<Image>()->FillAmount()}; },
     [](Node& node, const Value& value) { node.GetComponent<Image>()->SetFillAmount(value[0]); }},
};

/// In the order of `Ease`.
constexpr std::string_view kEaseNames[] = {
    "Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart",  "InOutQuart", "InExpo",
    "OutExpo",   "InOutExpo",  "InCirc",       "OutCirc",   "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "OutElastic", "InOutElastic", "OutBounce"};
// This compares counts only. ParseEase casts a name's index to the enum, 1 for InSine, so two
// swapped names would still compile and select each other's curve.
static_assert(std::size(kEaseNames) == static_cast<std::size_t>(Ease::OutBounce) + 1);

Ease ParseEase(std::string_view name) {
  const auto found = std::ranges::find(kEaseNames, name);
  if (found == std::end(kEaseNames)) throw std::invalid_argument("there is no ease " + std::string(name));
  return static_cast<Ease>(found - std::begin(kEaseNames));
}

template <class T>
T Parse(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

/// Runs `step`, and gives what it throws a place in a template.
template <class Step>
void Located(const std::string& where, Step step) {
  try {
    step();
  } catch (const TemplateError&) {
    // Handlers are tried in order, so this one comes first: an error that already has a place
    // keeps it.
    throw;
  } catch (const std::exception& error) {
    throw TemplateError(where, error.what());
  }
}

void Expect(const Element& element, std::string_view tag,
            std::initializer_list<std::string_view> attributes) {
  if (element.tag != tag) throw TemplateError(element.where, "expected <" + std::string(tag) + ">");
  for (const Element::Attribute& attribute : element.attributes) {
    if (std::ranges::find(attributes, attribute.name) == attributes.end())
      throw TemplateError(attribute.where, "a " + element.tag + " has no attribute " + attribute.name);
  }
}

}  // namespace

Track::Track(const Element& element) : mWhere(element.where), mPath(element.Get("path")) {
  Expect(element, "track", {"path", "property", "ease", "keys"});
  // ReadKey depends on the property's kind, so this lookup comes before the keys are read.
  mProperty = std::ranges::find(kProperties, element.Get("property"), &TrackProperty::name);
  if (mProperty == std::end(kProperties))
    throw TemplateError(mWhere, "there is no property \"" + std::string(element.Get("property")) + '"');
  Located(mWhere, [&] {
    const Ease ease = element.Find("ease") ? ParseEase(element.Get("ease")) : Ease::Linear;
    for (std::string_view key : SplitList(element.Get("keys"), ',')) mKeys.push_back(ReadKey(key, ease));
  });
  // Equal times pass and make a jump: with linear keys 0:0, 1:5, 1:9 the value nears 5 and is 9 at
  // time 1. EndTime and At rely on there being at least one key.
  if (mKeys.empty() || !std::ranges::is_sorted(mKeys, {}, &Keyframe::time))
    throw TemplateError(mWhere, "a track needs keys, in the order of their times");
}

Track::Keyframe Track::ReadKey(std::string_view text, Ease ease) const {
  // For a pair, "0.5: 10 20 OutQuad" gives three words, one more than the count, so the last is
  // the key's own ease. Text that does not give two halves has no words, and the check below
  // throws before halves[0] is read.
  const auto halves = SplitList(text, ':');
  const auto words = SplitList(halves.size() == 2 ? halves[1] : "", ' ');
  const std::size_t count = mProperty->kind == Kind::Pair || mProperty->kind == Kind::Offset ? 2 : 1;
  if (words.size() != count && words.size() != count + 1)
    throw std::invalid_argument('"' + std::string(text) + "\" is no key for " + std::string(mProperty->name));

  Keyframe key{Parse<float>(halves[0]), {}, words.size() > count ? ParseEase(words.back()) : ease};
  if (mProperty->kind == Kind::Colour) {
    key.value = Pack(Parse<Color>(words[0]));
  } else {
    // A Flag is read as a number too, so it is written 1 or 0, not true or false.
    for (std::size_t i = 0; i < count; ++i) key.value[i] = Parse<float>(words[i]);
  }
  return key;
}

void Track::Attach(Node& root) {
  mNode = mPath.empty() ? &root : root.Find(mPath);
  if (!mNode) throw TemplateError(mWhere, "there is no node \"" + mPath + '"');
  // Current returns mRest while there is no node, so mNode has to be set before this reads the
  // value.
  Located(mWhere, [this] { mRest = Current(); });
}

bool Track::HasSameTarget(const Track& other) const {
  // Setters are compared instead of table entries, so `pos` and `offset` on one node count as the
  // same target.
  return mNode == other.mNode && mProperty->set == other.mProperty->set;
}

Value Track::At(float seconds) const {
  // `next` is the first key later than `seconds`, so the divisor below is above zero even among
  // keys of equal time. Outside the keys, the first or last value holds. With linear keys 0:0 and
  // 2:10, second 0.5 gives a share of 0.25 and the value 2.5.
  const auto next = std::ranges::upper_bound(mKeys, seconds, {}, &Keyframe::time);
  const Keyframe& last = next == mKeys.begin() ? *next : *std::prev(next);
  Value value = last.value;
  // A Flag keeps the earlier key's value until the next one is reached; Mix would give it the
  // later value at once.
  if (next != mKeys.begin() && next != mKeys.end() && mProperty->kind != Kind::Flag)
    value = Mix(value, next->value, Evaluate(next->ease, (seconds - last.time) / (next->time - last.time)));
  // A rest of (100, 50) and a key of (0, 20) give (100, 70), so Attach has to come first.
  return mProperty->kind == Kind::Offset ? Pack(ToPair(mRest) + ToPair(value)) : value;
}

Value Track::Current() const { return mNode ? mProperty->get(*mNode) : mRest; }

void Track::Write(const Value& value) const {
  if (mNode) mProperty->set(*mNode, value);
}

Value Track::Mix(const Value& from, const Value& to, float share) const {
  if (mProperty->kind == Kind::Flag) return to;
  Value mixed;
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = std::lerp(from[i], to[i], share);
  return mixed;
}

Clip::Clip(const Element& element) : name(element.Get("name")) {
  Expect(element, "clip", {"name", "length", "loop"});
  if (name.empty()) throw TemplateError(element.where, "a clip needs a name");
  for (const Element& child : element.children)
    length = std::max(length, tracks.emplace_back(child).EndTime());
  Located(element.where, [&] {
    // A given length replaces the latest end time, whether shorter or longer: tracks ending at 0.8
    // and 1.5 give 1.5, but a length of 1 gives 1.
    if (element.Find("length")) length = Parse<float>(element.Get("length"));
    if (element.Find("loop")) loops = Parse<bool>(element.Get("loop"));
  });
  // A single pose lasts a frame.
  length = std::max(length, static_cast<float>(Engine::kFrameTime));
}

}  // namespace quill
