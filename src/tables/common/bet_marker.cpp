/*
 * Shows a player's bet as a chip with an amount and a badge for the kind of action, and fits the
 * chip's width to the text. The width has to be updated after each change of the text, which
 * ShowBadge does as well.
 */
#include "tables/common/bet_marker.h"

#include "engine/templates.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

constexpr float kLeastTextWidth = 66;
constexpr float kLeastWidth = 100;
constexpr float kWidthAroundText = 44;
constexpr float kBadgeInset = 6;

}  // namespace

enChipType BadgeOf(int betState) {
  switch (betState) {
    case enTPBetState_FOLD: return enChipType::FOLD;
    case enTPBetState_CHECK: return enChipType::CHECK;
    case enTPBetState_CALL: return enChipType::CALL;
    case enTPBetState_SMALLBLIND: return enChipType::MIN_BLIND;
    case enTPBetState_ALLIN:
    case enTPBetState_BET:
    case enTPBetState_RAISE: return enChipType::RIASE;
    // Any state not listed above also ends up with the big blind's badge.
    default: return enChipType::BIG_BLIND;
  }
}

void BetMarker::Bind(Binder& binder) { QUILL_BIND(binder, mTypeArray, mValueText, mPlayerChipRootImage); }

void BetMarker::ShowBadge(enChipType type) {
  // The enumeration value is the index, so the array must follow the order of enChipType.
  mBadge = mTypeArray[static_cast<std::size_t>(type)];
  for (const Ref<Node>& each : mTypeArray) each->SetActive(each == mBadge);
  UpdateHeadChipLength();
}

void BetMarker::UpdateHeadChipLength() {
  const float textWidth = mValueText->PreferredWidth();
  const bool isLong = textWidth > kLeastTextWidth;
  // A text 80 wide makes the chip 80 + 44 = 124 wide and its own node 125; a text of 60 gets the
  // least sizes, 100 and 66.
  const float width = isLong ? textWidth + kWidthAroundText : kLeastWidth;
  mValueText->GetNode()->SetWidth(isLong ? width + 1 : kLeastTextWidth);
  mPlayerChipRootImage->GetNode()->SetWidth(width);
  // Measured from the chip's centre, this keeps the badge 6 inside the left edge: a width of 124
  // gives 6 - 62 = -56.
  if (mBadge) mBadge->SetLocalX(kBadgeInset - width / 2);
}

Tween BetMarker::GrowOpen(const NodeArg& plate) {
  const Ref<Node> node = plate.Get();
  return Animate().Value(node->Scale().y, 1, kOpenTime, [node](float scale) {
    // The node may be gone before the tween ends, so each step checks it.
    if (node) node->SetScale(Vec2{scale, scale});
  });
}

}  // namespace quill
