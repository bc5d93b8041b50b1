/*
 * Draws one avatar cell in a plain or a selected look and passes its taps to a callback set from
 * outside. The cell does not select itself; the callback has to do so.
 */
#include "services/profile/profile_page_item.h"

#include "core/page.h"

namespace quill {

QUILL_SCRIPT(UIProfilePageItem)

void UIProfilePageItem::Bind(Binder& binder) {
  QUILL_BIND(binder, mHeadItemButton, mIconImage, mIconMaskImage, mMarkImage);
}

void UIProfilePageItem::OnCreated() {
  OnClick(mHeadItemButton, this, &UIProfilePageItem::HandleHeadItemEvent);
}

void UIProfilePageItem::SetDisplay(const Sprite& picture, int iID, HandleHeadItemDelegate callback) {
  mID = iID;
  onHeadItemEvent = std::move(callback);
  // Both images get the picture because ShowSelected shows just one of them at a time.
  mIconImage->SetSprite(picture);
  mIconMaskImage->SetSprite(picture);
}

void UIProfilePageItem::HandleHeadItemEvent() {
  if (onHeadItemEvent) onHeadItemEvent(*this);
}

void UIProfilePageItem::ShowSelected(bool selected) {
  mIconImage->SetActive(!selected);
  mIconMaskImage->SetActive(selected);
  mMarkImage->SetActive(selected);
}

}  // namespace quill
