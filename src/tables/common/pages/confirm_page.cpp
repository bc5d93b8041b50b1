/*
 * Lets the player pick an amount and sends the chosen action. `OpenConfirmPage` stores the notice
 * and derives `mRange` from it; slider touches, presets and the all-in button then choose amounts,
 * and all of them pass through `Show`, which updates the display and `mConfirmValue` together. The
 * all-in button just selects the top amount, which still has to be confirmed. Fold, check, call
 * and confirm end in `SendAndClose`, where `mIsClosing` lets only the first one through.
 */
#include "tables/common/pages/confirm_page.h"

#include "core/page.h"

namespace quill {
namespace {

using namespace TexaspokerProto;

constexpr float kSlideTime = 0.2f;
constexpr float kHiddenX = 718;
constexpr float kBarShownY = 318;
constexpr float kBarHiddenY = 208;
// The slider, in the space of `mDianDianFather`.
constexpr float kSliderBottom = -125;
constexpr float kSliderHeight = 329;

constexpr Color kColorTextGray = Color::FromBytes(160, 160, 160);
constexpr Color kColorTextYellow = Color::FromBytes(250, 195, 48);
constexpr Color kColorImageGray = Color::FromBytes(255, 255, 255, 100);
constexpr Color kColorImageYellow = Color::FromBytes(255, 255, 255);

std::string MarkText(std::int64_t most, float share) {
  return MoneyConvert::GetKgNoDecimal(static_cast<std::int64_t>(static_cast<float>(most) * share));
}

}  // namespace

void ConfirmPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mRootImage, mBarObj, mFoldButton, mCheckButton, mCallButton, mConfirmButton, mCallText,
             mTotalText, mAllInButton, mSliderTitle, mSliderShowImage, mAllInEffect, mAllInText, mSlideButton,
             mNumPercent9, mNumPercent7, mNumPercent4, mDianDianFather);
}

void ConfirmPage::OnCreated() {
  OnClick(mFoldButton, this, &ConfirmPage::HandleFoldEvent, mGame.click);
  OnClick(mCheckButton, this, &ConfirmPage::HandleCheckEvent, mGame.click);
  OnClick(mCallButton, this, &ConfirmPage::HandleCallEvent, mGame.click);
  OnClick(mAllInButton, this, &ConfirmPage::HandleAllInEvent, mGame.click);
  OnClick(mConfirmButton, this, &ConfirmPage::HandleConfirmEvent, mGame.click);
  mSlideButton->onPointDown.Add(this, &ConfirmPage::ProcessChangeSliderTouchSlider);
  mSlideButton->onDrag.Add(this, &ConfirmPage::ProcessChangeSliderTouchSlider);
}

void ConfirmPage::OpenConfirmPage(std::string_view strDes, const TurnNotice& noticeBet,
                                  std::int64_t raiseStep) {
  mNoticeBet = noticeBet;
  mIsBet = strDes != "RaiseButton";
  const std::int64_t least =
      AddChips(mIsBet ? AlreadyIn() : noticeBet.iCurTurnMaxJetton, noticeBet.iRaiseLeast);
  // Neither end may exceed `iMyJetton`. If that is 250, a least of 300 and an `iAllInMost` of 400
  // both become 250, which leaves a single amount.
  mRange = {.least = std::min(least, noticeBet.iMyJetton),
            .most = std::min(noticeBet.iAllInMost, noticeBet.iMyJetton),
            .step = raiseStep};
  ShowLabels();
  SetBet(mRange.least);

  mSlide = Animate()
               .Timeline()
               .Append(Animate().LocalMoveX(mRootImage, mOptions.shownX, kSlideTime))
               .Append(Animate().LocalMoveY(mBarObj, kBarShownY, kSlideTime));
}

void ConfirmPage::Close() {
  // Only the first call runs. The opening slide is killed so that two animations do not move the
  // same nodes, and the page goes away only once the closing one is complete.
  if (std::exchange(mIsClosing, true)) return;
  mSlide.Kill();
  Animate()
      .Timeline()
      .Append(Animate().LocalMoveY(mBarObj, kBarHiddenY, kSlideTime))
      .Append(Animate().LocalMoveX(mRootImage, kHiddenX, kSlideTime))
      .OnComplete([this] { ClosePageOf(*this); });
}

