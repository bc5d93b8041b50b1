#include "tables/common/empty_chair.h"

#include "core/sound.h"
#include "model/login_manager.h"
#include "tables/common/table_root.h"

namespace quill {

// Switches a place between the player's root and two offers, with ShowOnly hiding the roots that
// were not chosen. Wire needs the buttons that Bind fills in, and its handlers hold this object's
// address, so it must stay put while they are subscribed.
void EmptyChair::Bind(Binder& binder) {
  QUILL_BIND(binder, mPokerRootObj, mInviteRootObj, mSitdownRootObj, mInviteButton, mSitdownButton);
}

void EmptyChair::Wire(Component& owner, std::function<int()> chair, std::function<void()> onOffered) {
  mInviteButton->onClick.Add(&owner, [this] {
    if (mTable) PlaySound(mTable->Kind().sounds.click);
  });
  mSitdownButton->onClick.Add(&owner, [this, chair = std::move(chair), onOffered = std::move(onOffered)] {
    // The chair is asked for at the click, not at wiring. When the offer is refused, there is
    // neither sound nor callback.
    if (!mTable || !mTable->OfferSitDown(chair())) return;
    PlaySound(mTable->Kind().sounds.click);
    onOffered();
  });
}

void EmptyChair::ShowOnly(const Ref<Node>& root) {
  for (const Ref<Node>& each : {mPokerRootObj, mInviteRootObj, mSitdownRootObj})
    each->SetActive(each == root);
}

// Acts only when the opposite offer is on show, so a place that shows a player is left as it is.
void EmptyChair::UpdateSitdownShow(bool isShowSitDown) {
  if (isShowSitDown && mInviteRootObj->IsActive()) ShowSitDown();
  if (!isShowSitDown && mSitdownRootObj->IsActive()) ShowInvite();
}

void EmptyChair::ShowSitDown() {
  ShowOnly(mSitdownRootObj);
  // A small blind of 50 asks for 100 coins; without a table the bar is 0.
  const std::int64_t bigBlind = mTable ? 2 * mTable->GetSmallBlind() : 0;
  mSitdownRootObj->FindDescendant("jiantou")->SetActive(LoginManager::GetInstance().MyCoin() >= bigBlind);
}

}  // namespace quill
