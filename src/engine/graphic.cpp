/*
 * Keeps the look of images and hands it to the painter. Setters go through `SetVisibly`, which
 * asks for a redraw just when a value differs, while `Bind` lets the template fill the same fields
 * directly. `OnBound` then settles the size, and `OnDraw` picks a sprite or a shape.
 */
#include "engine/graphic.h"

#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(Image)

void Graphic::SetColor(Color color) { SetVisibly(mColor, color); }

void Graphic::Invalidate() const {
  if (IsShown()) Engine::Get().Invalidate();
}

void Image::SetSprite(Sprite sprite) { SetVisibly(mSprite, std::move(sprite)); }

void Image::SetNativeSize() {
  if (mSprite) GetNode()->SetSize(mSprite.Size());
}

void Image::SetShape(const Shape& shape) { SetVisibly(mShape, shape); }

// Limits the share to 0 to 1; NaN fails the comparison and becomes 0.
void Image::SetFillAmount(float amount) { SetVisibly(mFillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }

void Image::Bind(Binder& binder) {
  binder.Fields("sprite, tint, slice, keepAspect, fillAmount, clockwise", mSprite, mColor, mSlice,
                mKeepAspect, mFillAmount, mClockwise);
  binder.Fields("radius, stroke, strokeWidth, shadow", mShape.radius, mShape.stroke, mShape.strokeWidth,
                mShape.shadow);
  binder.Property("fill", [this](std::string_view text) {
    const std::vector<std::string_view> colors = SplitList(text, ' ');
    if (colors.empty() || colors.size() > 2) throw std::invalid_argument("takes one or two colours");
    // A single colour is both front and back, which fills top and bottom alike.
    ParseValue(colors.front(), mShape.top);
    ParseValue(colors.back(), mShape.bottom);
  });
}

void Image::OnBound() {
  const Node& node = *GetNode();
  if (node.Size() == Vec2{} && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

void Image::OnDraw(Painter& painter) {
  // Counter-clockwise the sector ends at the full turn: an amount of 0.25 covers 0.75 to 1.
  const Painter::Options options{.tint = mColor,
                                 .slice = mSlice,
                                 .sectorFrom = mClockwise ? 0 : 1 - mFillAmount,
                                 .sectorTo = mClockwise ? mFillAmount : 1};
  Rect rect = GetNode()->LocalRect();
  if (!mSprite) return painter.DrawShape(mShape, rect, options);
  if (mKeepAspect) {
    const Vec2 native = mSprite.Size();
    // The tighter side decides: a 200 by 100 sprite in a 100 by 100 rectangle is halved to 100 by
    // 50 and centred.
    const Vec2 half = native * std::min(rect.Size().x / native.x, rect.Size().y / native.y) / 2;
    rect = {rect.Center() - half, rect.Center() + half};
  }
  painter.DrawSprite(mSprite, rect, options);
}

}  // namespace quill
