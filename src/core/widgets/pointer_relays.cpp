/*
 * Gives a node its pointer relay, reusing one already there so that repeated calls share the same
 * signals.
 */
#include "core/widgets/pointer_relays.h"

#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(ButtonPointerDown)
QUILL_SCRIPT(EventTriggerListener)

Ref<EventTriggerListener> EventTriggerListener::Get(const NodeArg& node) {
  const Ref<EventTriggerListener> relay = node->GetComponent<EventTriggerListener>();
  return relay ? relay : node->AddComponent<EventTriggerListener>();
}

}  // namespace quill
