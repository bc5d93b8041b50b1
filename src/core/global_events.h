#pragma once

#include <any>
#include <array>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/singleton.h"

namespace quill {

enum class GlobalEventDef {
  EVENT_GLOBAL_BEGIN,
  EVENT_CMD_QUERY_ROOMLIST,
  EVENT_CMD_CHANGE_PASSWD,
  EVENT_CMD_CHANGE_HEAD,
  EVENT_CMD_JACKPOT_PUSH,
  EVENT_CMD_LANGUAGE_CHANGE,
  EVENT_CMD_UPDATE_ROOM_DATA,
  EVENT_CMD_ROOM_STANDUP,
  EVENT_CMD_ROOM_SITDOWN,
  EVENT_CMD_GAME_MSG,
  EVENT_CMD_ROOM_COUNTDOWN,
  EVENT_CMD_QUERY_HISTORY,
  EVENT_CMD_UPDATE_SITDOWN,
  EVENT_CMD_UPDATE_STANDUP,
  EVENT_CMD_ROOM_ENTER,
  EVENT_CMD_QUERY_JACKPOT_WINLIST,
  EVENT_CMD_BUY_JACKPOT_FALSE,
  EVENT_CMD_PLAYERCOUNT_AND_JACKPOT,
  EVENT_CMD_CHANGE_HEAD_CHIPS,
  EVENT_CMD_QUERY_QUICKSEAT_INFO,
  EVENT_CMD_QUEYR_BANK_MSG,
  EVENT_CMD_DOING_BANK_MSG,
  EVENT_CMD_QUERY_TRANS_MSG,
  EVENT_CMD_QUERY_ROOMLIST_GAME6,
  EVENT_CMD_QUERY_MAIL_ISREAD,
  EVENT_CMD_QUERY_LOBBY_WORD_7POKER,
  EVENT_CMD_STORE_ADD_CHIPS,
  EVENT_CMD_QUERY_BANK_RULES,
  EVENT_GLOBAL_END,
};
using enum GlobalEventDef;

/// The other payloads are built by the lobby manager, and declared with it.
struct EventArgs_StoreAddChips {
  std::int64_t addMoney = 0;
  std::int64_t balance = 0;
};

/// The hub through which the model tells the screens what has happened. An id that names no event throws.
class GlobalEventNotify : public QuillMonoSingleton<GlobalEventNotify> {
 public:
  using EventNotify = std::function<void(GlobalEventDef id, const std::any& args)>;

  /// `handler` is a member function of `owner`, or a lambda. It takes nothing, `const Payload&`, or
  /// `(GlobalEventDef, const std::any&)`; a payload of another type throws. It ends with its owner.
  template <class Owner, class Handler>
  GlobalEventNotify& SubscribeEvent(GlobalEventDef id, Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Add(id, {owner, handler, Adapt(BindMember(owner, handler))});
    } else {
      return Add(id, {owner, {}, Adapt(std::function(std::move(handler)))});
    }
  }
  /// Removes the last subscription of that member function.
  template <class Member>
  GlobalEventNotify& UnSubscribeEvent(GlobalEventDef id, const Object* owner, Member member) {
    return RemoveLast(id, owner, [member](const std::any& key) {
      const auto* held = std::any_cast<Member>(&key);
      return held && *held == member;
    });
  }
  /// Removes all of the owner's handlers of one event.
  GlobalEventNotify& UnSubscribeEvent(GlobalEventDef id, const Object* owner);
  void UnSubscribeAll(const Object* owner);

  /// Calls the handlers in order, at once. What they add or remove counts from the next raise; what one
  /// throws ends the raise and reaches the caller.
  void SetEvent(GlobalEventDef id, const std::any& args = {});

 private:
  struct Subscription {
    Ref<const Object> owner;
    std::any member;
    EventNotify notify;
  };
  using EventElement = std::vector<Subscription>;

  template <class Owner, class Class, class... Args>
  static std::function<void(Args...)> BindMember(Owner* owner, void (Class::*member)(Args...)) {
    return [owner, member](Args... args) { (owner->*member)(args...); };
  }
  template <class Owner, class Class, class... Args>
  static std::function<void(Args...)> BindMember(Owner* owner, void (Class::*member)(Args...) const) {
    return [owner, member](Args... args) { (owner->*member)(args...); };
  }

  static EventNotify Adapt(EventNotify handler) { return handler; }
  static EventNotify Adapt(std::function<void()> handler);
  template <class Payload>
  static EventNotify Adapt(std::function<void(Payload)> handler) {
    return [handler = std::move(handler)](GlobalEventDef id, const std::any& args) {
      const auto* payload = std::any_cast<std::remove_cvref_t<Payload>>(&args);
      if (!payload) ThrowWrongPayload(id);
      handler(*payload);
    };
  }
  [[noreturn]] static void ThrowWrongPayload(GlobalEventDef id);

  EventElement& Slot(GlobalEventDef id);
  GlobalEventNotify& Add(GlobalEventDef id, Subscription subscription);
  GlobalEventNotify& RemoveLast(GlobalEventDef id, const Object* owner,
                                const std::function<bool(const std::any&)>& isMember);

  std::array<EventElement, static_cast<std::size_t>(EVENT_GLOBAL_END)> mEventServerArray;
};

/// Makes `handler` the owner's one handler of the event, so that reopening a page never doubles it:
/// `Subscribe(EVENT_CMD_JACKPOT_PUSH, this, &UILobby::HandleJackpotPush)`.
template <class Owner, class Handler>
void Subscribe(GlobalEventDef id, Owner* owner, Handler handler) {
  GlobalEventNotify::GetInstance().UnSubscribeEvent(id, owner).SubscribeEvent(id, owner, std::move(handler));
}
// Neither creates the hub. An owner that is freed needs neither.
void Unsubscribe(GlobalEventDef id, const Object* owner);
void UnsubscribeAll(const Object* owner);

inline void RaiseEvent(GlobalEventDef id, const std::any& args = {}) {
  GlobalEventNotify::GetInstance().SetEvent(id, args);
}

}  // namespace quill
