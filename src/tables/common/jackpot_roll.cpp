/*
 * Rolls a figure to a new value one digit step at a time. TextJump starts a sequence that asks
 * Wheels for the next digits and hands them to SetCenterNumber, which slides a spare label in for
 * each digit that changed. Show stops the sequence and sets the digits directly.
 */
#include "tables/common/jackpot_roll.h"

#include "core/strings.h"
#include "engine/templates.h"

namespace quill {
namespace {

constexpr int kDigits = 9;
// Goes with kDigits: one more would need a tenth digit.
constexpr std::int64_t kLargest = 999'999'999;

/// The digits of one roll. Each turns once round to where it started, and then on to its target.
class Wheels {
 public:
  Wheels(std::int64_t from, std::int64_t to, bool inOrder)
      : mStart(ZeroPad(from, kDigits)), mEnd(ZeroPad(to, kDigits)), mShown(mStart), mInOrder(inOrder) {
    // Leading digits that stay the same do not turn, except in a roll from 0, where all of them
    // do.
    while (from != 0 && mSettled < kDigits && mStart[mSettled] == mEnd[mSettled]) {
      mStates[mSettled++] = State::Settled;
    }
  }

  bool IsSettled() const { return mSettled == kDigits; }

  // In order, 120 to 150 takes 20 steps: the tens settle at step 13, once round and three on,
  // while the units keep turning and come round to 0 at step 20.
  const std::string& Step() {
    for (int i = 0; i < kDigits; ++i) {
      if (mStates[i] == State::Settled) continue;
      mShown[i] = mShown[i] == '9' ? '0' : static_cast<char>(mShown[i] + 1);
      // In order, mSettled is also the index of the one digit that may settle; the others just
      // spin.
      if (mInOrder && i != mSettled) continue;
      if (mShown[i] == mStart[i]) mStates[i] = State::CameRound;
      if (mShown[i] == mEnd[i] && mStates[i] == State::CameRound) {
        mStates[i] = State::Settled;
        ++mSettled;
      }
    }
    return mShown;
  }

 private:
  enum class State { Rolling, CameRound, Settled };

  std::string mStart;
  std::string mEnd;
  std::string mShown;
  std::array<State, kDigits> mStates{};
  int mSettled = 0;
  bool mInOrder;
};

}  // namespace

QUILL_SCRIPT(JackpotRoll)

void JackpotRoll::Bind(Binder& binder) { QUILL_BIND(binder, mCenterText, mOtherText, mJumpTime, mJumpTemp); }

void JackpotRoll::TextJump(std::int64_t value) {
  const std::int64_t from = mCurJumpValue;
  const std::int64_t to = std::clamp<std::int64_t>(value, 0, kLargest);
  // A roll to the same figure has no steps, and one that it interrupts would stay on the wrong digits.
  if (!IsShown() || (to == from && to != 0)) return Show(to);
  // Set before the roll ends, so that hiding the figure midway leaves it at the target.
  mCurJumpValue = to;
  // Sets only the way the labels slide; the digits count upwards even when the figure falls.
  mJumpSpeed = to > from ? 1 : -1;
  mJumpCor.Stop();
  mJumpCor = StartSequence(IEDoTextJump(from, to));
}

void JackpotRoll::Show(std::int64_t value) {
  mJumpCor.Stop();
  mCurJumpValue = std::clamp<std::int64_t>(value, 0, kLargest);
  SetCenterNumber(ZeroPad(mCurJumpValue, kDigits), false);
}

std::string JackpotRoll::Digits() const {
  std::string digits;
  for (const Ref<Text>& digit : mCenterText) digits.insert(0, digit->GetText());
  return digits;
}

Sequence JackpotRoll::IEDoTextJump(std::int64_t from, std::int64_t to) {
  Wheels wheels(from, to, mJumpTemp);
  while (!wheels.IsSettled()) {
    SetCenterNumber(wheels.Step(), true);
    co_await Seconds{mJumpTime};
  }
}

void JackpotRoll::SetCenterNumber(const std::string& digits, bool isTween) {
  // The last step's slides must be finished before their labels are placed anew.
  for (const Tween& slide : std::exchange(mJumpTweenerLst, {})) slide.Complete();
  for (std::size_t i = 0; i < mCenterText.size(); ++i) {
    // Labels run from the units up and the string from the highest digit down, so label 0 takes
    // the last character.
    const std::string digit(1, i < digits.size() ? digits[digits.size() - 1 - i] : '0');
    if (!isTween || mCenterText[i]->GetText() == digit) {
      mCenterText[i]->SetText(digit);
      continue;
    }
    // For a rise the spare starts one height above and both labels move down; for a fall it is the
    // reverse.
    const float above = mCenterText[i]->GetNode()->Height() * static_cast<float>(mJumpSpeed);
    mOtherText.at(i)->SetText(digit);
    mOtherText[i]->GetNode()->SetLocalY(above);
    DoJumpTween(mCenterText[i], -above);
    DoJumpTween(mOtherText[i], 0);
    // The incoming label now counts as the one in view, so Digits() reads the new digit while it
    // is still sliding.
    std::swap(mCenterText[i], mOtherText[i]);
  }
}

void JackpotRoll::DoJumpTween(const Ref<Text>& target, float endValue) {
  mJumpTweenerLst.push_back(Animate().LocalMoveY(target, endValue, mJumpTime));
}

}  // namespace quill
