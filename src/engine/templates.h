#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/binder.h"
#include "engine/node.h"

namespace quill {

/// Builds the template at a resource path, such as "Prefabs/UI/TipsPage", as the last child of `parent`, and
/// runs its hooks. A `name` replaces the template's own. Empty when there is no such template; a faulty one
/// throws `TemplateError`.
Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent, std::string_view name = {});
/// The same from XML text.
Ref<Node> InstantiateText(std::string_view xml, const Ref<Node>& parent);
/// Another node as the template wrote `prototype`, but active: one row of a list, say. Bindings to scripts
/// outside it are not repeated.
Ref<Node> Clone(const NodeArg& prototype, const NodeArg& parent);

/// Declared at namespace scope, makes a component class known to templates; see `QUILL_SCRIPT`.
struct ScriptRegistration {
  struct Class {
    std::unique_ptr<Component> (*make)();
    bool (*isInstance)(const Component&);
  };
  template <class T>
  static Class Describe() {
    return {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](const Component& any) { return dynamic_cast<const T*>(&any) != nullptr; }};
  }
  ScriptRegistration(std::string_view name, Class scriptClass);
};

/// Declared at namespace scope, gives every element an attribute. The handler runs before any hook, may add
/// components, and throws to refuse the value.
struct AttributeRegistration {
  using Handler = void (*)(Node& node, std::string_view value);
  AttributeRegistration(std::string_view name, Handler handler);
};

}  // namespace quill

/// In the class's source file and namespace: lets templates say `script="Class"`.
#define QUILL_SCRIPT(Class)                                       \
  static const ::quill::ScriptRegistration kScript##Class{#Class, \
                                                          ::quill::ScriptRegistration::Describe<Class>()};
