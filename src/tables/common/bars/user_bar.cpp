/*
 * Lets the player pick an action ahead of the turn and stores it in the shared TableHand, where
 * the turn bar collects it. Taps, opening and the dropping of a call all go through Choose, which
 * keeps the stored value and the marks in step. SetHand must come before any of these.
 */
#include "tables/common/bars/user_bar.h"

#include "core/page.h"
#include "core/widgets/pointer_relays.h"
#include "tables/common/table_hand.h"

namespace quill {
namespace {

using namespace TexaspokerProto;

constexpr Color kMarkedColor = Color::FromBytes(253, 222, 15);

bool IsOffered(int type, int value) {
  switch (type) {
    // Takes a range of the enumeration, so it depends on the order of its values.
    case UserBar::TYPE_OPEN_BET: return value >= enFold && value <= enCallAny;
    case UserBar::TYPE_OPEN_CALL: return value == enFold || value == enCallAny || value == enCall;
    case UserBar::TYPE_OPEN_ALLIN: return value == enFold || value == enAllIn;
    default: return false;
  }
}

/// What a choice becomes once there is a bet to answer.
int Adjusted(int type, int value) {
  const bool isAllIn = type == UserBar::TYPE_OPEN_ALLIN;
  if (type != UserBar::TYPE_OPEN_CALL && !isAllIn) return value;
  switch (value) {
    case enCheckAndFold: return enFold;
    case enCheck: return enSelectNull;
    case enCallAny: return isAllIn ? enAllIn : enCallAny;
    case enCall: return isAllIn ? enSelectNull : enCall;
    default: return value;
  }
}

}  // namespace

void UserBarItem::Bind(Binder& binder) {
  QUILL_BIND(binder, mButtonImage, mButtonText, mMarkImage, mTick, mAnimator);
}

void UserBarItem::PlayAnimation() {
  if (mAnimator) mAnimator->Play("ui_quan");
}

void UserBarItem::Mark(bool isSelected) {
  mIsSelected = isSelected;
  for (const Ref<Graphic>& graphic : {mMarkImage, mButtonImage, mButtonText}) {
    if (graphic) graphic->SetColor(isSelected ? kMarkedColor : Color{});
  }
  if (mTick) mTick->SetActive(isSelected);
}

void UserBar::Bind(Binder& binder) { QUILL_BIND(binder, mRootImage, mUserBarItemArray); }

void UserBar::OnCreated() {
  for (int value = enFold; value <= enAllIn; ++value) {
    EventTriggerListener::Get(Item(value))->onClick.Add(this, [this, value] { HandleTurnTapEvent(value); });
  }
}

void UserBar::Open(int iType) {
  for (int value = enFold; value <= enAllIn; ++value) Item(value)->SetActive(IsOffered(iType, value));
  // Choosing again even an unchanged value brings the marks into line with the hand.
  Choose(Adjusted(iType, mHand->GetPreSelectIndex()));
  SlideIn();
}

void UserBar::UnSelectCallBtn() {
  if (mHand->GetPreSelectIndex() == enCall) Choose(enSelectNull);
}

void UserBar::HandleTurnTapEvent(int value) {
  // Read before Choose changes the marks: a tap on the chosen toggle takes the choice back.
  const bool wasChosen = Item(value)->IsSelect();
  PlaySound(mGame.click);
  LogInfo("{}:{}", wasChosen ? "UnSelcet" : "Select", value);
  Choose(wasChosen ? enSelectNull : value);
  Item(value)->PlayAnimation();
}

// Marks at most one toggle; enSelectNull clears them all. Toggles that were not marked get
// UnSelcet again each time, so an override must bear repeated calls.
void UserBar::Choose(int chosen) {
  mHand->SetPreSelectIndex(chosen);
  for (int value = enFold; value <= enAllIn; ++value) {
    value == chosen ? Item(value)->Selcet() : Item(value)->UnSelcet();
  }
}

}  // namespace quill
