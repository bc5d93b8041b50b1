/*
 * Draws one seat: head, name, chips, action word, dealer mark, countdown and a line for hand type
 * or fee. `SetDisplay` fills it from a room member, which it keeps; `ShowPastPlayer` fills it from
 * a past hand and leaves the kept member alone. A delayed line waits in two fields until
 * `OnUpdate` shows it.
 */
#include "tables/common/seat_view.h"

#include "core/page.h"
#include "model/login_manager.h"
#include "tables/common/table_root.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

// The template scales the name's label down.
constexpr float kNameFontSize = 24;
constexpr float kLongNameFontSize = 20;
constexpr float kLongNameWidth = 150;

// A stack is gold; what a past hand took from the player is drawn as a loss.
constexpr Color kStackColor = Color::FromRgb(0xf2c45a);
constexpr Color kLossColor = Color::FromRgb(0xff7b84);

constexpr float kDealerMarkSlideTime = 0.6f;
constexpr float kDealerMarkJumpTime = 0.1f;
constexpr float kLinePadding = 24;
constexpr std::string_view kAllInEffect = "touxiang";

}  // namespace

void SeatView::Bind(Binder& binder) {
  QUILL_BIND(binder, mHeadImage, mNickName, mCardTypeAndFee, mCardTypeAndFeeRoot, mZhangJiaImage, mWaitText,
             mChipsText, mTimeCutdown, mHeadButton, mSendCardAnimation, mActionArray);
}

void SeatView::OnBound() {
  // The template's position is where each slide of the mark ends, so it is read before any slide
  // can move the mark.
  mInitPos = mZhangJiaImage->GetNode()->LocalPosition();
  mHeadButton->onClick.Add(this, &SeatView::HandleHeadEvent);
}

void SeatView::SetDisplay(const RoomMember& roomMember) {
  mRoomMember = roomMember;
  SetNickName(roomMember.name);
  ShowChips(roomMember.jetton, false);
  SetHead(roomMember.icon);
  CloseTimeCutDownAnimation();
  SetCardTypeAndFeeShow({}, 0);
}

void SeatView::InitStatus() {
  SetCardTypeAndFeeShow({}, 0);
  if (mSendCardAnimation) mSendCardAnimation->InitDate();
  CloseTimeCutDownAnimation();
  MakeHeadGray(false);
  WaitNextGame(false);
  SetNotShowAllInEffect();
  ShowAction(0);
}

void SeatView::FoldHandCard() {
  MakeHeadGray(true);
  ShowAction(enTPBetState_FOLD);
}

// Word i stands for state `enTPBetState_FOLD` + i, so the array must follow the order of the
// states. A state outside that range hides all the words.
void SeatView::ShowAction(int betState) {
  for (int i = 0; i < std::ssize(mActionArray); ++i)
    mActionArray[i]->SetActive(i + enTPBetState_FOLD == betState);
}

void SeatView::ShowBetAction(int betState) {
  // A fold's word is `FoldHandCard`'s: the bet of a seat that has not acted yet is restored as folded too.
  if (betState == enTPBetState_FOLD) return;
  ShowAction(betState == enTPBetState_BIGBLIND_NEWPLAYER ? enTPBetState_BIGBLIND : betState);
}

void SeatView::ClearRoundAction() {
  // The first word is the fold's, and its being visible is the record that this seat has folded;
  // it has to outlast the round.
  const bool hasFolded = mActionArray.front()->IsActive();
  if (!hasFolded) ShowAction(0);
}

void SeatView::SetNickName(const std::string& nickName) {
  // The normal size goes back first: the width limit applies to it, and a short name after a long
  // one would otherwise stay small.
  mNickName->SetFontSize(kNameFontSize);
  mNickName->SetText(nickName);
  if (mNickName->PreferredWidth() > kLongNameWidth) mNickName->SetFontSize(kLongNameFontSize);
}

void SeatView::SetHead(const std::string& icon) {
  const Sprite head = UGUITools::GetHeadSprite(AvatarNumber(icon));
  mHeadImage->SetSprite(head ? head : UGUITools::GetHeadSprite(0));
}

void SeatView::SetChips(std::int64_t iChips, bool isPlayAni) {
  // The kept member and the member list change together, as the profile page is opened from the
  // kept one. Without a member only the label changes.
  if (mRoomMember) {
    mRoomMember->jetton = iChips;
    MemberList::SetJetton(mRoomMember->id, iChips);
  }
  ShowChips(iChips, isPlayAni);
}

void SeatView::ShowChips(std::int64_t iChips, bool /*isPlayAni*/) {
  mChipsText->SetText(MoneyConvert::GetThousandsSeparator(iChips));
  mChipsText->SetColor(iChips < 0 ? kLossColor : kStackColor);
}

void SeatView::SetGoldDisplay(std::int64_t iGold, bool isPlaying, bool isPlayAni) {
  SetChips(iGold, isPlayAni);
  // An empty stack means all-in only during a hand. Nothing here turns the effect off again;
  // `InitStatus` does that.
  if (iGold != 0 || !isPlaying) return;
  ShowAllIn();
  mHeadImage->GetNode()->Find(kAllInEffect)->SetActive(true);
}

