#include "tables/texas/player_chip.h"

#include "core/money.h"
#include "engine/templates.h"

namespace quill {
namespace {

constexpr float kFadeTime = 0.15f;
constexpr float kEmptyPlateAlpha = 1.0f / 255;

}  // namespace

QUILL_SCRIPT(UIGame4PlayerChip)

void UIGame4PlayerChip::Bind(Binder& binder) {
  BetMarker::Bind(binder);
  QUILL_BIND(binder, mTableChipRootTrans);
}

void UIGame4PlayerChip::OnBound() { mCachePos = GetNode()->LocalPosition(); }

void UIGame4PlayerChip::Init() {
  StopTween();
  GetNode()->SetScale(Vec2{1, 0});
  SetActive(false);
}

void UIGame4PlayerChip::OpenChipsAnimation(enChipType type, std::int64_t iChips, bool isImmediately) {
  StopTween();
  mChipCount = iChips;
  mValueText->SetText(MoneyConvert::GetThousandsSeparator(iChips));
  mValueText->SetActive(iChips != 0);
  ShowBadge(type);
  SetActive(true);
  // Without chips the badge alone names the action, in the middle of a plate that is all but clear.
  if (iChips == 0) mBadge->SetLocalX(0);
  mPlayerChipRootImage->SetAlpha(iChips != 0 ? 1 : kEmptyPlateAlpha);
  if (isImmediately) return GetNode()->SetScale(1);
  chipTween = GrowOpen(this);
}

void UIGame4PlayerChip::PlaySendChipToTableRootAnimation() {
  if (!IsActive() || mChipCount == 0) return Init();
  StopTween();
  GetNode()->SetScale(1);
  // Only the chip arrives: several amounts on top of each other could not be read.
  chipTween = Animate()
                  .Timeline()
                  .Append(Animate().Move(this, mTableChipRootTrans->WorldPosition(), kCollectTime))
                  .Join(Animate().LocalMoveX(mBadge, 0, kCollectTime))
                  .Join(Animate().Fade(mPlayerChipRootImage, 0, kFadeTime))
                  .Join(Animate().Fade(mValueText, 0, kFadeTime))
                  .OnComplete([this] { Init(); });
}

void UIGame4PlayerChip::StopTween() {
  chipTween.Kill();
  GetNode()->SetLocalPosition(mCachePos);
  mPlayerChipRootImage->SetAlpha(1);
  mValueText->SetAlpha(1);
}

}  // namespace quill
