/*
 * Builds an amount digit by digit from taps on a key pad. A digit or delete tap changes the number
 * and redraws the label through SetNumShow, so the two stay in step; OK hides the pad and hands
 * the number to whoever listens to onInputOk.
 */
#include "services/buy_in/input_num_page.h"

#include "core/page.h"

namespace quill {
namespace {

/// A longer label takes no further digit, which makes fourteen digits at most.
constexpr std::size_t kLongestOpenLabel = 17;

}  // namespace

QUILL_SCRIPT(UITakeCoinInputNumPage)

void UITakeCoinInputNumPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mNumText, mNumberButton, mOkBtn, mDeleteBtn, mCloseBtn);
}

void UITakeCoinInputNumPage::Init() {
  for (const Ref<Button>& button : mNumberButton) {
    const int digit = ParseInt(button->GetNode()->Name()).value();
    OnClick(button, this, [this, digit] { HandNumberEvent(digit); });
  }
  OnClick(mDeleteBtn, this, &UITakeCoinInputNumPage::HandDeleteEvent);
  OnClick(mOkBtn, this, &UITakeCoinInputNumPage::HandOKEvent);
  OnClick(mCloseBtn, this, &UITakeCoinInputNumPage::HandCloseEvent, SoundConfig::CLOSE);
  SetNumShow(0);
}

void UITakeCoinInputNumPage::OpenPage() {
  SetNumShow(0);
  SetActive(true);
}

void UITakeCoinInputNumPage::SetNumShow(std::int64_t number) {
  mNowNum = number;
  // Zero is shown as no text, so a leading 0 leaves no trace.
  mNumText->SetText(number == 0 ? std::string() : MoneyConvert::GetThousandsSeparator(number));
}

void UITakeCoinInputNumPage::HandNumberEvent(int digit) {
  if (mNumText->GetText().size() <= kLongestOpenLabel) SetNumShow(mNowNum * 10 + digit);
}

void UITakeCoinInputNumPage::HandOKEvent() {
  SetActive(false);
  // An untouched pad gives 0, which the buy-in dialog raises to its minimum.
  onInputOk(mNowNum);
}

}  // namespace quill
