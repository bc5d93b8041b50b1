#include "engine/ui.h"

namespace quill {
namespace {

constexpr Vec2 kMargins{32, 48};
constexpr float kGap = 16;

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

/// Shares its node between two children: a list left of its details, or on an upright screen below them.
class AdaptiveSplit : public Component {
 public:
  void Bind(Binder& binder) override {
    binder.Fields("list, details, listWidth, detailsHeight", mList, mDetails, mListWidth, mDetailsHeight);
  }

 private:
  void OnBound() override { OnResized(); }
  void OnResized() override {
    const auto [low, high] = GetNode()->LocalRect();
    const bool upright = Screen::IsPortrait();
    const Vec2 listEnd{upright ? high.x : low.x + mListWidth,
                       upright ? high.y - mDetailsHeight - kGap : high.y};
    Place(*mList, {low, listEnd});
    Place(*mDetails, {upright ? Vec2{low.x, listEnd.y + kGap} : Vec2{listEnd.x + kGap, low.y}, high});
  }
  static void Place(Node& pane, const Rect& rect) {
    pane.SetSize(rect.Size());
    pane.SetLocalPosition(rect.Center());
  }

  Ref<Node> mList;
  Ref<Node> mDetails;
  float mListWidth = 0;
  float mDetailsHeight = 0;
};

}  // namespace

QUILL_SCRIPT(AdaptivePanel)
QUILL_SCRIPT(AdaptiveSplit)

}  // namespace quill
