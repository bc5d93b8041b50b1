#include "core/global_events.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quill {

GlobalEventNotify::EventNotify GlobalEventNotify::Adapt(std::function<void()> handler) {
  return [handler = std::move(handler)](GlobalEventDef, const std::any&) { handler(); };
}

void GlobalEventNotify::ThrowWrongPayload(GlobalEventDef id) {
  throw std::invalid_argument(
      fmt::format("event {} carries another payload than its handler takes", static_cast<int>(id)));
}

GlobalEventNotify::EventElement& GlobalEventNotify::Slot(GlobalEventDef id) {
  return mEventServerArray.at(static_cast<std::size_t>(id));
}

GlobalEventNotify& GlobalEventNotify::Add(GlobalEventDef id, Subscription subscription) {
  EventElement& slot = Slot(id);
  std::erase_if(slot, [](const Subscription& held) { return !held.owner; });
  slot.push_back(std::move(subscription));
  return *this;
}

GlobalEventNotify& GlobalEventNotify::RemoveLast(GlobalEventDef id, const Object* owner,
                                                 const std::function<bool(const std::any&)>& isMember) {
  EventElement& slot = Slot(id);
  const auto last = std::find_if(slot.rbegin(), slot.rend(), [&](const Subscription& held) {
    return held.owner == owner && isMember(held.member);
  });
  if (last != slot.rend()) slot.erase(std::next(last).base());
  return *this;
}

GlobalEventNotify& GlobalEventNotify::UnSubscribeEvent(GlobalEventDef id, const Object* owner) {
  std::erase_if(Slot(id), [owner](const Subscription& held) { return held.owner == owner; });
  return *this;
}

void GlobalEventNotify::UnSubscribeAll(const Object* owner) {
  for (std::size_t id = 0; id < mEventServerArray.size(); ++id) {
    UnSubscribeEvent(static_cast<GlobalEventDef>(id), owner);
  }
}

void GlobalEventNotify::SetEvent(GlobalEventDef id, const std::any& args) {
  const EventElement handlers = Slot(id);
  for (const Subscription& handler : handlers) {
    if (handler.owner) handler.notify(id, args);
  }
}

void Unsubscribe(GlobalEventDef id, const Object* owner) {
  if (GlobalEventNotify::HasInstance()) GlobalEventNotify::GetInstance().UnSubscribeEvent(id, owner);
}

void UnsubscribeAll(const Object* owner) {
  if (GlobalEventNotify::HasInstance()) GlobalEventNotify::GetInstance().UnSubscribeAll(owner);
}

}  // namespace quill
