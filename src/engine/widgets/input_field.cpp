/*
 * Keeps an editable text in step with the keyboard focus, the picture and the listeners. Typing,
 * pointer input and SetText pass through Edit, which redraws and then reports only a text that
 * differs. TakeKeyboard selects the node first, and OnSelect then sets `mFocused`, on which typing
 * and dragging depend. Losing the focus drops an unfinished composition and reports the end of
 * editing.
 */
#include "engine/widgets/input_field.h"

#include <utility>

#include "engine/engine.h"
#include "engine/templates.h"
#include "engine/text.h"

namespace quill {

QUILL_SCRIPT(InputField)

void InputField::Bind(Binder& binder) {
  binder.Fields("label, hint, outline, caretColor, padding", mLabel, mPlaceholder, mOutline, mCaretColor,
                mPadding);
  binder.Fields("limit, multiLine, readOnly, interactable", mRules.limit, mRules.multiLine, mReadOnly,
                mInteractable);
  binder.Choice("content", mRules.content,
                {{"standard", ContentType::Standard},
                 {"digits", ContentType::Digits},
                 {"decimal", ContentType::Decimal},
                 {"password", ContentType::Password}});
  // Set straight in the editor, so a bound value does not reach `onValueChanged`.
  binder.Property("value", [this](std::string_view text) { mEditor.SetText(text); });
}

void InputField::Edit(const std::function<void()>& change) {
  const std::string before = GetText();
  change();
  mLastActivity = Time::Now();
  Show();
  // A copy, because a handler may set the text again.
  if (GetText() != before) onValueChanged(std::string(GetText()));
}

void InputField::SetText(std::string_view text) {
  if (text != GetText()) Edit([&] { mEditor.SetText(text); });
}

void InputField::SetReadOnly(bool readOnly) {
  mReadOnly = readOnly;
  mComposition.clear();
  Show();
}

void InputField::SetInteractable(bool interactable) {
  mInteractable = interactable;
  if (!interactable) Unfocus();
}

void InputField::Focus() {
  if (TakeKeyboard()) Edit([this] { mEditor.Select(0, GetText().size()); });
}

void InputField::Unfocus() {
  if (Controls::Selected() == GetNode()) Controls::Select({});
  // Does nothing if Select has already led there, since OnDeselect clears `mFocused` first; the
  // end is reported once.
  OnDeselect();
}

bool InputField::TakeKeyboard() {
  if (!mInteractable || !IsShown()) return false;
  Controls::Select(GetNode());
  // The node may have been selected already, while the field was switched off.
  OnSelect();
  return mFocused;
}

void InputField::OnSelect() {
  if (mFocused || !mInteractable) return;
  Edit([this] { mFocused = true; });
}

void InputField::OnDeselect() {
  if (!std::exchange(mFocused, false)) return;
  mComposition.clear();
  mEditor.MoveCaret(GetText().size(), false);
  Show();
  onEndEdit(std::string(GetText()));
}

void InputField::OnUpdateSelected() {
  if (!mFocused) return;
  ShowMarks();
  PlaceInputMethod();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (event.button != PointerButton::Primary) return;
  // Taken before the focus, which redraws the field and could move the text under the pointer.
  const std::size_t position = PositionAt(event.position);
  if (!TakeKeyboard()) return;
  Edit([&] {
    mComposition.clear();
    // A double click on a password selects it all, so as not to show where its words end.
    if (event.clickCount == 1) {
      mEditor.MoveCaret(position, false);
    } else if (event.clickCount == 2 && !IsPassword()) {
      mEditor.SelectWordAt(position);
    } else {
      mEditor.Select(0, GetText().size());
    }
  });
}

void InputField::OnDrag(const PointerEvent& event) {
  if (!mFocused || event.button != PointerButton::Primary) return;
  Edit([&] { mEditor.MoveCaret(PositionAt(event.position), true); });
}

void InputField::OnText(const TextInput& text) {
  if (!mFocused || mReadOnly) return;
  Edit([&] {
    mComposition.clear();
    if (!text.composing) {
      mEditor.Insert(text.text, mRules);
    } else if (!text.text.empty() && !IsPassword()) {
      // The selection goes as soon as composing begins; the composition stays out of the text
      // until a final input inserts it.
      mEditor.EraseSelection();
      mComposition = text.text;
    }
  });
}

}  // namespace quill
