#include "tables/texas/check_card_page.h"

#include "core/page.h"
#include "tables/common/card_config.h"

namespace quill {
namespace {

/// The share of the clip at which the cards are open.
constexpr float OPEN_A = 0.75f;
/// Released beyond this, the cards open by themselves and the page closes.
constexpr float CLOSE_PAGE_SHOW_NORMALIZEDTIME = 0.5f;
/// They go on at one unit of progress a second, and the page closes at this one.
constexpr float kClosingProgress = 1.5f;
constexpr float kFullDrag = 300;
constexpr double kTapTime = 0.5;
// What a full drag adds to the cards' scale, and the share of the screen's height by which they sink.
constexpr float kGrowth = 0.1f;
constexpr float kSinking = 0.05f;

void Close() { UGUITools::Pop(UGUITools::S_CHECKCARD); }

Sprite BigFace(int code) {
  const Sprite face = UIGame4Config::GetPokerBigTexture(code);
  return face ? face : Sprite::Load("PokerBig/card_back");
}

}  // namespace

QUILL_SCRIPT(UICheckCardPage)

void UICheckCardPage::Bind(Binder& binder) { QUILL_BIND(binder, ani, mRoot, mCard1, mCard2); }

void UICheckCardPage::OnCreated() {
  mStartLocalPosition = mRoot->GetNode()->LocalPosition();
  mStartLocalScale = mRoot->GetNode()->Scale().y;
  ani->SetSpeed(0);
  ShowBend(0);
  mRoot->onPointDown.Add(this, &UICheckCardPage::OnPointDown);
  mRoot->onDrag.Add(this, &UICheckCardPage::OnDrag);
  mRoot->onPointUp.Add(this, &UICheckCardPage::OnPointUp);
}

void UICheckCardPage::OpenCheckCardPage(const std::vector<int>& holeCard, int iCheckCardCd) {
  mCloseTime = Time::Real() + iCheckCardCd / 1000.0;
  mCard1->SetSprite(BigFace(holeCard.at(0)));
  mCard2->SetSprite(BigFace(holeCard.at(1)));
  UGUITools::Pop(UGUITools::S_HISTORYPAGE);
}

void UICheckCardPage::OnPointDown(const PointerEvent& event) {
  if (isWillClosePage) return;
  mTouchTime = Time::Real();
  mStopSeeTime = -1;
  mMoveNormalizedTime = 0;
  mTouchPoint = GetNode()->ScreenToLocal(event.position);
}

void UICheckCardPage::OnDrag(const PointerEvent& event) {
  if (isWillClosePage) return;
  const float dy = GetNode()->ScreenToLocal(event.position).y - mTouchPoint.y;
  mMoveNormalizedTime = std::clamp(dy / kFullDrag, 0.f, 1.f);
  const float sunk = GetNode()->Height() * kSinking * mMoveNormalizedTime / mStartLocalScale;
  mRoot->GetNode()->SetScale(mStartLocalScale + kGrowth * mMoveNormalizedTime);
  mRoot->GetNode()->SetLocalY(mStartLocalPosition.y - sunk);
  ShowBend(mMoveNormalizedTime);
}

void UICheckCardPage::OnPointUp() {
  if (isWillClosePage) return;
  if (Time::Real() < mTouchTime + kTapTime) return Close();
  mStopSeeTime = Time::Real();
  isWillClosePage = mMoveNormalizedTime > CLOSE_PAGE_SHOW_NORMALIZEDTIME;
}

void UICheckCardPage::OnUpdate() {
  if (Time::Real() > mCloseTime) return Close();
  if (mStopSeeTime < 0) return;
  const auto released = static_cast<float>(Time::Real() - mStopSeeTime);
  const float progress = mMoveNormalizedTime + (isWillClosePage ? released : -released);
  progress > kClosingProgress ? Close() : ShowBend(progress);
}

void UICheckCardPage::ShowBend(float progress) {
  ani->Play("checkCard", std::clamp(progress, 0.f, 1.f) * OPEN_A);
}

}  // namespace quill
