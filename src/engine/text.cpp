#include "engine/text.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/markup.h"
#include "engine/painter.h"
#include "engine/templates.h"
#include "engine/widgets/scroll_view.h"
#include "platform/direction_marks.h"

namespace quill {
namespace {

/// Without a `minFont`, a label shrinks to this share of its size.
constexpr float kDefaultShrink = 0.7f;
/// Rounding must not make a label shrink that was sized to its own text.
constexpr float kTolerance = 0.5f;
constexpr std::string_view kEllipsis = "…";
/// What a label that scrolls lays out when it is set: a view's worth, in the frame that also first draws it.
constexpr std::size_t kFirstBytes = 2 << 10;

bool IsLeadByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

/// Keeps the first `letters` code points of the paragraph, back to where it may be cut, and ends it in an
/// ellipsis, when it has more.
bool Cut(Paragraph& paragraph, std::size_t letters) {
  std::string& text = paragraph.text;
  if (text.size() <= letters) return false;
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size(); ++end) {
    if (IsLeadByte(text[end]) && count++ == letters) break;
  }
  if (end == text.size()) return false;
  end = CutBefore(text, end);
  text.resize(end);
  // The marks that set a direction must not turn the ellipsis round, nor what a caller puts after the label.
  OpenDirectionMarks marks;
  marks.Read(text);
  text += marks.Closings();
  text += kEllipsis;
  for (ColorSpan& span : paragraph.spans) span.end = std::min(span.end, end);
  std::erase_if(paragraph.spans, [](const ColorSpan& span) { return span.begin >= span.end; });
  return true;
}

}  // namespace

QUILL_SCRIPT(Text)

void Text::SetText(std::string text) {
  if (text == mText) return;
  mText = std::move(text);
  Changed();
}

std::string Text::PlainText() const { return mRich ? ReadParagraph(0).text : mText; }

std::string Text::Escape(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    escaped += letter == '<' ? "&lt;" : letter == '&' ? "&amp;" : std::string(1, letter);
  }
  return escaped;
}

void Text::SetFont(const Font& font) {
  if (std::exchange(mFont, font) != font) Changed();
}

void Text::SetFontSize(float size) {
  if (std::exchange(mFont.size, size) != size) Changed();
}

void Text::SetAlign(TextAlign align) {
  if (std::exchange(mAlign, align) != align) Changed();
}

float Text::PreferredWidth() const {
  return GetPlatform().text->Shape(MakeParagraph(0, false, !GrowsTall()))->Size().x;
}

float Text::PreferredHeight() const {
  if (Scrolls()) return Shaped().Size().y;
  return GetPlatform()
      .text->Shape(MakeParagraph(mWrap ? GetNode()->Width() : 0, !GrowsWide(), false))
      ->Size()
      .y;
}

bool Text::Scrolls() const {
  // Until it has a width, it shows what fits in a line.
  return mFit == Fit::Height && mWrap && !mOverflow && GetNode()->Width() > 0 &&
         GetNode()->GetComponentInParent<ScrollView>();
}

bool Text::IsCutOff() const {
  Shaped();
  return mCutOff;
}

const ShapedText& Text::Shaped() const {
  if (!mShaped) Reshape();
  return *mShaped;
}

Rect Text::ShapedRect() const {
  const Rect room = GetNode()->LocalRect();
  const Vec2 size = Shaped().Size();
  const Vec2 share{static_cast<float>(mAlign) / 2, 1 - static_cast<float>(mVerticalAlign) / 2};
  const Vec2 corner = room.min + (room.Size() - size) * share;
  return {corner, corner + size};
}

void Text::Bind(Binder& binder) {
  binder.Fields("text, color, font, minFont, weight, spacing, lineSpacing, wrap, rich, overflow", mText,
                mColor, mFont.size, mMinFontSize, mFont.weight, mFont.letterSpacing, mFont.lineSpacing, mWrap,
                mRich, mOverflow);
  binder.Choice("align", mAlign,
                {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
  binder.Choice(
      "valign", mVerticalAlign,
      {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}});
  binder.Choice("fit", mFit,
                {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}});
  binder.Property("icon", [this](std::string_view letter) {
    mText = letter;
    mFont.icons = mOverflow = true;
  });
}

void Text::OnResized() {
  // A label that grows in height is resized by its own text: that height is the text's.
  if (!mShaped || !Scrolls() || mShapedWidth != GetNode()->Width()) {
    mShaped = nullptr;
    mDrawn = nullptr;
    mLayout = nullptr;
    mLayingOut.Stop();
  }
  if (mFit == Fit::Height) GetNode()->SetHeight(std::ceil(PreferredHeight()));
  KeepLayingOut();
}

void Text::OnDraw(Painter& painter) {
  if (mText.empty()) return;
  const Rect rect = ShapedRect();
  // Lines come only below those drawn, and the raster of those drawn stays while the new ones are out of
  // view, including the marks that their first line may raise.
  if (mDrawn && mDrawn != mShaped && mDrawn->Size().x == rect.Size().x) {
    const float top = rect.max.y - mDrawn->Size().y + mFont.size;
    if (!painter.IsInView({rect.min, {rect.max.x, top}})) {
      painter.DrawText(mDrawn, {{rect.min.x, rect.max.y - mDrawn->Size().y}, rect.max}, mColor);
      return;
    }
  }
  mDrawn = mShaped;
  painter.DrawText(mShaped, rect, mColor);
}

