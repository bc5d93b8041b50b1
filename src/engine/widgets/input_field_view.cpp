// How an input field shows its text, caret and selection.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/text.h"
#include "engine/widgets/input_field.h"

namespace quill {
namespace {

constexpr std::string_view kMask = "•";
constexpr float kCaretWidth = 2;
constexpr float kUnderlineHeight = 2;
constexpr float kSelectionAlpha = 0.35f;
constexpr double kBlinkPeriod = 1.06;
/// After this the caret stays lit, so that a page that is left alone is not drawn again and again.
constexpr double kBlinkSeconds = 10;

Vec2 TopLeft(const Rect& rect) { return {rect.min.x, rect.max.y}; }

}  // namespace

/// Coloured rectangles under the label, cut to the node that holds it.
class TextMarks : public Component {
 public:
  struct Mark {
    Rect rect;
    Color color;
    bool operator==(const Mark&) const = default;
  };

  // Equal marks cause no new drawing, so this may be called over and over with the same list.
  void Set(std::vector<Mark> marks) {
    if (marks == mMarks) return;
    mMarks = std::move(marks);
    Engine::Get().Invalidate();
  }

 private:
  void OnDraw(Painter& painter) override {
    for (const Mark& mark : mMarks) {
      const Rect rect = mark.rect.Intersect(GetNode()->LocalRect());
      if (!rect.IsEmpty()) painter.DrawShape({.top = mark.color, .bottom = mark.color}, rect, {});
    }
  }

