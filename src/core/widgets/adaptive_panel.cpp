#include "engine/ui.h"

namespace quill {
namespace {

constexpr Vec2 kMargins{32, 48};

/// On a page that is shown however the screen is held: gives its panel the size that suits the screen's
/// shape.
class AdaptivePanel : public Component {
 public:
  void Bind(Binder& binder) override { binder.Fields("panel, wide, tall", mPanel, mWide, mTall); }

 private:
  void OnBound() override { OnResized(); }
  void OnResized() override {
    const Vec2 room = GetNode()->Size() - kMargins;
    const Vec2 wish = Screen::IsPortrait() ? mTall : mWide;
    mPanel->SetSize({std::min(wish.x, room.x), std::min(wish.y, room.y)});
  }

  Ref<Node> mPanel;
  Vec2 mWide;
  Vec2 mTall;
};

}  // namespace

QUILL_SCRIPT(AdaptivePanel)

}  // namespace quill
