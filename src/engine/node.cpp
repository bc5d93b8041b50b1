/*
 * Keeps the tree of nodes and works out their rectangles and transforms. Nodes change place
 * through Detach and Adopt, which hand over ownership and tell the parent's components;
 * Lifecycle::Refresh then brings the shown flags up to date and runs hooks. Sizes are stored and
 * pushed down the tree by Resize, while positions and transforms are computed on request from
 * anchors, pivots and ancestors.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/lifecycle.h"

namespace quill {
namespace {

/// The unit vector at an angle; exact at the quarter turns, so that turned pages stay on the pixel grid.
Vec2 Heading(float degrees) {
  if (degrees == 0) return {1, 0};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 heading{std::cos(radians), std::sin(radians)};
  // At 90 degrees the computed cosine is tiny but not zero; rounding gives exactly (0, 1).
  // Negative quarter turns pass the test too.
  return std::fmod(degrees, 90.0f) == 0 ? Vec2{std::round(heading.x), std::round(heading.y)} : heading;
}

// Multiplies the scales up to the top level and leaves rotations out of account.
Vec2 WorldScale(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent ? node.Scale() * WorldScale(*parent) : node.Scale();
}

// Invalidates only when the value differs and the node is shown, so setting the same value in each
// frame costs no redraw.
template <class T>
void SetVisibly(const Node& node, T& field, T value) {
  if (std::exchange(field, value) != value && node.IsShown()) Engine::Get().Invalidate();
}

}  // namespace

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  std::unique_ptr<Node> owned(new Node(std::move(name)));
  Node& node = *owned;
  (parent ? *parent : Lifecycle::Get().Root()).Adopt(std::move(owned));
  Lifecycle::Get().Refresh(node);
  return &node;
}

Node::~Node() = default;

void Node::SetActive(bool active) {
  if (std::exchange(mActive, active) == active) return;
  // The parent's components hear of it before Refresh, so they see the new IsActive but still the
  // old IsShown.
  if (mParent) mParent->NotifyChildrenChanged();
  Lifecycle::Get().Refresh(*this);
}

void Node::Destroy() {
  // Set first, so that a hook which destroys the node again returns at once.
  if (std::exchange(mDestroyed, true)) return;
  Lifecycle& lifecycle = Lifecycle::Get();
  // Refresh comes before Detach, so OnHidden still finds the node at its place in the tree.
  lifecycle.Refresh(*this);
  lifecycle.Bury(Detach());
}

void Node::DestroyChildren() {
  // Walks a copy, because Destroy takes the child out of mChildren.
  for (const Ref<Node>& child : Children()) child->Destroy();
}

void Node::SurviveSceneChanges() {
  // DestroyScene reads this flag only on top-level nodes, hence the move there.
  mSurvives = true;
  SetParent({});
}

// The root is kept from callers, so walks by Parent() end at the top level.
Ref<Node> Node::Parent() const { return mParent == &Lifecycle::Get().Root() ? nullptr : mParent; }

void Node::SetParent(const Ref<Node>& parent, bool keepWorld) {
  Node& next = parent ? *parent : Lifecycle::Get().Root();
  if (mDestroyed || &next == mParent) return;
  // Checked before anything moves: a node put inside its own subtree would be cut off from the
  // root.
  if (next.IsInside(*this)) throw std::logic_error(mName + " cannot be put inside itself");

  // Read before the move, since all three depend on the old ancestors.
  const Vec2 position = WorldPosition();
  const float angle = WorldAngle();
  const Vec2 scale = WorldScale(*this);
  next.Adopt(Detach());
  if (keepWorld) {
    SetWorldPosition(position);
    SetWorldAngle(angle);
    const Vec2 inherited = WorldScale(next);
    // A world scale of 2 under a parent of world scale 4 becomes 0.5. Where the parent is
    // flattened there is nothing to divide by, and the node keeps its own scale.
    if (inherited.x != 0 && inherited.y != 0) SetScale({scale.x / inherited.x, scale.y / inherited.y});
  }
  Lifecycle::Get().Refresh(*this);
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->mParent = this;
  mChildren.push_back(std::move(child));
  // The size depends on the parent's, so it is settled before the parent's components are told.
  mChildren.back()->Resize();
  NotifyChildrenChanged();
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise free the node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = mParent->mChildren.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  mParent->mChildren.erase(place);
  std::exchange(mParent, nullptr)->NotifyChildrenChanged();
  return self;
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *mComponents.emplace_back(std::move(component));
  // Set before OnBound, so the hook can reach its node. On a shown node, Refresh runs OnCreated
  // before AddComponent returns.
  added.mNode = this;
  added.OnBound();
  Lifecycle::Get().Refresh(added);
}

void Node::NotifyChildrenChanged() {
  // Goes by index because a hook may add components and so move the list's storage.
  for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->OnChildrenChanged();
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(mChildren.size());
  for (const auto& child : mChildren) children.push_back(child.get());
  return children;
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : mChildren) {
    // A page is named by its resource path, slashes and all.
    if (child->mName == path) return child.get();
    if (slash == path.npos || child->mName != path.substr(0, slash)) continue;
    // If this child lacks the rest of the path, a later sibling of the same name is still tried.
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (const auto& child : mChildren) {
    if (child->mName == name) return child.get();
    if (Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return {};
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (mParent && mParent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
  if (!mParent) return 0;
  const auto& siblings = mParent->mChildren;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!mParent) return;
  const auto first = mParent->mChildren.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, mParent->ChildCount() - 1);
  if (from == to) return;
  // Only the nodes between the two places shift by one: in A, B, C, D, moving A to 2 gives B, C,
  // A, D, and moving D to 1 gives A, D, B, C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  mParent->NotifyChildrenChanged();
  if (mShown) Engine::Get().Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  SetVisibly(*this, mAnchorMin, min);
  SetVisibly(*this, mAnchorMax, max);
  Resize();
}

void Node::SetPivot(Vec2 pivot) { SetVisibly(*this, mPivot, pivot); }

void Node::SetSize(Vec2 size) {
  // Solves the sum in Resize for the delta. In a parent 200 wide with anchors 0 and 1, a width of
  // 150 stores -50; when the parent grows to 300, the node becomes 250 wide.
  SetSizeDelta(mParent ? size - mParent->mSize * (mAnchorMax - mAnchorMin) : size);
}

void Node::SetSizeDelta(Vec2 delta) {
  mSizeDelta = delta;
  Resize();
}

void Node::Resize() {
  const Vec2 size = mParent ? mParent->mSize * (mAnchorMax - mAnchorMin) + mSizeDelta : mSizeDelta;
  // Stopping at an unchanged size also ends the back and forth between a parent and children that
  // react to each other.
  if (size == mSize) return;
  SetVisibly(*this, mSize, size);
  // Children come first, so OnResized finds them already fitted to the new size; the parent's
  // components hear last.
  for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->Resize();
  for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->OnResized();
  if (mParent) mParent->NotifyChildrenChanged();
}

Vec2 Node::AnchorPoint() const {
  if (!mParent) return {};
  // The node's pivot picks the point between its anchors, measured from the parent's pivot. With a
  // centred parent 200 wide and anchors 0 and 1, pivot 0 gives -100 and pivot 1 gives 100.
  return mParent->mSize * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot - mParent->mPivot);
}

void Node::SetAnchoredPosition(Vec2 position) { SetVisibly(*this, mPosition, position); }

Vec2 Node::LocalPosition() const { return AnchorPoint() + mPosition; }

void Node::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Node::SetWorldPosition(Vec2 position) {
  const Affine parent = mParent ? mParent->LocalToWorld() : Affine{};
  // Below a flattened parent no place is any nearer than another.
  if (parent.Determinant() != 0) SetLocalPosition(parent.Inverse() * position);
}

void Node::SetScale(Vec2 scale) { SetVisibly(*this, mScale, scale); }

void Node::SetRotation(Vec3 degrees) { SetVisibly(*this, mRotation, degrees); }

// Adds up the turns about z alone; mirroring by scale does not count.
float Node::WorldAngle() const { return mRotation.z + (mParent ? mParent->WorldAngle() : 0); }

void Node::SetWorldAngle(float degrees) { SetAngle(degrees - (mParent ? mParent->WorldAngle() : 0)); }

Affine Node::LocalToParent() const {
  const Vec2 right = Heading(mRotation.z);
  const Vec2 up{-right.y, right.x};
  // A turn about y narrows the node by its cosine: 60 degrees halves the width, 90 flattens it to
  // nothing and 180 mirrors it.
  return {right * (mScale.x * Heading(mRotation.y).x), up * (mScale.y * Heading(mRotation.x).x),
          LocalPosition()};
}

Affine Node::LocalToWorld() const {
  return mParent ? mParent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Affine Node::LocalToScreen() const {
  const Ref<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>();
  // The nearest scaler, on the node itself or above it, sets the pixels per design unit; without
  // one the default factor applies.
  return WorldToScreen(scaler ? scaler->ScaleFactor() : DefaultScaleFactor()) * LocalToWorld();
}

void Node::SetOpacity(float opacity) { SetVisibly(*this, mOpacity, opacity); }

void Node::SetShade(Color shade) { SetVisibly(*this, mShade, shade); }

void Node::SetClips(bool clips) { SetVisibly(*this, mClips, clips); }

}  // namespace quill
