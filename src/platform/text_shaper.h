#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace quill {

enum class TextAlign { Left, Center, Right };

/// The room, in ems, that a code point is granted when reckoning how much of a text could show: the
/// narrowest letter or space of the text fonts takes a fifth of an em, and carries two marks at most, which
/// take none.
inline constexpr float kLeastEmsPerCodePoint = 0.2f / 3;

struct Font {
  float size = 20;   ///< the em, in design units
  int weight = 500;  ///< 400 regular to 800 extra bold
  float letterSpacing = 0;
  float lineSpacing = 1;
  bool icons = false;  ///< the icon font in place of the text fonts

  bool operator==(const Font&) const = default;
};

/// Bytes [begin, end) of the text in a colour of their own.
struct ColorSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  Color color;

  bool operator==(const ColorSpan&) const = default;
};

struct Paragraph {
  std::string text;  ///< need not be valid UTF-8
  Font font;
  TextAlign align = TextAlign::Left;  ///< of the lines against the widest one
  float wrapWidth = 0;                ///< 0: lines break only at line feeds
  float maxHeight = 0;  ///< with a wrap width: what does not fit ends in an ellipsis; one line stays
  std::vector<ColorSpan> spans;

  bool operator==(const Paragraph&) const = default;
};

/// A laid-out paragraph, in design units from its top left corner, y down. Digits all have one width, and
/// a line is as high in one script as in another.
class ShapedText {
 public:
  virtual ~ShapedText() = default;
  virtual Vec2 Size() const = 0;
  virtual int LineCount() const = 0;
  /// The caret before the byte at `index`: no width, one line high.
  virtual Rect Caret(std::size_t index) const = 0;
  /// The caret position nearest to `point`.
  virtual std::size_t IndexAt(Vec2 point) const = 0;
  /// The caret position one letter, with its marks, ahead (+1) or back (-1); it stays within the text.
  virtual std::size_t Step(std::size_t index, int direction) const = 0;
  /// One rectangle for each line that bytes [begin, end) touch.
  virtual std::vector<Rect> Ranges(std::size_t begin, std::size_t end) const = 0;
};

/// A paragraph too long to lay out within a frame, laid out from its start a few lines at a time.
class TextLayout {
 public:
  virtual ~TextLayout() = default;
  /// Lays out about `bytes` more of the text, in whole lines, and gives all that is laid out so far. The
  /// time it takes grows with `bytes`, not with what came before.
  virtual std::shared_ptr<const ShapedText> Continue(std::size_t bytes) = 0;
  [[nodiscard]] virtual bool IsDone() const = 0;
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;
  virtual std::shared_ptr<const ShapedText> Shape(const Paragraph& paragraph) = 0;
  /// Lays out the whole of `paragraph`, however long, which must have a wrap width; its `maxHeight` is not
  /// used.
  virtual std::unique_ptr<TextLayout> LayOut(const Paragraph& paragraph) = 0;
};

std::unique_ptr<TextShaper> MakeTextShaper();

/// The start of the letter that holds byte `at` of `text`: a letter with all its marks, a flag, or an emoji
/// with all that joins it, as the caret steps over them. `at` itself when a letter starts there.
std::size_t LetterStart(std::string_view text, std::size_t at);
/// Where a text that must end at byte `at` or before is best cut: the start of a letter and, within Thai, the
/// end of a word, or else a place where no vowel binds two letters into one syllable.
std::size_t CutBefore(std::string_view text, std::size_t at);

}  // namespace quill
