#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/ref.h"

namespace quill {

/// A list of handlers, each of which ends with its owner.
template <class... Args>
class Signal {
 public:
  /// `handler` is a member function of the owner or any callable. It takes all of the arguments, or none.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    std::erase_if(mSlots, [](const Slot& slot) { return !slot.owner; });
    mSlots.push_back({owner, [owner, handler]([[maybe_unused]] Args... args) mutable {
                        if constexpr (!std::is_member_function_pointer_v<Handler>) {
                          static_cast<void>(owner);
                          Call(handler, args...);
                        } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                          (owner->*handler)(args...);
                        } else {
                          (owner->*handler)();
                        }
                      }});
  }
  /// Replaces the owner's handlers by this one.
  template <class Owner, class Handler>
  void Set(Owner* owner, Handler handler) {
    Remove(owner);
    Add(owner, std::move(handler));
  }
  void Remove(const Object* owner) {
    std::erase_if(mSlots, [owner](const Slot& slot) { return slot.owner == owner; });
  }
  void Clear() { mSlots.clear(); }
  bool IsEmpty() const { return mSlots.empty(); }

  /// Calls the handlers in the order of their adding. What they add or remove counts from the next call.
  void operator()(Args... args) const {
    const std::vector<Slot> slots = mSlots;
    for (const Slot& slot : slots) {
      if (slot.owner) slot.handler(args...);
    }
  }

 private:
  struct Slot {
    Ref<const Object> owner;
    std::function<void(Args...)> handler;
  };

  template <class Handler>
  static void Call(Handler& handler, [[maybe_unused]] Args... args) {
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      handler(args...);
    } else {
      handler();
    }
  }

  std::vector<Slot> mSlots;
};

}  // namespace quill
