/*
 * Turns changes in the node tree into calls of component hooks, and runs the hooks that come with
 * each frame. Refresh settles the shown flags of a subtree first, then creates and shows or hides
 * the components concerned, queueing new ones in mToStart. RunStarts moves those on to the three
 * update lists, which RunEach walks. Destroyed nodes wait in mDestroyed until FreeDestroyed runs
 * their last hooks and lets them go.
 */
#include "engine/lifecycle.h"

#include <algorithm>

#include "engine/engine.h"

namespace quill {
namespace {

/// Layouts that keep resizing each other are left for the next frame.
constexpr int kMaxLayoutPasses = 16;

// Parent() is empty at the top level, so a top-level node has depth 0 and its grandchild 2.
int Depth(const Node& node) {
  int depth = 0;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

}  // namespace

// The root has no parent to inherit from, so Refresh would find it hidden; its flag is set by
// hand, and the nodes below derive theirs from it.
Lifecycle::Lifecycle() : mRoot(new Node("Root")) { mRoot->mShown = true; }

Lifecycle& Lifecycle::Get() { return Engine::Get().State<Lifecycle>(); }

void Lifecycle::UpdateShownFlags(Node& node, bool parentShown, Components& affected) {
  const bool shown = parentShown && node.mActive && !node.mDestroyed && !node.mHeld;
  // An unchanged flag passes nothing new to the children, so the walk stops here.
  if (shown == node.mShown) return;
  node.mShown = shown;
  for (const auto& component : node.mComponents) {
    if (!shown) component->StopAllSequences();
    affected.push_back(component.get());
  }
  for (const auto& child : node.mChildren) UpdateShownFlags(*child, shown, affected);
}

void Lifecycle::CollectComponents(const Node& node, Components& found) {
  for (const auto& component : node.mComponents) found.push_back(component.get());
  for (const auto& child : node.mChildren) CollectComponents(*child, found);
}

void Lifecycle::Refresh(Node& node) {
  const bool wasShown = node.mShown;
  Components affected;
  UpdateShownFlags(node, node.mParent && node.mParent->mShown, affected);
  if (wasShown || node.mShown) Engine::Get().Invalidate();
  // Two rounds, so that OnCreated has run throughout the newly shown subtree before the first
  // OnShown.
  for (const Ref<Component>& component : affected) Create(*component);
  for (const Ref<Component>& component : affected) ShowOrHide(*component);
}

void Lifecycle::Refresh(Component& component) {
  Create(component);
  ShowOrHide(component);
  if (component.mNode->mShown) Engine::Get().Invalidate();
}

// An earlier hook may have shown or hidden anything, so these two look at the node as it is now.

void Lifecycle::Create(Component& component) {
  if (component.mCreated || !component.mNode->mShown) return;
  component.mCreated = true;
  Engine::Get().Guard([&] { component.OnCreated(); });
}

void Lifecycle::ShowOrHide(Component& component) {
  // Comparing with the state last reported keeps a nested Refresh from running the same hook twice
  // for one change.
  const bool shown = component.mCreated && component.mEnabled && component.mNode->mShown;
  if (shown == component.mShown) return;
  component.mShown = shown;
  if (shown) component.mShownSince = Time::Real();
  if (shown && !component.mStarted) mToStart.push_back(&component);
  // RunLayout leaves the request of a hidden component standing; it is queued again here once the
  // component is shown.
  if (shown && component.mWantsLayout) mToLayOut.push_back(&component);
  Engine::Get().Guard([&] { shown ? component.OnShown() : component.OnHidden(); });
}

void Lifecycle::Bury(std::unique_ptr<Node> node) { mDestroyed.push_back(std::move(node)); }

void Lifecycle::QueueLayout(Component& component) { mToLayOut.push_back(&component); }

void Lifecycle::MoveToFront(Component& component) { mFirst = &component; }

void Lifecycle::DestroyScene() {
  for (const Ref<Node>& node : mRoot->Children()) {
    if (!node->mSurvives) node->Destroy();
  }
  FreeDestroyed();
}

void Lifecycle::DestroyEverything() {
  // The scene goes first, since its pages still talk to the managers; a hook may bring one of those back.
  DestroyScene();
  // The count is read afresh because OnDestroyed may add nodes. Freeing one node at a time, last
  // first, lets its hooks run while the earlier ones still exist.
  while (mRoot->ChildCount() > 0) {
    mRoot->Child(mRoot->ChildCount() - 1)->Destroy();
    FreeDestroyed();
  }
}

void Lifecycle::RunStarts() {
  while (!mToStart.empty()) {
    // The queue is emptied before the walk, so an OnStart that shows more components can add to
    // it; the outer loop starts those in the same call.
    for (const Ref<Component>& component : std::exchange(mToStart, {})) {
      // One hidden before its turn is dropped here; ShowOrHide queues it again when it is next
      // shown.
      if (!component || !component->mShown || component->mStarted) continue;
      component->mStarted = true;
      mUpdating.push_back(component);
      mFixedUpdating.push_back(component);
      mLateUpdating.push_back(component);
      Engine::Get().Guard([&] { component->OnStart(); });
    }
  }
}

void Lifecycle::RunEach(Components& list, bool Component::*wanted, void (Component::*hook)()) {
  // Entries are dropped before the walk, never during it. Hidden components keep their place and
  // are merely skipped below.
  std::erase_if(list,
                [wanted](const Ref<Component>& component) { return !component || !(*component.*wanted); });
  Engine& engine = Engine::Get();
  for (const Ref<Component>& entry : list) {
    Component& component = *entry;
    if (component.mShown) engine.Guard([&] { (component.*hook)(); });
  }
}

void Lifecycle::RunFixedUpdates() {
  RunEach(mFixedUpdating, &Component::mFixedUpdates, &Component::OnFixedUpdate);
}

void Lifecycle::RunUpdates() {
  if (mFirst) {
    const auto first = std::ranges::find(mUpdating, mFirst);
    // Moves one entry to the front and keeps the order of the rest: A, B, F, C becomes F, A, B, C.
    // Before its start the component is not in the list, and nothing moves.
    if (first != mUpdating.end()) std::rotate(mUpdating.begin(), first, first + 1);
  }
  RunEach(mUpdating, &Component::mUpdates, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
  RunEach(mLateUpdating, &Component::mLateUpdates, &Component::OnLateUpdate);
}

void Lifecycle::FreeDestroyed() {
  while (!mDestroyed.empty()) {
    // This batch stays alive until all its hooks have run. Nodes destroyed by those hooks land in
    // the emptied list and get the next round.
    const auto nodes = std::exchange(mDestroyed, {});
    Components components;
    for (const auto& node : nodes) CollectComponents(*node, components);
    for (const Ref<Component>& component : components) {
      // Only a component that had OnCreated gets OnDestroyed, and clearing the flag keeps it to
      // one call.
      if (std::exchange(component->mCreated, false)) Engine::Get().Guard([&] { component->OnDestroyed(); });
    }
  }
}

void Lifecycle::RunLayout() {
  Engine& engine = Engine::Get();
  Components laidOut;
  for (int pass = 0; pass < kMaxLayoutPasses && !mToLayOut.empty(); ++pass) {
    std::vector<std::pair<int, Ref<Component>>> queue;
    for (const Ref<Component>& component : std::exchange(mToLayOut, {})) {
      if (component) queue.emplace_back(Depth(*component->mNode), component);
    }
    // Deepest first, so that a parent is laid out after its descendants in the same pass; equals
    // keep the order in which they were queued.
    std::ranges::stable_sort(queue, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : queue) {
      Component& component = *entry.second;
      // The order of the tests matters: a hidden component keeps its request. For one queued
      // twice, the second entry finds the flag cleared.
      if (!component.mShown || !std::exchange(component.mWantsLayout, false)) continue;
      engine.Guard([&] { component.OnLayout(); });
      if (std::ranges::find(laidOut, entry.second) == laidOut.end()) laidOut.push_back(entry.second);
    }
  }
  // Runs once for each component, however many passes laid it out.
  for (const Ref<Component>& component : laidOut) engine.Guard([&] { component->OnAfterLayout(); });
}

void Lifecycle::NotifyFocus(bool focused) {
  // Gathered beforehand, since a hook may change the tree; whether a component is shown is checked
  // at its turn.
  Components components;
  CollectComponents(*mRoot, components);
  for (const Ref<Component>& component : components) {
    if (component->mShown) Engine::Get().Guard([&] { component->OnFocusChanged(focused); });
  }
}

}  // namespace quill
