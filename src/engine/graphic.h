#pragma once

#include "engine/node.h"
#include "engine/sprite.h"
#include "platform/draw_list.h"

namespace quill {

/// A component that draws in its node's rectangle.
class Graphic : public Component {
 public:
  /// An image's tint, or a label's letters.
  Color GetColor() const { return mColor; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(mColor.WithAlpha(alpha)); }

 protected:
  void Invalidate() const;
  template <class T>
  void SetVisibly(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
  }

  Color mColor;
};

/// Shows a sprite, or without one the rounded rectangle that its template describes.
class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return mSprite; }
  void SetSprite(Sprite sprite);
  /// Gives the node the sprite's own size.
  void SetNativeSize();
  void SetShape(const Shape& shape);
  /// The share of a full turn that is shown, from twelve o'clock; clockwise unless the template says not.
  float FillAmount() const { return mFillAmount; }
  void SetFillAmount(float amount);

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;

 private:
  void OnDraw(Painter& painter) override;

  Sprite mSprite;
  Shape mShape;
  Insets mSlice;
  float mFillAmount = 1;
  bool mClockwise = true;
  bool mKeepAspect = false;
};

}  // namespace quill
