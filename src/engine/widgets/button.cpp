/*
 * Keeps the pointer state of a control as flags, and recomputes the node's shade from all of them
 * whenever one changes. The flags are kept up while the control is switched off too, so switching
 * it on shows the right shade at once. Only a primary click on an interactable control activates
 * it.
 */
#include "engine/widgets/button.h"

#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(Button)

void Pressable::SetInteractable(bool interactable) {
  // Switched on under the pointer, it is not what the player's click aimed at.
  if (interactable && !mInteractable) Controls::CameUp(GetNode());
  mInteractable = interactable;
  ShowState();
}

void Pressable::Bind(Binder& binder) { binder.Fields("interactable, feedback", mInteractable, mFeedback); }

void Pressable::OnPointerDown(const PointerEvent& event) {
  mPressed = event.button == PointerButton::Primary;
  ShowState();
}

void Pressable::OnPointerUp(const PointerEvent&) {
  mPressed = false;
  ShowState();
}

void Pressable::OnPointerClick(const PointerEvent& event) {
  if (mInteractable && event.button == PointerButton::Primary) Activate();
}

void Pressable::OnPointerEnter(const PointerEvent&) {
  mHovered = true;
  ShowState();
}

void Pressable::OnPointerExit(const PointerEvent&) {
  mHovered = false;
  ShowState();
}

void Pressable::OnHidden() {
  mPressed = mHovered = false;
  ShowState();
}

void Pressable::ShowState() {
  if (!mFeedback) return;
  // The first that holds decides: pressed and hovered gives 0.74, and switched off gives 0.5
  // whatever the pointer does.
  const float shade = !mInteractable ? kDisabledShade
                      : mPressed     ? kPressedShade
                      : mHovered     ? kHoveredShade
                                     : 1;
  GetNode()->SetShade(Color::Grey(shade));
}

}  // namespace quill