void SeatView::SetNotShowAllInEffect() { mHeadImage->GetNode()->Find(kAllInEffect)->SetActive(false); }

void SeatView::MakeHeadGray(bool isGray) {
  mHeadImage->SetColor(isGray ? mColorHeadGray : mColorCardWhite);
  for (const Ref<Text>& label : {mNickName, mChipsText}) {
    label->GetNode()->SetShade(isGray ? Color::Grey(0.62f) : kWhite);
  }
}

void SeatView::WaitNextGame(bool isWait) {
  if (mWaitText) mWaitText->SetActive(isWait);
}

// Holds one line at a time, so a new call replaces a waiting one. A delay of 2 at time 10 shows
// the text on the first update after 12. Without a delay it shows at once, and -1 marks that
// nothing waits, so an empty text with 0 also cancels.
void SeatView::SetCardTypeAndFeeShow(std::string text, float delayTime) {
  mCardTypeAndFeeShowTime = delayTime > 0 ? Time::Now() + delayTime : -1;
  mCardTypeAndFeeShowStr = std::move(text);
  if (delayTime <= 0) ShowCardTypeAndFee(mCardTypeAndFeeShowStr);
}

void SeatView::ShowFee(TextId feeText, std::int64_t feeJetton, float delayTime) {
  const std::string fee = std::to_string(feeJetton);
  SetCardTypeAndFeeShow(LocManager::GetInstance().GetText(feeText, {{"{MONEY}", Own{fee}}}), delayTime);
}

void SeatView::ShowPastPlayer(const hisMemberInfo& memberInfo, bool isZhuang, TextId feeText) {
  // The reset comes first, since it would wipe the fee line, the fold word and the gray head set
  // below.
  InitStatus();
  SetNickName(memberInfo.name);
  // Not `SetChips`, which could write a past hand's result into the live member list.
  ShowChips(memberInfo.winJetton, false);
  SetHead(memberInfo.icon);
  mZhangJiaImage->SetActive(isZhuang);
  if (memberInfo.feeJetton > 0) ShowFee(feeText, memberInfo.feeJetton, 0);
  // Returns early, because the line below would take the gray off a folded player whose `bIsPlay`
  // is set.
  if (memberInfo.betState == enTPBetState_FOLD) return FoldHandCard();
  MakeHeadGray(!memberInfo.bIsPlay);
}

void SeatView::OnUpdate() {
  if (mCardTypeAndFeeShowTime < 0 || Time::Now() <= mCardTypeAndFeeShowTime) return;
  mCardTypeAndFeeShowTime = -1;
  ShowCardTypeAndFee(mCardTypeAndFeeShowStr);
}

void SeatView::ShowCardTypeAndFee(const std::string& text) {
  if (!mCardTypeAndFee) return;
  mCardTypeAndFee->SetText(text);
  if (!mCardTypeAndFeeRoot) return;
  mCardTypeAndFeeRoot->SetActive(!text.empty());
  // The backing grows with the text, but no further than the label: a text of 200 in a label of
  // 150 gives 150 + 24 = 174.
  const float width = std::min(mCardTypeAndFee->PreferredWidth(), mCardTypeAndFee->GetNode()->Width());
  mCardTypeAndFeeRoot->SetWidth(width + kLinePadding);
}

Ref<Node> SeatView::FindActiveDTransform() const {
  return mZhangJiaImage->IsActive() ? mZhangJiaImage->GetNode() : nullptr;
}

void SeatView::SetDPlayer(bool isDPlayer, const Ref<Node>& oldDTra, bool isImmediately) {
  const Ref<Node>& mark = mZhangJiaImage->GetNode();
  // A slide still running would go on moving the mark after it is placed below.
  mDealerMarkMove.Kill();
  mark->SetActive(isDPlayer);
  if (!isDPlayer) return;
  // The old mark belongs to another seat, so its place is taken in world coordinates. Without one,
  // the mark starts where it ends and does not travel.
  oldDTra ? mark->SetWorldPosition(oldDTra->WorldPosition()) : mark->SetLocalPosition(mInitPos);
  mDealerMarkMove =
      Animate().LocalMove(mark, mInitPos, isImmediately ? kDealerMarkJumpTime : kDealerMarkSlideTime);
}

void SeatView::PlayTimeCutDown(int iCurTime, int iTotalTime) {
  ShowAction(0);  // it would cover the ring
  if (mTimeCutdown) mTimeCutdown->PlayTimeCutDown(iCurTime, iTotalTime);
}

void SeatView::CloseTimeCutDownAnimation() {
  if (mTimeCutdown) mTimeCutdown->CloseAnimation();
}

void SeatView::HandleHeadEvent() {
  // A seat that was never given a member, such as one filled only from past hands, ignores the
  // tap.
  if (mTable && mRoomMember) mTable->ToggleProfilePage(*mRoomMember);
}

}  // namespace quill
