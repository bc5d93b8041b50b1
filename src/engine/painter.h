#pragma once

#include "engine/node.h"
#include "engine/sprite.h"
#include "platform/draw_list.h"

namespace quill {

/// What a component draws with. Rectangles are in its node's space.
class Painter {
 public:
  /// Everything that is shown below `root`, back to front.
  static DrawList Paint(const Node& root);

  struct Options {
    Color tint;
    Affine transform;  ///< applied before the node's own
    Insets slice;
    float sectorFrom = 0;
    float sectorTo = 1;
  };
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Options& options);
  void DrawShape(const Shape& shape, const Rect& rect, const Options& options);
  void DrawText(std::shared_ptr<const ShapedText> text, const Rect& rect, Color color);
  /// Whether any of `rect` is within the clip.
  bool IsInView(const Rect& rect) const;

 private:
  void Add(decltype(DrawItem::paint) paint, const Rect& rect, const Options& options, float reach);

  DrawList mList;
  Affine mToWindow;
  Rect mClip;
  Color mTint;
};

}  // namespace quill
