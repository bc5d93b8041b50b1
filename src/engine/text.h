#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphic.h"
#include "platform/text_shaper.h"

namespace quill {

/// A label. What is too large for its rectangle shrinks, and at the smallest size ends in an ellipsis;
/// a width or height of 0 sets no limit. Only as much of the text is laid out as the rectangle could show
/// at the smallest size, and never more than `kMostLetters`: however long a text comes from outside, it costs
/// no more than a label full of letters. A cut falls between letters, each with all its marks.
///
/// A label that wraps and grows in height inside a scroll view shows all of its text instead. A long one is
/// laid out over several frames, `kBytesAFrame` at a time from the top, and grows as it goes; only the lines
/// in view are drawn.
class Text : public Graphic {
 public:
  /// Letters, marks and spaces that a label lays out at most; the rest is left out, and an ellipsis says so.
  static constexpr std::size_t kMostLetters = 2048;
  /// Likewise for a label that scrolls: a text of this length fills thousands of screens.
  static constexpr std::size_t kMostScrollingLetters = 400'000;
  /// What a label that scrolls lays out in each frame after the one in which it is set, until it is done.
  static constexpr std::size_t kBytesAFrame = 3 << 10;

  /// As it was set, with any markup.
  const std::string& GetText() const { return mText; }
  void SetText(std::string text);
  /// As it was set, without markup; also what was left out for want of room.
  std::string PlainText() const;
  /// Makes `text` read as it stands inside a rich label.
  static std::string Escape(std::string_view text);

  const Font& GetFont() const { return mFont; }
  void SetFont(const Font& font);
  void SetFontSize(float size);
  void SetAlign(TextAlign align);

  /// Of the whole text on one line, at the full font size.
  float PreferredWidth() const;
  /// At the present width and the full font size.
  float PreferredHeight() const;
  /// Whether some of the text is left out for want of room.
  bool IsCutOff() const;
  /// Whether a label that scrolls has yet to lay out some of its text.
  bool IsLayingOut() const { return mLayout != nullptr; }

  /// The text as it is drawn, and its rectangle in the node's space.
  const ShapedText& Shaped() const;
  Rect ShapedRect() const;

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override { Changed(); }
  void OnShown() override { KeepLayingOut(); }
  void OnResized() override;

 private:
  enum class VerticalAlign { Top, Middle, Bottom };
  enum class Fit { None, Width, Height, Both };

  void OnDraw(Painter& painter) override;
  void Changed();
  /// The text and its colours, whole.
  Paragraph ReadParagraph(float wrapWidth) const;
  /// As much of it as the rectangle could show.
  /// As much of it as the rectangle could show, where a dimension that is not `bounded` takes what it needs.
  Paragraph MakeParagraph(float wrapWidth, bool boundedWidth, bool boundedHeight, bool* cut = nullptr) const;
  float SmallestSize() const;
  bool GrowsWide() const { return mFit == Fit::Width || mFit == Fit::Both; }
  bool GrowsTall() const { return mFit == Fit::Height || mFit == Fit::Both; }
  /// Whether it shows all of its text, to be scrolled through.
  bool Scrolls() const;
  void Reshape() const;
  void KeepLayingOut();
  Sequence LayOutRest();

  std::string mText;
  Font mFont;
  std::optional<float> mMinFontSize;
  TextAlign mAlign = TextAlign::Center;
  VerticalAlign mVerticalAlign = VerticalAlign::Middle;
  Fit mFit = Fit::None;
  bool mWrap = false;
  bool mRich = false;
  bool mOverflow = false;
  mutable std::shared_ptr<const ShapedText> mShaped;
  /// While a label that scrolls is laid out, what it last drew: the lines at its top, which stay as they are.
  std::shared_ptr<const ShapedText> mDrawn;
  mutable std::unique_ptr<TextLayout> mLayout;  ///< while a label that scrolls is being laid out
  mutable float mShapedWidth = 0;
  SequenceHandle mLayingOut;
  mutable bool mCutOff = false;
};

}  // namespace quill
