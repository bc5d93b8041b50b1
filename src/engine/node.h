#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "platform/geometry.h"

namespace quill {

struct Element;

/// A named rectangle in the scene tree, which owns its children and components. Design units, y up; the
/// world's origin is the middle of the screen.
class Node final : public Object {
 public:
  /// An empty, active node; at the top level without a parent.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
  ~Node() override;

  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }

  /// The node's own flag.
  bool IsActive() const { return mActive; }
  /// Active, and so are all its ancestors.
  bool IsShown() const { return mShown; }
  void SetActive(bool active);
  /// Hides the node at once and frees it before the next layout; until then it can still be followed.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return mDestroyed; }
  /// Moves the node to the top level, where it stays when the scene is replaced.
  void SurviveSceneChanges();

  // The tree. A destroyed node leaves it at once.

  /// Empty at the top level.
  Ref<Node> Parent() const;
  /// With `keepWorld` the node stays where it is on the screen; without, it keeps its own numbers.
  void SetParent(const Ref<Node>& parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(mChildren.size()); }
  /// Empty when there is no such child.
  Ref<Node> Child(int index) const;
  std::vector<Ref<Node>> Children() const;
  /// A child by name, or a descendant by a path such as "Top/Icon", active or not.
  Ref<Node> Find(std::string_view path) const;
  /// The first descendant of that name, depth first, active or not.
  Ref<Node> FindDescendant(std::string_view name) const;
  /// Also true for the node itself.
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  /// Later siblings draw over earlier ones.
  void SetSiblingIndex(int index);

  // Components.

  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : mComponents) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// On the node itself or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetComponentInParent() const {
    Ref<T> found = GetComponent<T>();
    return found || !mParent ? found : mParent->GetComponentInParent<T>();
  }
  /// On the node itself, then on its descendants, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    Ref<T> found = GetComponent<T>();
    for (std::size_t i = 0; !found && i < mChildren.size(); ++i) {
      if (includeInactive || mChildren[i]->mActive)
        found = mChildren[i]->GetComponentInChildren<T>(includeInactive);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    Collect(found, includeInactive);
    return found;
  }

  // The rectangle.

  /// Anchors are fractions of the parent's rectangle. Where they differ, the node stretches with it.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 AnchorMin() const { return mAnchorMin; }
  Vec2 AnchorMax() const { return mAnchorMax; }
  void SetPivot(Vec2 pivot);
  Vec2 Size() const { return mSize; }
  float Width() const { return mSize.x; }
  float Height() const { return mSize.y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, mSize.y}); }
  void SetHeight(float height) { SetSize({mSize.x, height}); }
  /// By how much the size exceeds the span of the anchors.
  void SetSizeDelta(Vec2 delta);
  /// The node's rectangle, seen from its pivot.
  Rect LocalRect() const { return {-(mSize * mPivot), mSize - mSize * mPivot}; }

  /// Of the pivot, from the anchors: a template's `pos`.
  Vec2 AnchoredPosition() const { return mPosition; }
  void SetAnchoredPosition(Vec2 position);
  /// Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
  void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);

  Vec2 Scale() const { return mScale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2{scale, scale}); }
  /// Degrees, anticlockwise about z. A turn about x or y shows as foreshortening.
  Vec3 Rotation() const { return mRotation; }
  void SetRotation(Vec3 degrees);
  float Angle() const { return mRotation.z; }
  void SetAngle(float degrees) { SetRotation({mRotation.x, mRotation.y, degrees}); }
  float WorldAngle() const;
  void SetWorldAngle(float degrees);

  Affine LocalToParent() const;
  Affine LocalToWorld() const;
  /// Screen points are pixels from the window's bottom left corner.
  Affine LocalToScreen() const;
  Vec2 ScreenToLocal(Vec2 point) const { return LocalToScreen().Inverse() * point; }

  // The look of the node with all its descendants.

  float Opacity() const { return mOpacity; }
  void SetOpacity(float opacity);
  /// Multiplies every colour: a grey darkens.
  Color Shade() const { return mShade; }
  void SetShade(Color shade);
  /// Whether descendants are drawn and hit only inside the node's rectangle.
  bool Clips() const { return mClips; }
  void SetClips(bool clips);

  /// Whether the rectangle stops the pointer even though no component of the node handles it.
  bool BlocksPointer() const { return mBlocksPointer; }

  /// For the engine's own walks: neither list may change while it is read.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return mChildren; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

 private:
  friend class Lifecycle;
  friend class TemplateBuilder;

  explicit Node(std::string name) : mName(std::move(name)) {}
  void Attach(std::unique_ptr<Component> component);
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Resize();
  void NotifyChildrenChanged();
  Vec2 AnchorPoint() const;

  template <class T>
  void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
    if (Ref<T> own = GetComponent<T>()) found.push_back(own);
    for (const auto& child : mChildren) {
      if (includeInactive || child->mActive) child->Collect(found, includeInactive);
    }
  }

  std::string mName;
  Node* mParent = nullptr;
  std::vector<std::unique_ptr<Node>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  std::shared_ptr<const Element> mSource;

  Vec2 mAnchorMin{0.5f, 0.5f};
  Vec2 mAnchorMax{0.5f, 0.5f};
  Vec2 mPivot{0.5f, 0.5f};
  Vec2 mPosition;
  Vec2 mSizeDelta;
  Vec2 mSize;
  Vec2 mScale{1, 1};
  Vec3 mRotation;
  Color mShade;
  float mOpacity = 1;

  bool mActive = true;
  bool mShown = false;
  bool mDestroyed = false;
  bool mHeld = false;  ///< while its template is being bound
  bool mSurvives = false;
  bool mClips = false;
  bool mBlocksPointer = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return GetNode()->GetComponent<T>();
}

/// A parameter that takes a node, or any component for its node.
class NodeArg {
 public:
  NodeArg(Node* node) : mNode(node) {}
  NodeArg(Ref<Node> node) : mNode(std::move(node)) {}
  NodeArg(const Component* component) : mNode(component->GetNode()) {}
  template <std::derived_from<Component> T>
  NodeArg(const Ref<T>& component) : mNode(component->GetNode()) {}

  const Ref<Node>& Get() const { return mNode; }
  Node* operator->() const { return &*mNode; }

 private:
  Ref<Node> mNode;
};

}  // namespace quill
