/*
 * Shows a seat's bet and sends three chip pictures between seat, marker and pot. LetChipsFly does
 * each flight, and its landing callback opens the marker or reports a win. One tween, mFlight,
 * serves all directions, so a new flight has to be preceded by StopFlight, directly or through
 * Init. mChipCount holds the bet that the marker stands for, also while its chips are still in the
 * air.
 */
#include "tables/domino/player_chip.h"

#include "engine/ui.h"
#include "tables/domino/root.h"

namespace quill::Game5 {
namespace {

constexpr Color kCalm = Color::FromBytes(29, 199, 189);
constexpr Color kBold = Color::FromBytes(250, 195, 48);
constexpr Color kOut = Color::FromBytes(255, 71, 71);
/// By `enChipType`.
constexpr std::array mTypeColor{kCalm, kBold, kCalm, kOut, kCalm, kBold};

/// The chips leave loosely, and land as a stack.
constexpr std::array kScatter{Vec2{-16, -8}, Vec2{16, -4}, Vec2{0, 12}};
constexpr float kChipThickness = 4;

}  // namespace

QUILL_SCRIPT(UIGame5PlayerChip)

void UIGame5PlayerChip::Bind(Binder& binder) {
  BetMarker::Bind(binder);
  QUILL_BIND(binder, mFlyingChips);
}

void UIGame5PlayerChip::OnBound() {
  mValue.Attach(mValueText, CountingText::Format::Grouped, [this] { UpdateHeadChipLength(); });
}

void UIGame5PlayerChip::Init() {
  StopFlight();
  mChipsImgTween.Kill();
  mChipCount = 0;
  mValue.Set(0);
  mPlayerChipRootImage->GetNode()->SetScale(Vec2{1, 0});
  mPlayerChipRootImage->SetActive(false);
}

void UIGame5PlayerChip::OpenChipsAnimation(enChipType type, std::int64_t iChips, bool isImmediately) {
  // Without chips there is nothing to put on the felt: the word over the head names the action.
  if (iChips == 0) return Init();
  StopFlight();
  mChipCount = iChips;
  // With these types no chips fly in, so the amount is set at once instead of on landing.
  if (isImmediately || type == enChipType::FOLD || type == enChipType::CHECK) {
    mValue.Set(iChips);
    return ChangeChipsType(type, isImmediately);
  }
  LetChipsFly(SeatPosition(), GetNode()->WorldPosition(), iChips, [this, type] {
    ChangeChipsType(type, false);
    // Counts to the whole bet of the round, not by the chips that just flew.
    mValue.ChangeTextCount(mChipCount);
  });
}

void UIGame5PlayerChip::ChangeChipsType(enChipType type, bool isImmediately) {
  ShowBadge(type);
  // The enum value is the index, so a type added to enChipType needs its own entry in mTypeColor.
  mValueText->SetColor(mTypeColor[static_cast<std::size_t>(type)]);
  mPlayerChipRootImage->SetActive(true);
  mChipsImgTween.Kill();
  if (isImmediately) return mPlayerChipRootImage->GetNode()->SetScale(1);
  mChipsImgTween = GrowOpen(mPlayerChipRootImage);
}

void UIGame5PlayerChip::PlaySendChipToTableRootAnimation() {
  // Init zeroes mChipCount, so the amount is saved first.
  const std::int64_t chips = mChipCount;
  Init();
  if (chips != 0) LetChipsFly(GetNode()->WorldPosition(), mTable->Pots().Foot(), chips);
}

void UIGame5PlayerChip::PlayGetChipAnimation(std::function<void()> onLanded) {
  Init();
  LetChipsFly(mTable->Pots().Foot(), SeatPosition(), 0, std::move(onLanded));
}

void UIGame5PlayerChip::LetChipsFly(Vec2 from, Vec2 to, std::int64_t iChip, std::function<void()> onLanded) {
  const Sprite picture = mTable->Pots().ChipFor(iChip);
  mFlight = Animate().Timeline();
  for (std::size_t i = 0; i < mFlyingChips.size(); ++i) {
    const Ref<Image>& chip = mFlyingChips[i];
    chip->SetSprite(picture);
    chip->GetNode()->SetWorldPosition(from + kScatter[i]);
    chip->SetActive(true);
    // Inserted at 0, the three moves run together; they end 0, 4 and 8 units above the target.
    mFlight.Insert(0,
                   Animate().Move(chip, to + Vec2{0, kChipThickness * static_cast<float>(i)}, kCollectTime));
  }
  mFlight.OnComplete([this, onLanded = std::move(onLanded)] {
    // The flying pictures are hidden before the callback opens the marker in their place.
    StopFlight();
    if (onLanded) onLanded();
  });
}

void UIGame5PlayerChip::StopFlight() {
  mFlight.Kill();
  for (const Ref<Image>& chip : mFlyingChips) chip->SetActive(false);
}

}  // namespace quill::Game5