void Text::Changed() {
  mShaped = nullptr;
  mDrawn = nullptr;
  mLayout = nullptr;
  mLayingOut.Stop();
  Invalidate();
  if (GrowsWide()) GetNode()->SetWidth(std::ceil(PreferredWidth()));
  if (GrowsTall()) GetNode()->SetHeight(std::ceil(PreferredHeight()));
  KeepLayingOut();
}

void Text::KeepLayingOut() {
  if (mLayout && IsShown() && !mLayingOut.IsRunning()) mLayingOut = StartSequence(LayOutRest());
}

Sequence Text::LayOutRest() {
  while (mLayout) {
    co_await NextFrame{};
    if (!mLayout) break;
    mShaped = mLayout->Continue(kBytesAFrame);
    if (mLayout->IsDone()) mLayout = nullptr;
    Invalidate();
    GetNode()->SetHeight(std::ceil(mShaped->Size().y));
  }
}

Paragraph Text::ReadParagraph(float wrapWidth) const {
  Paragraph paragraph{.font = mFont, .align = mAlign, .wrapWidth = std::max(wrapWidth, 0.0f)};
  if (mRich) {
    ReadMarkup(mText, paragraph);
  } else {
    paragraph.text = mText;
  }
  return paragraph;
}

Paragraph Text::MakeParagraph(float wrapWidth, bool boundedWidth, bool boundedHeight, bool* cut) const {
  Paragraph paragraph = ReadParagraph(wrapWidth);
  // What scrolls shows all of itself, and never shrinks.
  boundedWidth = boundedWidth && !mOverflow;
  boundedHeight = boundedHeight && !mOverflow;
  const Vec2 room = GetNode()->Size();
  const float em = mOverflow ? mFont.size : std::min(mFont.size, SmallestSize());
  // Letter spacing goes to each letter, and may narrow it.
  const float letter =
      std::max(kLeastEmsPerCodePoint * em + mFont.letterSpacing / 3, kLeastEmsPerCodePoint * em / 4);
  const float line = em * std::max(mFont.lineSpacing, 0.1f);
  const auto most = static_cast<double>(kMostLetters);
  const double across = boundedWidth && room.x > 0 && letter > 0 ? std::ceil(room.x / letter) + 1 : most;
  const double down = boundedHeight && room.y > 0 && line > 0 ? std::floor(room.y / line) + 1 : most;
  const bool isCut = Cut(paragraph, static_cast<std::size_t>(std::min(across * down, most)));
  if (cut) *cut = isCut;
  return paragraph;
}

float Text::SmallestSize() const { return mMinFontSize.value_or(std::round(mFont.size * kDefaultShrink)); }

void Text::Reshape() const {
  TextShaper& shaper = *GetPlatform().text;
  const Vec2 room = GetNode()->Size();
  if (Scrolls()) {
    // The first frame's share now, so that the label has a height at once; the rest comes frame by frame.
    Paragraph paragraph = ReadParagraph(room.x);
    mCutOff = Cut(paragraph, kMostScrollingLetters);
    mLayout = shaper.LayOut(paragraph);
    mShaped = mLayout->Continue(kFirstBytes);
    mShapedWidth = room.x;
    if (mLayout->IsDone()) mLayout = nullptr;
    return;
  }
  bool isCut = false;
  Paragraph paragraph = MakeParagraph(mWrap ? room.x : 0, !GrowsWide(), !GrowsTall(), &isCut);
  // A single line may stand taller than its rectangle: only its letters have to fit, not its leading.
  const auto fitsAt = [&](float size) {
    paragraph.font.size = size;
    mShaped = shaper.Shape(paragraph);
    const Vec2 shaped = mShaped->Size();
    return (room.x <= 0 || shaped.x <= room.x + kTolerance) &&
           (room.y <= 0 || shaped.y <= room.y + kTolerance || mShaped->LineCount() == 1);
  };

  mCutOff = isCut;
  if (mOverflow) {
    mShaped = shaper.Shape(paragraph);
    return;
  }
  // A text cut to a rectangle that does not grow with it fits at no size. One that does not fit at the
  // smallest size stays at it; else it takes the first size that fits, a unit at a time.
  const float smallest = std::min(mFont.size, SmallestSize());
  if (isCut && !GrowsWide() && !GrowsTall()) {
    paragraph.font.size = smallest;
  } else {
    if (fitsAt(mFont.size)) return;
    if (fitsAt(smallest)) {
      for (float size = mFont.size - 1; size > smallest; --size) {
        if (fitsAt(size)) return;
      }
      fitsAt(smallest);
      return;
    }
  }

  mCutOff = true;
  paragraph.wrapWidth = room.x;
  const bool severalLines = isCut ? paragraph.text.find('\n') != std::string::npos : mShaped->LineCount() > 1;
  paragraph.maxHeight = mWrap || severalLines ? room.y : 1;
  mShaped = shaper.Shape(paragraph);
}

}  // namespace quill
