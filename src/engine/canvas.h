#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"

namespace quill {

inline constexpr Vec2 kDesignSize{1136, 640};

/// Draws its node's subtree in a layer of its own, outside any clipping above it. Higher orders draw later.
class Canvas : public Component {
 public:
  /// Its own order, or else that of the canvas above it plus the template's `raise`.
  int SortingOrder() const;
  void SetSortingOrder(int order);

  void Bind(Binder& binder) override;

 private:
  std::optional<int> mOrder;
  int mRaise = 0;
};

/// Makes its node cover the screen, and sets how many pixels a design unit takes below it.
class CanvasScaler : public Component {
 public:
  Vec2 ReferenceSize() const { return mReference; }
  /// 0 fits the reference's width to the screen, 1 its height. A desktop window can take any shape at any
  /// time, so the result is held to what shows the whole reference, unless the template allows `crop`.
  float Match() const { return mMatch; }
  void SetMatch(float match);
  float ScaleFactor() const;
  /// Follows the screen's present size.
  void Refit();

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override { Refit(); }

 private:
  Vec2 mReference = kDesignSize;
  float mMatch = 0;
  bool mCrop = false;
};

/// The map from the world to screen points, for a design unit of `scale` pixels.
Affine WorldToScreen(float scale);
/// Pixels to a design unit outside any scaler.
float DefaultScaleFactor();

/// A shown node with what it inherits.
struct Placement {
  Node* node = nullptr;
  Affine toScreen;
  Rect clip;  ///< in screen points
  Color tint;
  int order = 0;
};

/// The shown nodes below `root`, back to front.
std::vector<Placement> PlaceNodes(const Node& root);

}  // namespace quill
