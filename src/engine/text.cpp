#include "engine/text.h"

#include "engine/engine.h"
#include "engine/markup.h"
#include "engine/painter.h"
#include "engine/templates.h"

namespace quill {
namespace {

/// Without a `minFont`, a label shrinks to this share of its size.
constexpr float kDefaultShrink = 0.7f;
/// Rounding must not make a label shrink that was sized to its own text.
constexpr float kTolerance = 0.5f;

}  // namespace

QUILL_SCRIPT(Text)

void Text::SetText(std::string text) {
  if (text == mText) return;
  mText = std::move(text);
  Changed();
}

std::string Text::PlainText() const { return mRich ? MakeParagraph(0).text : mText; }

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

float Text::PreferredWidth() const { return GetPlatform().text->Shape(MakeParagraph(0))->Size().x; }

float Text::PreferredHeight() const {
  return GetPlatform().text->Shape(MakeParagraph(mWrap ? GetNode()->Width() : 0))->Size().y;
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
  mShaped = nullptr;
  if (mFit == Fit::Height) GetNode()->SetHeight(std::ceil(PreferredHeight()));
}

void Text::OnDraw(Painter& painter) {
  if (mText.empty()) return;
  const Rect rect = ShapedRect();
  painter.DrawText(mShaped, rect, mColor);
}

void Text::Changed() {
  mShaped = nullptr;
  Invalidate();
  if (mFit == Fit::Width || mFit == Fit::Both) GetNode()->SetWidth(std::ceil(PreferredWidth()));
  if (mFit == Fit::Height || mFit == Fit::Both) GetNode()->SetHeight(std::ceil(PreferredHeight()));
}

Paragraph Text::MakeParagraph(float wrapWidth) const {
  Paragraph paragraph{.font = mFont, .align = mAlign, .wrapWidth = std::max(wrapWidth, 0.0f)};
  if (mRich) {
    ReadMarkup(mText, paragraph);
  } else {
    paragraph.text = mText;
  }
  return paragraph;
}

void Text::Reshape() const {
  TextShaper& shaper = *GetPlatform().text;
  const Vec2 room = GetNode()->Size();
  Paragraph paragraph = MakeParagraph(mWrap ? room.x : 0);
  // A single line may stand taller than its rectangle: only its letters have to fit, not its leading.
  const auto fits = [&] {
    const Vec2 size = mShaped->Size();
    return (room.x <= 0 || size.x <= room.x + kTolerance) &&
           (room.y <= 0 || size.y <= room.y + kTolerance || mShaped->LineCount() == 1);
  };

  mShaped = shaper.Shape(paragraph);
  mCutOff = false;
  if (mOverflow) return;
  const float smallest = mMinFontSize.value_or(std::round(mFont.size * kDefaultShrink));
  while (!fits() && paragraph.font.size > smallest) {
    paragraph.font.size = std::max(smallest, paragraph.font.size - 1);
    mShaped = shaper.Shape(paragraph);
  }
  if (fits()) return;

  mCutOff = true;
  paragraph.wrapWidth = room.x;
  paragraph.maxHeight = mWrap || mShaped->LineCount() > 1 ? room.y : 1;
  mShaped = shaper.Shape(paragraph);
}

}  // namespace quill
