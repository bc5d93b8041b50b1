/*
 * Edits a UTF-8 string through a caret and an anchor, with the selection lying between them. New
 * text passes through ForEachCharacter, which drops malformed bytes, so the counting and stepping
 * code can rely on well-formed text. Caret and anchor are set through Select, which snaps both to
 * the start of a character.
 */
#include "engine/widgets/text_editor.h"

#include <algorithm>

namespace quill {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The length of the well-formed UTF-8 character that `text` starts with; 0 when there is none.
std::size_t CharacterLength(std::string_view text) {
  // `text` must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Leads below C2 are continuation bytes or would spell ASCII in two bytes; those above F4 lie
  // past U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;
  if (!std::all_of(text.begin() + 1, text.begin() + length, IsContinuation)) return 0;
  // Overlong forms, surrogates and what lies beyond the last code point show in the second byte.
  const auto second = static_cast<unsigned char>(text[1]);
  // So E0 9F BF is refused, as U+07FF fits two bytes, and so are ED A0 80, a surrogate, and F4 90
  // 80 80, which is U+110000.
  const int least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const int most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  return second >= least && second <= most ? length : 0;
}

template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t length = CharacterLength(text);
    if (length > 0) visit(text.substr(0, length));
    // A malformed byte is skipped alone, so reading resumes at the next good character and the
    // loop always ends.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
}

std::size_t CountCharacters(std::string_view text) {
  // Each character has exactly one byte that is no continuation, provided the text is well-formed.
  return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, IsContinuation));
}

bool Allows(const TextEditor::Rules& rules, char first, bool hasPoint) {
  const bool digit = first >= '0' && first <= '9';
  if (rules.content == ContentType::Digits) return digit;
  if (rules.content == ContentType::Decimal) return digit || (first == '.' && !hasPoint);
  if (first == '\n') return rules.multiLine;
  // The cast lets the lead bytes of longer characters pass, which a signed char would make
  // negative. Tabs and other control characters are refused.
  return static_cast<unsigned char>(first) >= ' ' && first != '\x7f';
}

bool IsBlank(char byte) { return byte == ' ' || byte == '\n'; }

}  // namespace

void TextEditor::SetText(std::string_view text) {
  // Asked before the text is replaced, as the old length is gone afterwards.
  const bool atEnd = mCaret == mText.size();
  std::string valid;
  ForEachCharacter(text, [&valid](std::string_view character) { valid += character; });
  mText = std::move(valid);
  MoveCaret(atEnd ? mText.size() : mCaret, false);
}

std::string TextEditor::Selection() const {
  return mText.substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::MoveCaret(std::size_t to, bool extend) { Select(extend ? mAnchor : to, to); }

void TextEditor::Select(std::size_t from, std::size_t to) {
  mAnchor = Snap(from);
  mCaret = Snap(to);
}

void TextEditor::SelectWordAt(std::size_t position) {
  // On the border between a word and a blank this takes the word; between two blanks it selects
  // nothing.
  Select(Skip(Snap(position), -1, false), Skip(Snap(position), 1, false));
}

void TextEditor::Insert(std::string_view text, const Rules& rules) {
  // What is about to be replaced counts neither towards the limit nor as the decimal point. With a
  // limit of 5 and "ell" selected in "hello", two characters remain, so "appy" enters as "app" and
  // gives "happo".
  const std::string rest = mText.substr(0, SelectionBegin()) + mText.substr(SelectionEnd());
  auto count = static_cast<int>(CountCharacters(rest));
  bool hasPoint = rest.find('.') != std::string::npos;
  std::string accepted;
  ForEachCharacter(text, [&](std::string_view character) {
    // A refused character is passed over and the rest still tried: "1a2" enters a digits field as
    // "12".
    if ((rules.limit > 0 && count >= rules.limit) || !Allows(rules, character[0], hasPoint)) return;
    accepted += character;
    hasPoint |= character[0] == '.';
    ++count;
  });
  if (accepted.empty()) return;
  EraseSelection();
  mText.insert(mCaret, accepted);
  MoveCaret(mCaret + accepted.size(), false);
}

void TextEditor::EraseSelection() {
  mText.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
  // Caret and anchor still hold their old values here, and the lower one is where the text was
  // cut.
  MoveCaret(SelectionBegin(), false);
}

std::size_t TextEditor::StepCharacter(std::size_t from, int direction) const {
  if (direction < 0) return from == 0 ? 0 : Snap(from - 1);
  // Stepping ahead needs `from` at the start of a character; stepping back works from any byte, as
  // Snap finds the start.
  return from < mText.size() ? from + CharacterLength(std::string_view(mText).substr(from)) : mText.size();
}

std::size_t TextEditor::StepWord(std::size_t from, int direction) const {
  // In "ab cd", stepping ahead from 0 stops at 2 and then 5, the ends of words; stepping back from
  // 5 stops at 3 and then 0, their starts.
  return Skip(Skip(from, direction, true), direction, false);
}

std::size_t TextEditor::CharactersBefore(std::size_t position) const {
  return CountCharacters(std::string_view(mText).substr(0, position));
}

std::size_t TextEditor::PositionOfCharacter(std::size_t index) const {
  std::size_t position = 0;
  for (; index > 0 && position < mText.size(); --index) position = StepCharacter(position, 1);
  return position;
}

std::size_t TextEditor::Snap(std::size_t position) const {
  // At the very end the loop reads the string's terminating zero, which is no continuation byte.
  position = std::min(position, mText.size());
  while (position > 0 && IsContinuation(mText[position])) --position;
  return position;
}

// Blanks are single bytes that occur in no longer character, so going byte by byte from a
// character's start also stops at one.
std::size_t TextEditor::Skip(std::size_t from, int direction, bool blanks) const {
  while (direction < 0 && from > 0 && IsBlank(mText[from - 1]) == blanks) --from;
  while (direction > 0 && from < mText.size() && IsBlank(mText[from]) == blanks) ++from;
  return from;
}

}  // namespace quill