  std::vector<Mark> mMarks;
};

void InputField::OnBound() {
  if (!mLabel) throw std::runtime_error("an input field needs a label");
  // The field's text attributes go to its placeholder, which is its caption.
  if (mPlaceholder) mLabel->SetFont(mPlaceholder->GetFont());
  // A single line has no rectangle; this keeps its node in the middle of what it shows.
  mLabel->SetAlign(mRules.multiLine ? TextAlign::Left : TextAlign::Center);
  // Half the difference of the paddings recentres the smaller view: 10 on the left and 4 on the
  // right take 14 off the width and move it 3 to the right.
  View().SetSizeDelta(-Vec2{mPadding.left + mPadding.right, mPadding.top + mPadding.bottom});
  View().SetAnchoredPosition(Vec2{mPadding.left - mPadding.right, mPadding.bottom - mPadding.top} / 2);
  // Must exist before the first Show, as ShowMarks does nothing without it.
  mMarks = View().AddComponent<TextMarks>();
  Show();
}

Node& InputField::View() const { return *mLabel->GetNode()->Parent(); }

std::string InputField::ShownText() const {
  if (!IsPassword()) return std::string(GetText()).insert(mEditor.Caret(), mComposition);
  std::string masked;
  for (auto count = mEditor.CharactersBefore(GetText().size()); count > 0; --count) masked += kMask;
  return masked;
}

// Turns a byte position in the text into one in the label's string. In a password, a position
// behind two characters becomes twice the byte length of the mask, however long those characters
// are.
std::size_t InputField::ToShown(std::size_t position) const {
  return IsPassword() ? mEditor.CharactersBefore(position) * kMask.size() : position;
}

std::size_t InputField::FromShown(std::size_t index) const {
  if (IsPassword()) return mEditor.PositionOfCharacter(index / kMask.size());
  // Takes out the part of the composition that lies before the index. With the caret at 5 and a
  // composition of 3 bytes, 4 stays 4, 7 falls inside it and becomes 5, and 10 becomes 7.
  return index - std::min(mComposition.size(), index - std::min(index, mEditor.Caret()));
}

std::size_t InputField::PositionAt(Vec2 screenPoint) const {
  const Vec2 point = mLabel->GetNode()->ScreenToLocal(screenPoint) - TopLeft(mLabel->ShapedRect());
  const ShapedText& shaped = mLabel->Shaped();
  // A single line ignores the height of the point and looks along its middle, so a point above or
  // below the text still finds a place in it.
  return FromShown(shaped.IndexAt({point.x, mRules.multiLine ? -point.y : shaped.Size().y / 2}));
}

Rect InputField::CaretRect() const {
  // The caret stands behind the composition, which is shown at the caret's place in the text.
  Rect caret = mLabel->Shaped().Caret(ToShown(mEditor.Caret()) + mComposition.size());
  caret.max.x = caret.min.x + kCaretWidth;
  return caret;
}

// Shaped text counts y downwards from its top, nodes count it upwards, so the upper and lower
// edges trade places. Scrolling by 10 moves what is at x 50 to 40 from the view's left edge.
Rect InputField::ToView(const Rect& inText) const {
  const Vec2 corner = TopLeft(View().LocalRect()) + Vec2{-mScroll.x, mScroll.y};
  return {corner + Vec2{inText.min.x, -inText.max.y}, corner + Vec2{inText.max.x, -inText.min.y}};
}

// The order matters: the width and the text decide the shaping, the shaping decides the scroll,
// and the marks and the input method's rectangle are placed with that scroll. Several lines leave
// room for a caret at the end of a full line.
void InputField::Show() {
  mLabel->GetNode()->SetSize({mRules.multiLine ? View().Width() - kCaretWidth : 0, 0});
  mLabel->SetText(ShownText());
  if (mPlaceholder) mPlaceholder->SetActive(mLabel->GetText().empty());
  if (mOutline) mOutline->SetActive(mFocused);
  ScrollToCaret();
  ShowMarks();
  PlaceInputMethod();
}

void InputField::ScrollToCaret() {
  const Vec2 view = View().Size();
  const Vec2 overflow = mLabel->Shaped().Size() + Vec2{kCaretWidth, 0} - view;
  const Rect caret = mFocused ? CaretRect() : Rect{};
  for (int axis : {0, 1}) {
    // Moves no further than the caret needs. In a view of 100, a caret from 130 to 132 scrolls 0
    // to 32; if it then goes back to 10, the scroll becomes 10. Without focus the empty rectangle
    // brings the text back to its start.
    const float wanted = std::min(std::max(mScroll[axis], caret.max[axis] - view[axis]), caret.min[axis]);
    mScroll[axis] = std::clamp(wanted, 0.0f, std::max(overflow[axis], 0.0f));
  }
  // Centres the line. The overflow may be negative here: a text of 20 in a view of 30 gives -5,
  // which puts it 5 below the top.
  if (!mRules.multiLine) mScroll.y = overflow.y / 2;
  mLabel->GetNode()->SetLocalPosition(ToView({}).min - TopLeft(mLabel->ShapedRect()));
}

void InputField::ShowMarks() {
  if (!mMarks) return;
  if (!mFocused) return mMarks->Set({});
  const ShapedText& shaped = mLabel->Shaped();
  const std::size_t begin = ToShown(mEditor.SelectionBegin());
  std::vector<TextMarks::Mark> marks;
  if (mEditor.HasSelection()) {
    for (const Rect& line : shaped.Ranges(begin, ToShown(mEditor.SelectionEnd())))
      marks.push_back({ToView(line), mCaretColor.WithAlpha(kSelectionAlpha)});
  } else if (!mComposition.empty()) {
    for (const Rect& line : shaped.Ranges(begin, begin + mComposition.size()))
      marks.push_back({ToView({{line.min.x, line.max.y - kUnderlineHeight}, line.max}), mCaretColor});
  }
  const double idle = Time::Now() - mLastActivity;
  // Any activity starts the period anew with its lit half, so the caret is visible right after it:
  // dark at 0.6 seconds, lit again at 1.2.
  const bool lit = idle > kBlinkSeconds || std::fmod(idle, kBlinkPeriod) < kBlinkPeriod / 2;
  if (lit && !mReadOnly && !mEditor.HasSelection()) marks.push_back({ToView(CaretRect()), mCaretColor});
  mMarks->Set(std::move(marks));
}

void InputField::PlaceInputMethod() {
  std::optional<Rect> wanted;
  if (mFocused && !mReadOnly) {
    const Rect caret = View().LocalToScreen().Bounds(ToView(CaretRect()));
    const float height = Screen::Size().y;
    // The window counts y from the top of the screen: on a height of 1000, a caret from 600 to 620
    // becomes 380 to 400.
    wanted = Rect{{caret.min.x, height - caret.max.y}, {caret.max.x, height - caret.min.y}};
  }
  // The window is told only of changes. No rectangle stands for text input being off, which is the
  // case without focus or when the field is read-only.
  if (wanted == mInputMethodRect) return;
  mInputMethodRect = wanted;
  Window& window = *GetPlatform().window;
  wanted ? window.StartTextInput(*wanted) : window.StopTextInput();
}

}  // namespace quill
