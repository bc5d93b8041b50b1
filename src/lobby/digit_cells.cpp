#include "engine/painter.h"
#include "engine/ui.h"

namespace quill {
namespace {

constexpr Color kCellColor = Color::FromRgb(0x060b12);
constexpr Shape kCell{
    .top = kCellColor, .bottom = kCellColor, .stroke = kWhite.WithAlpha(0.14f), .radius = 4};
constexpr float kGap = 2;

}  // namespace

/// Draws a cell behind each digit of the label in its middle, as on a mechanical counter.
class DigitCells : public Component {
 public:
  void Bind(Binder& binder) override { QUILL_BIND(binder, mLabel); }

 private:
  void OnDraw(Painter& painter) override {
    const std::string& text = mLabel->GetText();
    if (text.empty() || mLabel->IsCutOff()) return;
    const Rect room = GetNode()->LocalRect();
    const float left = mLabel->ShapedRect().min.x;
    const auto edge = [&](std::size_t index) { return left + mLabel->Shaped().Caret(index).min.x; };
    // The spacing lies between the letters, so the first and the last lack half of it.
    const float spacing = mLabel->GetFont().letterSpacing;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') continue;
      const float from = edge(i) - (i == 0 ? spacing / 2 : 0);
      const float to = edge(i + 1) + (i + 1 == text.size() ? spacing / 2 : 0);
      painter.DrawShape(kCell, {{from + kGap / 2, room.min.y}, {to - kGap / 2, room.max.y}}, {});
    }
  }

  Ref<Text> mLabel;
};

QUILL_SCRIPT(DigitCells)

}  // namespace quill
