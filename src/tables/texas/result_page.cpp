/*
 * Fills and unfolds the banner for a pot's winning hand. OpenResultPage takes the hand type from
 * the pot's first compared player, plays a fanfare for the four strongest types and lets the
 * matching row draw the key cards. OnHidden folds the banner again, which the next opening relies
 * on.
 */
#include "tables/texas/result_page.h"

#include "core/page.h"
#include "tables/common/card_config.h"

namespace quill {
namespace {

using namespace TexaspokerProto;

constexpr float kUnfoldTime = 0.25f;

/// The types that tell of a win by the kicker have their plain type's row.
int WinningType(const PotCmpRes& pot) {
  const int cardType = pot.CmpPlayerList.empty() ? CT_INVALID : pot.CmpPlayerList.front().cardType;
  if (cardType == CT_1DOUBLE_WIN) return CT_1DOUBLE;
  return cardType == CT_2DOUBLE_WIN ? CT_2DOUBLE : cardType;
}

void PlayFanfare(int cardType) {
  switch (cardType) {
    case CT_5STRAIGHT_FLUSH_RROYAL: return PlaySound("Texas_cardtype_royalflush");
    case CT_5STRAIGHT_FLUSH: return PlaySound("Texas_cardtype_straightflush");
    case CT_4T_SINGLE: return PlaySound("Texas_cardtype_fourofakind");
    case CT_3T_1DOUBLE: return PlaySound("Texas_cardtype_fullhouse");
    default: return;
  }
}

}  // namespace

QUILL_SCRIPT(UIGame4ResultItem)

void UIGame4ResultItem::Bind(Binder& binder) { QUILL_BIND(binder, mPokerArray, mFlushImage, mPaticObj); }

void UIGame4ResultItem::SetDisplay(const std::vector<int>& keyCardList) {
  // The loop runs over the row's card places, so surplus cards are ignored and a missing one is
  // logged, leaving its place as it was.
  for (std::size_t i = 0; i < mPokerArray.size(); ++i) {
    if (i < keyCardList.size()) {
      mPokerArray[i]->SetText(UIGame4Config::GetPokerString(keyCardList[i]));
    } else {
      LogError("数据不一致 ！！！");
    }
  }
  // One suit picture stands for the whole hand, taken from the first key card; rows without the
  // picture skip this.
  if (mFlushImage && !keyCardList.empty())
    mFlushImage->SetSprite(UIGame4Config::GetPokerColor(keyCardList[0]));
  SetActive(true);
  if (mPaticObj) mPaticObj->Play();
}

QUILL_SCRIPT(UIGame4ResultPage)

void UIGame4ResultPage::Bind(Binder& binder) { QUILL_BIND(binder, mResultItemArray, mRootImage); }

void UIGame4ResultPage::OpenResultPage(const PotCmpRes& potCmpRes) {
  const int cardType = WinningType(potCmpRes);
  // The row of an earlier pot may still be active.
  for (const Ref<UIGame4ResultItem>& row : mResultItemArray) row->SetActive(false);
  PlayFanfare(cardType);
  if (cardType == CT_INVALID) {
    LogError("cardType is 0 !!!");
  } else if (cardType < 0 || cardType > std::ssize(mResultItemArray)) {
    LogError("类型 {} 不存在 ！！！！", std::int64_t{cardType} - 1);
  } else {
    mResultItemArray[static_cast<std::size_t>(cardType - 1)]->SetDisplay(potCmpRes.ShowKeyCard);
  }
  Animate().ScaleY(mRootImage, 1, kUnfoldTime);
}

void UIGame4ResultPage::OnHidden() {
  // The tween goes first, or it could go on stretching the banner after the reset to zero height.
  KillTweensOf(mRootImage);
  mRootImage->SetScale(Vec2{1, 0});
}

}  // namespace quill
