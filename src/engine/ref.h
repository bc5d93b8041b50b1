#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace quill {

/// Anything that a `Ref` can point at, and that can own subscriptions.
class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<void> mLife = std::make_shared<char>();
};

/// The name of a type without its namespaces.
std::string PlainTypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Points at an object without owning it. It reads as empty once the object is freed, and throws when it
/// is followed empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : mTarget(target) {
    if (target) mLife = static_cast<const Object*>(target)->mLife;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : mTarget(other.Get()), mLife(other.mLife) {}

  T* Get() const { return mLife.expired() ? nullptr : mTarget; }
  explicit operator bool() const { return !mLife.expired(); }
  T& operator*() const {
    if (mLife.expired()) ThrowEmptyRef(typeid(T*));
    return *mTarget;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;
  T* mTarget = nullptr;
  std::weak_ptr<void> mLife;
};

}  // namespace quill
