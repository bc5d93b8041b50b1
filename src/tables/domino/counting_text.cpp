/*
 * Writes an amount into a label, at once or by a half-second count. Every change passes through
 * Write, which remembers what is shown, so a count that interrupts another starts from the number
 * on screen.
 */
#include "tables/domino/counting_text.h"

#include <algorithm>

#include "core/money.h"
#include "core/strings.h"

namespace quill::Game5 {
namespace {

constexpr float kCountTime = 0.5f;
constexpr int kDigits = 9;
constexpr std::int64_t kMostWhileCounting = 999'999'999;

}  // namespace

void CountingText::Attach(Ref<Text> label, Format format, std::function<void()> updateText) {
  mLabel = std::move(label);
  mFormat = format;
  mUpdateText = std::move(updateText);
}

void CountingText::Set(std::int64_t amount) {
  mCount.Kill();
  Write(amount);
}

void CountingText::ChangeTextCount(std::int64_t targetCount) {
  // The animation stays within nine digits. A target of 1,500,000,000 counts to 999,999,999, and
  // OnComplete then writes the true amount.
  const auto capped = [](std::int64_t amount) {
    return std::clamp<std::int64_t>(amount, 0, kMostWhileCounting);
  };
  mCount.Kill();
  // An unchanged amount is still written, so the update callback runs here too.
  if (targetCount == mShown) return Write(targetCount);
  mCount = mLabel->Animate()
               .Count(capped(mShown), capped(targetCount), kCountTime,
                      [this](std::int64_t amount) { Write(amount); })
               .OnComplete([this, targetCount] { Write(targetCount); });
}

void CountingText::Write(std::int64_t amount) {
  mShown = amount;
  mLabel->SetText(mFormat == Format::NineDigits ? ZeroPad(amount, kDigits)
                                                : MoneyConvert::GetThousandsSeparator(amount));
  if (mUpdateText) mUpdateText();
}

}  // namespace quill::Game5
