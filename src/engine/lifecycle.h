#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace quill {

/// Owns the scene tree and calls the components' hooks. Only the engine uses it.
class Lifecycle {
 public:
  Lifecycle();
  static Lifecycle& Get();

  Node& Root() { return *mRoot; }

  /// Brings a subtree's shown flags in line with its active flags, and runs the hooks that follow.
  void Refresh(Node& node);
  void Refresh(Component& component);
  /// Keeps a destroyed node until `FreeDestroyed`.
  void Bury(std::unique_ptr<Node> node);
  void QueueLayout(Component& component);
  void MoveToFront(Component& component);

  void DestroyScene();
  void DestroyEverything();

  void RunFixedUpdates();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FreeDestroyed();
  void RunLayout();
  void NotifyFocus(bool focused);

 private:
  using Components = std::vector<Ref<Component>>;

  static void UpdateShownFlags(Node& node, bool parentShown, Components& affected);
  static void CollectComponents(const Node& node, Components& found);
  void Create(Component& component);
  void ShowOrHide(Component& component);
  static void RunEach(Components& list, bool Component::*wanted, void (Component::*hook)());

  std::unique_ptr<Node> mRoot;
  std::vector<std::unique_ptr<Node>> mDestroyed;
  Components mToStart;
  Components mToLayOut;
  Components mUpdating;
  Components mFixedUpdating;
  Components mLateUpdating;
  Ref<Component> mFirst;
};

}  // namespace quill
