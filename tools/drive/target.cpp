/*
 * Finds the nodes that a Target names and works out which of them a player could see or press.
 * Constructing a Target only parses its text; Candidates searches the tree at each call, unless
 * the target holds a node, so the result follows the current screen. SightAll takes position, clip
 * and tint from PlaceNodes and keeps the candidates that pass CanBeSeen, and Sighting::Obstacle
 * then tests a press at the centre. TakeQuoted serves both this parser and the one for script
 * lines.
 */
#include "drive/target.h"

#include <utility>

#include "core/strings.h"
#include "engine/binder.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/pointer.h"
#include "engine/text.h"

namespace quill {
namespace {

constexpr float kLeastAlpha = 0.01f;

// Visits a parent before its children, leaves out the starting node itself, and skips everything
// below a hidden node.
template <class Visit>
void ForEachShown(const Node& parent, const Visit& visit) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsShown()) continue;
    visit(*child);
    ForEachShown(*child, visit);
  }
}

std::vector<Placement> PlaceAll() { return PlaceNodes(Engine::Get().Root()); }

Rect VisibleArea(const Placement& placement) { return placement.clip.Intersect({{}, Screen::Size()}); }

bool CanBeSeen(const Placement& placement) {
  const Ref<Text> label = placement.node->GetComponent<Text>();
  if (label && !label->IsShown()) return false;
  // The two alphas multiply: a tint of 0.1 on a label of 0.05 gives 0.005, which is too faint to
  // count.
  if (placement.tint.a * (label ? label->GetColor().a : 1) < kLeastAlpha) return false;
  // A node scaled to nothing has to be refused here, as its centre could still pass the test for
  // empty bounds below.
  if (placement.toScreen.Determinant() == 0) return false;
  const Rect bounds = placement.toScreen.Bounds(placement.node->LocalRect());
  // A group or a label may have no size of its own.
  return bounds.IsEmpty() ? VisibleArea(placement).Contains(bounds.Center())
                          : !bounds.Intersect(VisibleArea(placement)).IsEmpty();
}

/// Such as "Prefabs/UI/TipsPage > Backdrop".
std::string Describe(const Ref<Node>& node) {
  const Ref<Node> parent = node->Parent();
  return parent ? Describe(parent) + " > " + node->Name() : node->Name();
}

}  // namespace

Target::Target(std::string_view text) : mName(text) {
  if (!text.starts_with('@') && !text.starts_with('"')) {
    ParseBinding(text);
    return;
  }
  mKind = text.starts_with('@') ? Kind::Name : Kind::Label;
  if (mKind == Kind::Name) text.remove_prefix(1);
  // A bare name takes all the text and leaves none, so the check below can fail only after a
  // closing quote.
  mText = text.starts_with('"') ? TakeQuoted(text) : std::string(std::exchange(text, {}));
  if (!text.empty()) throw DriveError("there is more after the closing quote of " + mName);
}

void Target::ParseBinding(std::string_view text) {
  mKind = Kind::Binding;
  // Peels the text from the outside in: `x:Shop.items[2]` first gives the index 2, then loses all
  // up to the last colon, and is split at the first dot into the class Shop and the field items.
  if (const std::size_t open = text.find('['); open != std::string_view::npos && text.ends_with(']')) {
    const char* close = &text.back();
    const auto [end, error] = std::from_chars(&text[open + 1], close, mIndex.emplace());
    // Parsing must stop exactly at the bracket, so [], [-1] and [2x] are all refused.
    if (error != std::errc{} || end != close) throw DriveError("the index of " + mName + " is no number");
    text = text.substr(0, open);
  }
  if (const std::size_t scope = text.rfind(':'); scope != std::string_view::npos)
    text.remove_prefix(scope + 1);
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) {
    throw DriveError(fmt::format(R"('{}' is no target: write Class.field, @Name or "text")", mName));
  }
  mText = text.substr(0, dot);
  mField = text.substr(dot + 1);
}

