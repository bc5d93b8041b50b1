/*
 * Fills the chat page's cells and passes their taps back to the page. The page sets `mFather`
 * after cloning a cell; until then a tap does nothing.
 */
#include "tables/common/pages/chat_items.h"

#include "core/page.h"
#include "tables/common/pages/chat_page.h"

namespace quill {

void ChatEmotionItem::Bind(Binder& binder) { QUILL_BIND(binder, mIconImage, mItemButton); }

void ChatEmotionItem::OnCreated() { mItemButton->onClick.Add(this, &ChatEmotionItem::HandleItemEvent); }

void ChatEmotionItem::SetDisplay(const QuillGame::ChatEmojItem& chatEmojItem,
                                 const std::vector<Sprite>& spriteLists) {
  mSpriteName = chatEmojItem.mEmojName;
  // Sprites are matched by full name: a row named `smile` looks for `Emoticon/smile`. The name is
  // kept even without a match, so a tap still reports it.
  const auto found = std::ranges::find(spriteLists, "Emoticon/" + mSpriteName, &Sprite::Name);
  if (found != spriteLists.end()) mIconImage->SetSprite(*found);
}

void ChatEmotionItem::HandleItemEvent() {
  if (mFather) mFather->HandleEmotionEvent(mSpriteName);
}

void ChatShortMsgItem::Bind(Binder& binder) { QUILL_BIND(binder, mItemText, mItemButton); }

void ChatShortMsgItem::OnCreated() { mItemButton->onClick.Add(this, &ChatShortMsgItem::HandleItemEvent); }

void ChatShortMsgItem::SetDisplay(const QuillGame::ChatCommonItem& chatCommonItem) {
  mItemText->SetText(LocManager::GetInstance().GetText(static_cast<enLanguage>(chatCommonItem.mLocID)));
}

void ChatShortMsgItem::HandleItemEvent() {
  // Passes on the text as displayed, so the phrase goes out in this cell's language, not as an id.
  if (mFather) mFather->HandleShortMsgEvent(mItemText->GetText());
}

}  // namespace quill
