/*
 * Flattens a node tree into a list of draw items in window coordinates. For one placed node at a
 * time, `Paint` sets the transform, clip and tint, then lets the shown components call the drawing
 * methods. These all end in `Add`, which reads that shared state, so it must be set before a
 * component draws.
 */
#include "engine/painter.h"

#include "engine/canvas.h"
#include "engine/engine.h"

namespace quill {
namespace {

// An alpha of 1/255 falls below this and is dropped, while 2/255 is still drawn.
constexpr float kInvisibleAlpha = 1.5f / 255;

}  // namespace

DrawList Painter::Paint(const Node& root) {
  // This turns y over: in a screen 600 high, y = 100 becomes 500.
  const Affine screenToWindow{{1, 0}, {0, -1}, {0, Screen::Size().y}};
  Painter painter;
  for (const Placement& placement : PlaceNodes(root)) {
    if (placement.tint.a < kInvisibleAlpha || placement.clip.IsEmpty()) continue;
    painter.mToWindow = screenToWindow * placement.toScreen;
    painter.mClip = screenToWindow.Bounds(placement.clip);
    painter.mTint = placement.tint;
    for (const auto& component : placement.node->Components()) {
      if (component->IsShown()) component->OnDraw(painter);
    }
  }
  return std::move(painter.mList);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Options& options) {
  if (sprite)
    Add(PicturePaint{sprite.mData->picture, options.slice, sprite.mData->density}, rect, options, 0);
}

// A shadow alone draws nothing. `reach` widens just the test against the clip and not the item's
// size.
void Painter::DrawShape(const Shape& shape, const Rect& rect, const Options& options) {
  if (shape.top.a > 0 || shape.bottom.a > 0 || shape.stroke.a > 0)
    Add(shape, rect, options, 2 * shape.shadow);
}

void Painter::DrawText(std::shared_ptr<const ShapedText> text, const Rect& rect, Color color) {
  // The alpha goes into the tint, so that a fading label is not rasterised anew and its spans fade with it.
  Add(TextPaint{std::move(text), color.WithAlpha(1)}, rect, {.tint = kWhite.WithAlpha(color.a)}, 0);
}

bool Painter::IsInView(const Rect& rect) const { return !mToWindow.Bounds(rect).Intersect(mClip).IsEmpty(); }

void Painter::Add(decltype(DrawItem::paint) paint, const Rect& rect, const Options& options, float reach) {
  const Color tint = mTint * options.tint;
  if (tint.a < kInvisibleAlpha || rect.IsEmpty() || options.sectorTo <= options.sectorFrom) return;
  const Affine toWindow = mToWindow * options.transform;
  const Vec2 margin{reach, reach};
  if (toWindow.Bounds({rect.min - margin, rect.max + margin}).Intersect(mClip).IsEmpty()) return;
  // Items count downwards from their top left corner: for a rectangle from (10, 20) to (40, 60),
  // item point (0, 0) is (10, 60).
  const Affine fromTopLeft{{1, 0}, {0, -1}, {rect.min.x, rect.max.y}};
  mList.push_back({std::move(paint), rect.Size(), toWindow * fromTopLeft, mClip, tint, options.sectorFrom,
                   options.sectorTo});
}

}  // namespace quill
