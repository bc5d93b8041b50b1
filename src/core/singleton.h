#pragma once

#include "engine/engine.h"

namespace quill {

/// The base of the single-instance managers: `class SoundManager : public QuillMonoSingleton<SoundManager>`.
/// An instance belongs to the running engine, and one whose node was destroyed counts as none.
template <class T>
class QuillMonoSingleton : public Component {
 public:
  /// The instance that is held, else the one in the scene, else a new one that survives scene changes.
  static T& GetInstance() {
    T* instance = GetInstanceWithoutCreate();
    return instance ? *instance : Create();
  }
  /// Null when there is none.
  static T* GetInstanceWithoutCreate() {
    if (!HasInstance()) Held() = Engine::Get().FindComponent<T>();
    return Held().Get();
  }
  static bool HasInstance() {
    const T* instance = Held().Get();
    return instance && !instance->GetNode()->IsDestroyed();
  }
  static void DestroyInstance() {
    if (HasInstance()) Held()->GetNode()->Destroy();
    Held() = nullptr;
  }

 private:
  struct Holder {
    Ref<T> instance;
  };

  static Ref<T>& Held() { return Engine::Get().State<Holder>().instance; }

  static T& Create() {
    const Ref<Node> node = Node::Create({});
    node->SurviveSceneChanges();
    Held() = node->AddComponent<T>();
    node->SetName(Held()->TypeName());
    if (const Ref<Node> root = Engine::Get().Find("MonoSingletonRoot")) node->SetParent(root);
    return *Held();
  }
};

}  // namespace quill
