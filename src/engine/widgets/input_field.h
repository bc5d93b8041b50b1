#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/pointer.h"
#include "engine/signal.h"
#include "engine/widgets/text_editor.h"

namespace quill {

class Text;
class TextMarks;

/// A text that the player edits. A password reaches neither its label nor the clipboard.
class InputField : public Component, public PressHandler, public DragHandler, public SelectHandler {
 public:
  Signal<const std::string&> onValueChanged;
  /// The field lost the keyboard: to Enter, Escape, Tab, a press elsewhere or being hidden.
  Signal<const std::string&> onEndEdit;
  /// Enter in a field of one line, after `onEndEdit`.
  Signal<const std::string&> onSubmit;

  const std::string& GetText() const { return mEditor.GetText(); }
  /// The content type and the limit bind only the player.
  void SetText(std::string_view text);
  /// The label shown while the field is empty.
  const Ref<Text>& Placeholder() const { return mPlaceholder; }

  /// A read-only text can still be selected and copied.
  bool IsReadOnly() const { return mReadOnly; }
  void SetReadOnly(bool readOnly);
  /// Switched off, it does not take the keyboard.
  bool IsInteractable() const { return mInteractable; }
  void SetInteractable(bool interactable);

  /// Whether it can be edited and a press in its middle would get to it: it is not under another page.
  bool IsReachable() const;
  bool IsFocused() const { return mFocused; }
  /// Takes the keyboard and selects the whole text.
  void Focus();
  void Unfocus();

  void Bind(Binder& binder) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  bool OnKey(const KeyInput& key) override;
  void OnText(const TextInput& text) override;

 protected:
  void OnBound() override;
  void OnHidden() override { Unfocus(); }
  void OnResized() override { RequestLayout(); }
  void OnLayout() override { Show(); }

 private:
  bool IsPassword() const { return mRules.content == ContentType::Password; }
  /// Makes a change, shows it, and reports it if the text is another.
  void Edit(const std::function<void()>& change);
  bool TakeKeyboard();

  // Keys.
  void RunShortcut(Key key);
  std::size_t Destination(const KeyInput& key) const;
  std::size_t Neighbour(int direction, bool byWord) const;
  void Erase(const KeyInput& key);
  void Submit();
  void FocusNext(int direction);

  // The picture. The label's text differs from the field's by the mask and by an unfinished composition.
  Node& View() const;
  std::string ShownText() const;
  std::size_t ToShown(std::size_t position) const;
  std::size_t FromShown(std::size_t index) const;
  std::size_t PositionAt(Vec2 screenPoint) const;
  Rect CaretRect() const;
  Rect ToView(const Rect& inText) const;
  void Show();
  void ScrollToCaret();
  void ShowMarks();
  void PlaceInputMethod();

  Ref<Text> mLabel;
  Ref<Text> mPlaceholder;
  Ref<Node> mOutline;
  Ref<TextMarks> mMarks;
  TextEditor mEditor;
  TextEditor::Rules mRules;
  std::string mComposition;
  Color mCaretColor;
  Insets mPadding;
  Vec2 mScroll;  ///< how much of the text lies left of and above the view
  std::optional<Rect> mInputMethodRect;
  double mLastActivity = 0;
  bool mReadOnly = false;
  bool mInteractable = true;
  bool mFocused = false;
};

}  // namespace quill