std::vector<Ref<Node>> Target::Candidates() const {
  if (mKind == Kind::Node) return {mNode};
  if (mKind == Kind::Binding) return BoundNodes();
  std::vector<Ref<Node>> found;
  ForEachShown(Engine::Get().Root(), [&](Node& node) {
    if (mKind == Kind::Name) {
      if (node.Name() == mText) found.emplace_back(&node);
    } else if (const Ref<Text> label = node.GetComponent<Text>(); label && SeenText(*label) == mText) {
      found.emplace_back(&node);
    }
  });
  return found;
}

std::vector<Ref<Node>> Target::BoundNodes() const {
  std::vector<Ref<Node>> found;
  bool hasClass = false;
  bool hasField = false;
  ForEachShown(Engine::Get().Root(), [&](const Node& node) {
    for (const auto& component : node.Components()) {
      // The mangled name holds the plain one, and spares nearly every component the demangling.
      const std::string_view mangled = typeid(*component).name();
      if (mangled.find(mText) == std::string_view::npos || component->TypeName() != mText) continue;
      const auto nodes = Binder::Read(*component, mField);
      hasClass = true;
      hasField = hasField || nodes;
      for (std::size_t i = 0; nodes && i < nodes->size(); ++i) {
        const Ref<Node>& bound = (*nodes)[i];
        // Without an index value_or(i) equals i and every position passes; with index 2 only the
        // third does. Empty and hidden entries are skipped but keep their positions, so the
        // numbering does not shift.
        if (mIndex.value_or(i) == i && bound && bound->IsShown()) found.push_back(bound);
      }
    }
  });
  // A class that is not shown gives an empty list, since it may appear later; a shown class on
  // which no component binds the field is an error in the target.
  if (hasClass && !hasField) throw DriveError(fmt::format("{} binds no field {}", mText, mField));
  return found;
}

Target Label(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Escapes what TakeQuoted will unescape, so any text survives the trip through the Target
    // constructor: `say "hi"` becomes `"say \"hi\""`.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string Sighting::Obstacle() const {
  // SightAll has already cut the clip to the screen, so this also catches a centre hidden by a
  // mask.
  if (!clip.Contains(center)) return "is off screen";
  const Ref<Node> hit = Controls::NodeAt(center);
  if (!hit || hit->IsInside(*node)) return {};
  for (const Placement& placement : PlaceAll()) {
    // What takes the press lies below, as a button does below its caption.
    if (hit == placement.node) return {};
    // Placements run back to front, so reaching the node before the hit means that the hit lies
    // above it and covers it.
    if (node == placement.node) break;
  }
  return "is covered by " + Describe(hit);
}

std::vector<Sighting> SightAll(const Target& target) {
  // The set drops duplicates, such as a node bound by two components, and the order of the result
  // comes from the placements instead.
  std::set<const Node*> candidates;
  for (const Ref<Node>& node : target.Candidates()) candidates.insert(node.Get());
  if (candidates.empty()) return {};
  std::vector<Sighting> seen;
  for (const Placement& placement : PlaceAll()) {
    if (!candidates.contains(placement.node) || !CanBeSeen(placement)) continue;
    seen.push_back(
        {placement.node, placement.toScreen * placement.node->LocalRect().Center(), VisibleArea(placement)});
  }
  return seen;
}

std::string SeenText(const Text& label) { return WithoutIsolates(label.PlainText()); }

std::vector<Ref<Text>> VisibleLabels(const Node& root) {
  std::vector<Ref<Text>> labels;
  for (const Placement& placement : PlaceAll()) {
    const Ref<Text> label = placement.node->GetComponent<Text>();
    if (!label || label->GetFont().icons || label->PlainText().empty() || !CanBeSeen(placement)) continue;
    if (&root == &Engine::Get().Root() || placement.node->IsInside(root)) labels.push_back(label);
  }
  return labels;
}

// Expects `rest` to begin with the opening quote, which it skips unchecked. `rest` moves only on
// success, so the error can show it whole.
std::string TakeQuoted(std::string_view& rest) {
  std::string text;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
    if (escaped) ++i;
    // After a backslash n becomes a newline and any other character stands for itself.
    text += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  throw DriveError(fmt::format("the closing quote of {} is missing", rest));
}

}  // namespace quill
