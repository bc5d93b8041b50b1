/*
 * Flattens the node tree into a list of placements for drawing, and derives the scale between
 * design units and pixels. The walk hands transform, clip, tint and order down from parent to
 * child; a scaler replaces the scale for its branch, and a canvas replaces order and clip. The
 * list is then put in the order of the canvases.
 */
#include "engine/canvas.h"

#include "engine/engine.h"
#include "engine/templates.h"

namespace quill {
namespace {

float FitScale(Vec2 reference) {
  const Vec2 screen = Screen::Size();
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

void Place(const Node& parent, const Affine& parentToWorld, const Affine& worldToScreen,
           const Placement& inherited, std::vector<Placement>& placed) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsShown()) continue;
    const Affine toWorld = parentToWorld * child->LocalToParent();
    Affine toScreen = worldToScreen;
    Placement own = inherited;
    for (const auto& component : child->Components()) {
      // Neither class has subclasses, and this runs for every node of every drawing.
      const Component& any = *component;
      if (typeid(any) == typeid(CanvasScaler)) {
        toScreen = WorldToScreen(static_cast<const CanvasScaler&>(any).ScaleFactor());
      } else if (typeid(any) == typeid(Canvas)) {
        own.order = static_cast<const Canvas&>(any).SortingOrder();
        own.clip = {{}, Screen::Size()};
      }
    }
    own.node = child.get();
    own.toScreen = toScreen * toWorld;
    own.tint = own.tint * child->Shade() * kWhite.WithAlpha(child->Opacity());
    // A node scaled to 0 covers no area, and its descendants would inherit that, so the whole
    // branch is left out.
    if (own.toScreen.Determinant() == 0) continue;
    placed.push_back(own);
    // Narrowed after the push, so a node's clip holds for its descendants and not for itself.
    if (child->Clips()) own.clip = own.clip.Intersect(own.toScreen.Bounds(child->LocalRect()));
    Place(*child, toWorld, toScreen, own, placed);
  }
}

}  // namespace

QUILL_SCRIPT(Canvas)
QUILL_SCRIPT(CanvasScaler)

int Canvas::SortingOrder() const {
  // An order of its own ignores `raise`; otherwise a canvas above at 10 and a raise of 5 give 15.
  if (mOrder) return *mOrder;
  const Ref<Node> parent = GetNode()->Parent();
  const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return (above ? above->SortingOrder() : 0) + mRaise;
}

void Canvas::SetSortingOrder(int order) {
  mOrder = order;
  Engine::Get().Invalidate();
}

void Canvas::Bind(Binder& binder) { binder.Fields("order, raise", mOrder, mRaise); }

void CanvasScaler::SetMatch(float match) {
  mMatch = match;
  Refit();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 screen = Screen::Size();
  // A weighted geometric mean: ratios of 2 and 1 at match 0.5 give about 1.41, which is then held
  // to 1 unless cropping is on.
  const float matched =
      std::pow(screen.x / mReference.x, 1 - mMatch) * std::pow(screen.y / mReference.y, mMatch);
  return mCrop ? matched : std::min(matched, FitScale(mReference));
}

void CanvasScaler::Refit() {
  GetNode()->SetSize(Screen::Size() / ScaleFactor());
  Engine::Get().Invalidate();
}

void CanvasScaler::Bind(Binder& binder) {
  binder.Fields("reference, match, crop", mReference, mMatch, mCrop);
}

Affine WorldToScreen(float scale) { return {{scale, 0}, {0, scale}, Screen::Size() / 2}; }

float DefaultScaleFactor() { return FitScale(kDesignSize); }

std::vector<Placement> PlaceNodes(const Node& root) {
  std::vector<Placement> placed;
  placed.reserve(512);
  Place(root, {}, WorldToScreen(DefaultScaleFactor()), {.clip = {{}, Screen::Size()}}, placed);
  // The sort is stable, so nodes of equal order keep their tree order, with parents behind their
  // children.
  if (!std::ranges::is_sorted(placed, {}, &Placement::order))
    std::ranges::stable_sort(placed, {}, &Placement::order);
  return placed;
}

}  // namespace quill
