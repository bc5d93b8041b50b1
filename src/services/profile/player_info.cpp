/*
 * Shows the account's avatar, name and balance, and opens the profile page on a tap of the avatar.
 * Showing the bar reads the account at once and then subscribes to its changes; hiding it drops
 * the subscriptions, so repeated showing does not pile them up.
 */
#include "services/profile/player_info.h"

#include "core/page.h"
#include "model/login_manager.h"
#include "services/profile/profile_page.h"

namespace quill {
namespace {

constexpr int kMachineGame = 6;
constexpr int kChipsPerMachineUnit = 100;

}  // namespace

QUILL_SCRIPT(UIPlayerInfo)

void UIPlayerInfo::Bind(Binder& binder) {
  QUILL_BIND(binder, mHeadButton, mHeadImage, mNameText, mChipsText, CurId);
}

void UIPlayerInfo::OnCreated() { OnClick(mHeadButton, this, &UIPlayerInfo::HandleHeadEvent); }

/// Reads the account anew, because the bar of the layout that was turned away has missed the events.
void UIPlayerInfo::OnShown() {
  HandleChangeHeadEvent();
  HandleChangeHeadChipsEvent();
  Subscribe(EVENT_CMD_CHANGE_HEAD, this, &UIPlayerInfo::HandleChangeHeadEvent);
  Subscribe(EVENT_CMD_CHANGE_HEAD_CHIPS, this, &UIPlayerInfo::HandleChangeHeadChipsEvent);
}

void UIPlayerInfo::OnHidden() { UnsubscribeAll(this); }

void UIPlayerInfo::HandleHeadEvent() {
  if (const auto page = UGUITools::Push<UIProfilePage>(UGUITools::S_PRPFILEPAGE())) page->OpenProfilePage();
}

void UIPlayerInfo::HandleChangeHeadEvent() {
  LoginManager& login = LoginManager::GetInstance();
  // Without account data the widgets keep what they show.
  if (!login.GetAccountBaseInfo()) return;
  // An avatar number without a picture leaves the old image, while the name is still updated.
  if (const Sprite head = UGUITools::GetHeadSprite(login.MyAvatar())) mHeadImage->SetSprite(head);
  mNameText->SetText(login.MyName());
}

void UIPlayerInfo::HandleChangeHeadChipsEvent() {
  LoginManager& login = LoginManager::GetInstance();
  if (!login.GetAccountBaseInfo()) return;
  // The balance is divided only for display: 250000 coins become 2500 when CurId is 6 and stay
  // 250000 for other games.
  const int unit = CurId == kMachineGame ? kChipsPerMachineUnit : 1;
  mChipsText->SetText(MoneyConvert::GetThousandsSeparator(login.MyCoin() / unit));
}

}  // namespace quill