std::int64_t ConfirmPage::AlreadyIn() const {
  return mIsBet && !mOptions.betIsRoundTotal ? 0 : mNoticeBet.iTurnJetton;
}

void ConfirmPage::ShowLabels() {
  const TopTexts& top = IsCapped() ? mOptions.capped : mOptions.wholeStack;
  mAllInButton->GetNode()->Find("Text")->GetComponent<LocText>()->SetLocId(top.button);
  mSliderTitle->SetLocId(top.title);
  mCheckButton->SetActive(mIsBet);
  mCallButton->SetActive(!mIsBet);
  mCallText->SetText(MoneyConvert::GetKgMostLength4(mNoticeBet.callValue));
  mNumPercent9->SetText(MarkText(mRange.most, 0.9f));
  mNumPercent7->SetText(MarkText(mRange.most, 0.7f));
  mNumPercent4->SetText(MarkText(mRange.most, 0.4f));
}

void ConfirmPage::OfferPreset(const Ref<Button>& button, bool isOffered, std::int64_t amount) {
  SetButtonEnable(isOffered, button);
  // The amount is captured by value, so a preset has to be offered again when its amount changes.
  // The comparison comes before `SetBet`, which overwrites `mConfirmValue`.
  const auto choose = [this, amount] {
    if (mConfirmValue != amount) PlaySound(mGame.chips);
    SetBet(amount);
  };
  OnClick(button, this, choose, mGame.click);
}

void ConfirmPage::SetButtonEnable(bool on, const Ref<Button>& button) {
  button->SetEnabled(on);
  button->GetComponent<Image>()->SetColor(on ? kColorImageYellow : kColorImageGray);
  button->GetNode()->GetComponentInChildren<Text>()->SetColor(on ? kColorTextYellow : kColorTextGray);
}

void ConfirmPage::ChangeSliderValue(float iValue) {
  int lit = RaiseRange::LitSteps(iValue);
  // Counts down along the nodes: 3 lit steps turn on the first three and turn off the rest.
  for (const Ref<Node>& step : mSliderShowImage) step->SetActive(lit-- > 0);
}

void ConfirmPage::Show(RaiseRange::Choice choice) {
  ChangeSliderValue(choice.fraction);
  mConfirmValue = choice.amount;
  mTotalText->SetText(MoneyConvert::GetThousandsSeparator(mConfirmValue));
  OnChangeBet(mConfirmValue);
}

void ConfirmPage::OnChangeBet(std::int64_t betValue) {
  const bool isMost = betValue >= mRange.most;
  mAllInEffect->SetActive(isMost);
  // With a cap below the stack, the top amount gets the effect but not the all-in text.
  mAllInText->SetActive(isMost && !IsCapped());
}

void ConfirmPage::ProcessChangeSliderTouchSlider(const PointerEvent& event) {
  // Measures the touch against the slider's height: a local y of -125 gives 0, 39.5 gives 0.5 and
  // 204 gives 1. Touches beyond the ends fall outside 0 to 1 and are left to `Touched`.
  const float height = mDianDianFather->ScreenToLocal(event.position).y - kSliderBottom;
  HandleSliderEvent(height / kSliderHeight);
}

void ConfirmPage::HandleSliderEvent(float fValue) {
  const RaiseRange::Choice choice = mRange.Touched(fValue);
  if (choice.amount != mConfirmValue) PlaySound(mGame.chips);
  Show(choice);
}

void ConfirmPage::HandleFoldEvent() { SendAndClose(enTPBetState_FOLD, 0); }

void ConfirmPage::HandleCheckEvent() { SendAndClose(enTPBetState_CHECK, 0); }

void ConfirmPage::HandleCallEvent() { SendAndClose(enTPBetState_CALL, mNoticeBet.callValue); }

void ConfirmPage::HandleConfirmEvent() {
  // `bShowBet` decides the action's type, while `mIsBet` decides how the amount counts. The part
  // that is on the table already is taken off: a raise to 200 with 50 in sends 150.
  SendAndClose(mNoticeBet.bShowBet ? enTPBetState_BET : enTPBetState_RAISE,
               TakeChips(mConfirmValue, AlreadyIn()));
}

void ConfirmPage::SendAndClose(int betType, std::int64_t betCount) {
  // The buttons remain during the closing slide, so a second tap must stop here.
  if (mIsClosing) return;
  mGame.SendBet(betType, betCount);
  Close();
}

}  // namespace quill
