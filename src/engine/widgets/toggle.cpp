/*
 * Keeps an on/off state, shows it through nodes and a caption colour, and lets a group hold its
 * toggles to one choice. Taps and code both go through SetOn, which asks the group for the toggle
 * to replace.
 */
#include "engine/widgets/toggle.h"

#include "engine/templates.h"
#include "engine/text.h"

namespace quill {

QUILL_SCRIPT(Toggle)
QUILL_SCRIPT(ToggleGroup)

void Toggle::Bind(Binder& binder) {
  Pressable::Bind(binder);
  binder.Fields("on, whenOn, whenOff, label, onColor", mOn, mWhenOn, mWhenOff, mCaption, mOnColor);
}

void Toggle::OnBound() {
  Pressable::OnBound();
  ShowValue();
}

void Toggle::SetOn(bool on) {
  if (on == mOn) return;
  const Ref<ToggleGroup> group = Group();
  // Looked up before mOn changes, or the group could find this toggle itself.
  const Ref<Toggle> replaced = on && group ? group->Chosen() : nullptr;
  mOn = on;
  ShowValue();
  if (replaced) replaced->SetOn(false);
  // The other toggle's handler may have chosen again, and has then reported this one.
  if (mOn == on) onValueChanged(on);
}

// In a group this always asks for on, so a tap on the chosen toggle changes nothing.
void Toggle::Activate() { SetOn(!mOn || Group()); }

Ref<ToggleGroup> Toggle::Group() const { return GetNode()->GetComponentInParent<ToggleGroup>(); }

void Toggle::ShowValue() {
  for (const Ref<Node>& node : mWhenOn) node->SetActive(mOn);
  for (const Ref<Node>& node : mWhenOff) node->SetActive(!mOn);
  if (!mCaption || !mOnColor) return;
  // Taken once, before the caption is first recoloured, so that turning off can restore it.
  if (!mOffColor) mOffColor = mCaption->GetColor();
  mCaption->SetColor(mOn ? *mOnColor : *mOffColor);
}

Ref<Toggle> ToggleGroup::Chosen() const {
  for (const Ref<Toggle>& toggle : GetNode()->GetComponentsInChildren<Toggle>(true)) {
    // A toggle belongs to its nearest group, so those of a nested group are passed over.
    if (toggle->IsOn() && toggle->GetNode()->GetComponentInParent<ToggleGroup>() == this) return toggle;
  }
  return {};
}

}  // namespace quill
