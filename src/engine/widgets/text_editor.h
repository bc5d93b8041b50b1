#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

/// What a field lets the player enter.
enum class ContentType { Standard, Digits, Decimal, Password };

/// A text with its caret and selection. Positions are bytes, always at the start of a character.
class TextEditor {
 public:
  struct Rules {
    ContentType content = ContentType::Standard;
    int limit = 0;  ///< characters; 0 is no limit
    bool multiLine = false;
  };

  const std::string& GetText() const { return mText; }
  /// Keeps the caret where it is, or at the end if it was there. Drops what is not UTF-8.
  void SetText(std::string_view text);

  std::size_t Caret() const { return mCaret; }
  std::size_t SelectionBegin() const { return mCaret < mAnchor ? mCaret : mAnchor; }
  std::size_t SelectionEnd() const { return mCaret < mAnchor ? mAnchor : mCaret; }
  bool HasSelection() const { return mCaret != mAnchor; }
  std::string Selection() const;
  /// With `extend` the other end of the selection stays.
  void MoveCaret(std::size_t to, bool extend);
  void Select(std::size_t from, std::size_t to);
  void SelectWordAt(std::size_t position);

  /// Replaces the selection by as much of `text` as the rules allow; when that is nothing, it stays.
  void Insert(std::string_view text, const Rules& rules);
  void EraseSelection();

  /// The position one character, or one word, ahead (+1) or back (-1).
  std::size_t StepCharacter(std::size_t from, int direction) const;
  std::size_t StepWord(std::size_t from, int direction) const;
  std::size_t CharactersBefore(std::size_t position) const;
  std::size_t PositionOfCharacter(std::size_t index) const;

 private:
  std::size_t Snap(std::size_t position) const;
  std::size_t Skip(std::size_t from, int direction, bool blanks) const;

  std::string mText;
  std::size_t mCaret = 0;
  std::size_t mAnchor = 0;
};

}  // namespace quill
