#pragma once

#include <algorithm>

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/text.h"

namespace quill {

/// The rectangle that a node takes on the screen in design units, turned or scaled as it is.
inline Rect WorldBounds(const Node& node, Rect local) {
  const Affine toWorld = node.LocalToWorld();
  Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const Vec2 corner :
       {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    const Vec2 at = toWorld * corner;
    bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
              {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
  }
  return bounds;
}
inline Rect WorldBounds(const Node& node) { return WorldBounds(node, node.LocalRect()); }

/// Where a label's letters are.
inline Rect InkBounds(const Text& label) { return WorldBounds(*label.GetNode(), label.ShapedRect()); }

/// What is drawn of a node and everything below it that is shown: its images and its letters.
inline Rect DrawnBounds(const Node& root) {
  Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  const auto add = [&](Rect part) {
    if (part.IsEmpty()) return;
    bounds = {{std::min(bounds.min.x, part.min.x), std::min(bounds.min.y, part.min.y)},
              {std::max(bounds.max.x, part.max.x), std::max(bounds.max.y, part.max.y)}};
  };
  for (const Ref<Graphic>& graphic : root.GetComponentsInChildren<Graphic>()) {
    const Node& node = *graphic->GetNode();
    if (!node.IsShown()) continue;
    const auto* label = dynamic_cast<const Text*>(&*graphic);
    add(label ? (label->GetText().empty() ? Rect{} : InkBounds(*label)) : WorldBounds(node));
  }
  return bounds;
}

inline bool Overlap(const Rect& a, const Rect& b) { return !a.Intersect(b).IsEmpty(); }

/// What is drawn of the dealer: her head and arms. The picture of her body reaches as far below her waist,
/// where the rail hides her and nothing is drawn, as above it.
inline Rect DealerBounds(const Node& dealer) {
  Rect bounds = DrawnBounds(*dealer.Find("Body/Head"));
  for (const char* arm : {"Body/Left", "Body/Right"}) {
    const Rect drawn = DrawnBounds(*dealer.Find(arm));
    bounds = {{std::min(bounds.min.x, drawn.min.x), std::min(bounds.min.y, drawn.min.y)},
              {std::max(bounds.max.x, drawn.max.x), std::max(bounds.max.y, drawn.max.y)}};
  }
  return bounds;
}
inline bool Holds(const Rect& outer, const Rect& inner) { return outer.Intersect(inner) == inner; }

}  // namespace quill
