// What each key does in an input field.

#include <algorithm>

#include "engine/engine.h"
#include "engine/text.h"
#include "engine/widgets/input_field.h"

namespace quill {
namespace {

/// Left of and right of any line.
constexpr float kFarAway = 100000;

// Only the first two of the last three bytes are compared: the Thai block, U+0E00 to U+0E7F, is
// encoded in UTF-8 as E0 B8 or E0 B9 and one more byte.
bool EndsInThai(std::string_view text) {
  if (text.size() < 3) return false;
  const std::string_view block = text.substr(text.size() - 3, 2);
  return block == "\xE0\xB8" || block == "\xE0\xB9";
}

}  // namespace

// Asks what lies on the screen at the node's centre, so a field whose middle is covered by
// something else does not count, even if its edges can be seen.
bool InputField::IsReachable() const {
  const Node& node = *GetNode();
  const Ref<Node> hit = Controls::NodeAt(node.LocalToScreen() * node.LocalRect().Center());
  return IsShown() && IsInteractable() && !IsReadOnly() && hit && hit->IsInside(node);
}

bool InputField::OnKey(const KeyInput& key) {
  if (!mFocused) return false;
  // While an input method holds text that is not committed, each key is taken but does nothing
  // here, so Enter cannot submit and Backspace cannot erase the text beneath the composition.
  if (!mComposition.empty()) return true;
  switch (key.key) {
    case Key::Escape: Unfocus(); break;
    case Key::Enter: Submit(); break;
    case Key::Tab: FocusNext(key.shift ? -1 : 1); break;
    case Key::Backspace:
    case Key::Delete: Erase(key); break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End: Edit([&] { mEditor.MoveCaret(Destination(key), key.shift); }); break;
    default:
      if (key.control) RunShortcut(key.key);
  }
  return true;
}

void InputField::RunShortcut(Key key) {
  Window& window = *GetPlatform().window;
  const bool cuts = key == Key{'x'};
  if (key == Key{'a'}) {
    Focus();
  } else if (key == Key{'v'} && !mReadOnly) {
    Edit([&] { mEditor.Insert(window.Clipboard(), mRules); });
  } else if ((cuts || key == Key{'c'}) && mEditor.HasSelection() && !IsPassword()) {
    // Copied before it is erased. On a read-only field, cutting stops here and is the same as
    // copying.
    window.SetClipboard(mEditor.Selection());
    if (cuts && !mReadOnly) Edit([this] { mEditor.EraseSelection(); });
  }
}

std::size_t InputField::Destination(const KeyInput& key) const {
  const int direction = key.key == Key::Left || key.key == Key::Up || key.key == Key::Home ? -1 : 1;
  if (key.key == Key::Left || key.key == Key::Right) {
    // Without Shift, an arrow closes the selection at its edge: with 3 to 7 selected, Left goes to
    // 3 and Right to 7.
    if (!mEditor.HasSelection() || key.shift) return Neighbour(direction, key.control);
    return direction < 0 ? mEditor.SelectionBegin() : mEditor.SelectionEnd();
  }

  const std::size_t end = direction < 0 ? 0 : GetText().size();
  if (!mRules.multiLine || key.control) return end;
  const ShapedText& shaped = mLabel->Shaped();
  const Rect caret = CaretRect();
  const Vec2 stride =
      key.key == Key::Up || key.key == Key::Down ? Vec2{0, caret.Size().y} : Vec2{kFarAway, 0};
  // In shaped text y grows downwards. With two lines of 20, Down from y 10 lands at 30, in the
  // second line; Down again gives 50, past the height of 40, and so goes to the end of the text.
  const Vec2 point = caret.Center() + stride * static_cast<float>(direction);
  return point.y < 0 || point.y > shaped.Size().y ? end : FromShown(shaped.IndexAt(point));
}

std::size_t InputField::Neighbour(int direction, bool byWord) const {
  // Stepping by words would show where a password has blanks.
  if (byWord && IsPassword()) return direction < 0 ? 0 : GetText().size();
  if (byWord) return mEditor.StepWord(mEditor.Caret(), direction);
  return FromShown(mLabel->Shaped().Step(ToShown(mEditor.Caret()), direction));
}

void InputField::Erase(const KeyInput& key) {
  if (mReadOnly) return;
  Edit([&] {
    if (!mEditor.HasSelection()) {
      const int direction = key.key == Key::Backspace ? -1 : 1;
      const std::size_t caret = mEditor.Caret();
      // Thai is typed mark by mark, and taken back the same way.
      const bool oneMark = direction < 0 && !key.control && EndsInThai({GetText().data(), caret});
      // With no selection, the caret first selects what is to go, so that one call below erases
      // either kind.
      mEditor.MoveCaret(oneMark ? mEditor.StepCharacter(caret, -1) : Neighbour(direction, key.control), true);
    }
    mEditor.EraseSelection();
  });
}

void InputField::Submit() {
  if (mRules.multiLine) return OnText({"\n"});
  // A page that opened over the field while it had the keyboard keeps its form from being sent.
  if (!IsReachable()) return;
  // Copied before the focus goes, so the handler gets the text as it was when the key was pressed.
  const std::string text = GetText();
  Unfocus();
  onSubmit(text);
}

void InputField::FocusNext(int direction) {
  auto fields = Engine::Get().Root().GetComponentsInChildren<InputField>();
  if (direction < 0) std::ranges::reverse(fields);
  // Puts this field first, so the search starts behind it and wraps around. From C, the fields A B
  // C D are tried as D A B, and backwards as B A D. If none is reachable, the focus stays.
  std::rotate(fields.begin(), std::find(fields.begin(), fields.end(), this), fields.end());
  for (const Ref<InputField>& field : fields) {
    if (field != this && field->IsReachable()) return field->Focus();
  }
}

}  // namespace quill
