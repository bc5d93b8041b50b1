#pragma once

#include <any>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/global_events.h"
#include "net/network_manager.h"

namespace quill {

/// The record that a payload's field holds, whether or not the field is optional.
template <class Field>
struct RecordOf {
  using Type = Field;
};
template <class Record>
struct RecordOf<std::optional<Record>> {
  using Type = Record;
};
/// Held in common, so that a page can keep a long list without a copy.
template <class Record>
struct RecordOf<std::shared_ptr<const Record>> {
  using Type = Record;
};

/// Makes each message that `field` can hold raise `event`, with a payload that has just that field set.
template <class Payload, class Field>
void Relay(const Object* owner, GlobalEventDef event, Field Payload::*field) {
  using Record = typename RecordOf<Field>::Type;
  NetworkManager::Listen<Record>(owner, [event, field](Record record) {
    Payload payload;
    if constexpr (std::is_same_v<Field, std::shared_ptr<const Record>>) {
      payload.*field = std::make_shared<const Record>(std::move(record));
    } else {
      payload.*field = std::move(record);
    }
    RaiseEvent(event, std::move(payload));
  });
}

/// The other end: makes `handler` the owner's one handler of `event` for payloads of its type. A payload of
/// another type, such as another game's message at a table, passes it by.
template <class Owner, class Payload>
void Receive(GlobalEventDef event, Owner* owner, void (Owner::*handler)(const Payload&)) {
  Subscribe(event, owner, [owner, handler](GlobalEventDef, const std::any& args) {
    if (const auto* payload = std::any_cast<Payload>(&args)) (owner->*handler)(*payload);
  });
}

}  // namespace quill
