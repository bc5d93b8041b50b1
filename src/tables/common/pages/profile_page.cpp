/*
 * Fills a side panel with one seat's avatar, name and chips, then slides it in. The base class
 * compares the seat with the logged-in account and passes on an amount or nothing; the derived
 * page decides how the line for it looks.
 */
#include "tables/common/pages/profile_page.h"

#include "core/page.h"
#include "model/login_manager.h"

namespace quill {

SeatProfilePage::SeatProfilePage(std::string_view path, std::string closeSound)
    : SidePage(path, {.shownX = 418, .hiddenX = 718, .closeTime = 0.3f}, std::move(closeSound)) {}

void SeatProfilePage::Bind(Binder& binder) {
  SidePage::Bind(binder);
  QUILL_BIND(binder, mHeadIconImage, mNameText, mChips, mChipsAll);
}

void SeatProfilePage::OpenGame4ProfilePage(const RoomMember& roomMember) {
  const Sprite head = UGUITools::GetHeadSprite(AvatarNumber(roomMember.icon));
  // An icon without a sprite of its own falls back to avatar 0.
  mHeadIconImage->SetSprite(head ? head : UGUITools::GetHeadSprite(0));
  mNameText->SetText(roomMember.name);
  mChips->SetText(MoneyConvert::GetThousandsSeparator(roomMember.jetton));

  const ClientProto::AccountBaseInfo* account = LoginManager::GetInstance().GetAccountBaseInfo();
  // Without account data no seat counts as the player's own, so the page gets no amount.
  const bool isMe = account && account->id == roomMember.id;
  ShowOffTable(isMe ? std::optional(TakeChips(account->coin, roomMember.jetton)) : std::nullopt);
  SlideIn();
}

QUILL_SCRIPT(UIGame4ProfilePage)

UIGame4ProfilePage::UIGame4ProfilePage()
    : SeatProfilePage(UGUITools::S_GAME4PROFILEPAGE, std::string(SoundConfig::CLOSE)) {}

void UIGame4ProfilePage::ShowOffTable(std::optional<std::int64_t> amount) {
  mChipsAll->SetActive(amount.has_value());
  if (!amount) return;
  mChipsAll->SetText(LocManager::GetInstance().GetText(enLanguage::KEY_GAME4_PROFILE_ALLMONEY_PRE) +
                     MoneyConvert::GetThousandsSeparator(*amount));
}

}  // namespace quill
