#include "core/pages/tips_page.h"

#include "core/ugui_tools.h"
#include "engine/ui.h"

namespace quill {
namespace {

constexpr float kUnfoldTime = 0.25f;
constexpr Vec2 kPadding{36, 18};
constexpr Vec2 kSlimPadding{16, 4};
constexpr float kMinTextWidth = 160;

}  // namespace

QUILL_SCRIPT(UITipsPage)

void UITipsPage::Bind(Binder& binder) { QUILL_BIND(binder, mContentText, mContentImage); }

std::string_view UITipsPage::Path() const { return UGUITools::S_TIPSPAGE(); }

void UITipsPage::OpenTipsPage(const std::string& content, float closeDelay) {
  mContentText->SetText(content);
  mCloseCD = closeDelay;
  FitPanel(kPadding);
  Animate().ScaleY(mContentImage, 1, kUnfoldTime);
  LogError("OpenTipsPage:{}{}", content, closeDelay);
}

void UITipsPage::MoveTo(Vec2 position) {
  FitPanel(kSlimPadding);
  mContentImage->GetNode()->SetWorldPosition(position);
}

/// The template's label is as large as a toast may get.
void UITipsPage::FitPanel(Vec2 padding) {
  const Vec2 room = mContentText->GetNode()->Size();
  const Vec2 used{std::min(std::max(mContentText->PreferredWidth(), kMinTextWidth), room.x),
                  std::min(mContentText->PreferredHeight(), room.y)};
  mContentImage->GetNode()->SetSize(used + padding * 2);
}

}  // namespace quill
