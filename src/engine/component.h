#pragma once

#include <functional>
#include <string>

#include "engine/ref.h"
#include "engine/sequence.h"

namespace quill {

class Binder;
class Node;
class Painter;
class Tweener;
struct Element;

/// Behaviour on a node: a widget, or the script of a page.
class Component : public Object {
 public:
  const Ref<Node>& GetNode() const { return mNode; }
  /// Another component of the same node.
  template <class T>
  Ref<T> GetComponent() const;
  /// The class's name without its namespaces.
  std::string TypeName() const;

  /// Shows or hides the component's node.
  void SetActive(bool active);
  bool IsActive() const;
  /// A disabled component is not shown, started or updated, whatever its node does.
  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  /// Between `OnShown` and `OnHidden`.
  bool IsShown() const { return mShown; }
  /// The real time of the last `OnShown`.
  double ShownSince() const { return mShownSince; }

  /// Runs `sequence` up to its first wait. It ends when the node is hidden; on a hidden node it never starts.
  SequenceHandle StartSequence(Sequence sequence);
  /// A sequence that waits on the game clock and then calls `step`.
  SequenceHandle After(float seconds, std::function<void()> step);
  void StopAllSequences();
  /// Starts tweens that end with this component: `Animate().LocalMoveY(mPanel, 0, 0.4f)`.
  Tweener Animate();

  /// Names the fields that a template may fill; see `QUILL_BIND`.
  virtual void Bind(Binder& /*binder*/) {}

 protected:
  /// Every binding of the template is filled. The only hook that also runs on a node that starts hidden.
  virtual void OnBound() {}
  /// Once, when the node is first shown. Parents come before their children in every hook.
  virtual void OnCreated() {}
  virtual void OnShown() {}
  /// Once, before the first update: after the call that opens a pushed page.
  virtual void OnStart() {}
  virtual void OnHidden() {}
  /// Just before the component is freed, if it was created.
  virtual void OnDestroyed() {}
  virtual void OnFocusChanged(bool /*focused*/) {}

  /// The node's size changed.
  virtual void OnResized() {}
  /// A child was added, removed, reordered, resized, shown or hidden.
  virtual void OnChildrenChanged() {}
  /// Asks for `OnLayout` in this frame's layout stage, deepest nodes first, and `OnAfterLayout` once that
  /// stage has settled. A hidden component gets them when it is shown.
  void RequestLayout();
  virtual void OnLayout() {}
  virtual void OnAfterLayout() {}

  /// Takes a child element of the template that is no node, such as a clip. False when it is not its own.
  virtual bool ReadElement(const Element& /*element*/) { return false; }
  /// Puts this component's update before all others.
  void UpdateFirst();

 private:
  friend class Lifecycle;
  friend class Node;
  friend class Painter;
  friend class SequenceScheduler;
  friend class TemplateBuilder;

  // Private, because running one of these defaults tells the engine never to call it again.

  /// Every frame while shown.
  virtual void OnUpdate() { mUpdates = false; }
  /// Every 0.02 s of game time while shown.
  virtual void OnFixedUpdate() { mFixedUpdates = false; }
  /// Every frame while shown, after sequences and tweens.
  virtual void OnLateUpdate() { mLateUpdates = false; }
  /// Draws below the node's children. Call `Engine::Invalidate` when the picture has changed.
  virtual void OnDraw(Painter& /*painter*/) {}

  Ref<Node> mNode;
  unsigned mSequenceEpoch = 0;
  double mShownSince = 0;
  bool mEnabled = true;
  bool mCreated = false;
  bool mShown = false;
  bool mStarted = false;
  bool mUpdates = true;
  bool mFixedUpdates = true;
  bool mLateUpdates = true;
  bool mWantsLayout = false;
};

}  // namespace quill
