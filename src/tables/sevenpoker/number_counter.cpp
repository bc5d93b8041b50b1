/*
 * Runs counts in labels as tweens on the owner, with one list entry for each label that counts. A
 * new count reads the number on show before it stops the running one, so it goes on from there.
 * Completion, Write and StopAll pass through Stop as well, which kills the tween, ends its sound
 * and drops the entry. WinPace fixes the length of a win's count beforehand, so the seconds
 * returned can be used for waiting.
 */
#include "tables/sevenpoker/number_counter.h"

#include <algorithm>

#include "core/page.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill {
namespace {

constexpr int kStepsPerSecond = 100;
/// A phase takes the last three digits, and another thousand where those would last less than a second.
constexpr int kPhaseSteps = 1000;

/// Writes numbers into a label behind the prefix that it had at first.
class NumberWriter {
 public:
  // Must be built while the label still holds its old text: "CASH: 1,250" gives the prefix "CASH:
  // ", and a text without a colon gives none.
  NumberWriter(Ref<Text> label, Digits digits) : mLabel(std::move(label)), mDigits(digits) {
    const std::string& text = mLabel->GetText();
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos) mPrefix = Replace(text.substr(0, colon), ":", "") + ": ";
  }
  void operator()(std::int64_t value) const {
    mLabel->SetText(mPrefix + NumberCounter::Format(value, mDigits));
  }

 private:
  Ref<Text> mLabel;
  Digits mDigits;
  std::string mPrefix;
};

}  // namespace

WinPace::WinPace(std::uint64_t amount) : mAmount(amount) {
  for (std::uint64_t left = amount; left > 0; left /= 10) {
    std::uint64_t steps = left % kPhaseSteps;
    // 1050 would leave 50 steps, so it borrows a thousand and counts all 1050 in 10.5 seconds. An
    // amount below 100 has nothing to borrow from and takes no time.
    if (steps < kStepsPerSecond) steps = left < kPhaseSteps ? 0 : steps + kPhaseSteps;
    mSeconds += mPhases.emplace_back(static_cast<float>(steps) / kStepsPerSecond);
    left -= steps;
  }
}

std::uint64_t WinPace::CountedAfter(float seconds) const {
  double counted = 0;
  double rate = kStepsPerSecond;
  for (const float phase : mPhases) {
    // Once the earlier phases have used up the time, seconds falls below zero and the clamp lets
    // the later phases add nothing.
    counted += std::floor(std::clamp(seconds, 0.0f, phase) * rate);
    seconds -= phase;
    rate *= 10;
  }
  return counted < static_cast<double>(mAmount) ? static_cast<std::uint64_t>(counted) : mAmount;
}

std::optional<std::int64_t> NumberCounter::Read(const Ref<Text>& label) {
  return ParseInt64(Replace(Split(label->GetText(), ':').back(), ",", ""));
}

std::string NumberCounter::Format(std::int64_t value, Digits digits) {
  return digits == Digits::Grouped ? MoneyConvert::GetThousandsSeparator(value) : std::to_string(value);
}

void NumberCounter::Write(const Ref<Text>& label, std::string text) {
  Stop(label);
  label->SetText(std::move(text));
}

void NumberCounter::LetNumberJump(std::int64_t target, const Ref<Text>& label, Digits digits) {
  const auto start = Read(label);
  if (!start) return;
  Stop(label);
  const NumberWriter write(label, digits);
  const Tween tween = mOwner->Animate().Count(*start, target, UIGame6Config::TWEEN_PLAY_TIME, write);
  mCountJumpTweenLst.push_back({label, tween.OnComplete([this, label] { Stop(label); })});
}

float NumberCounter::OnlyWinTextJump(std::int64_t target, const Ref<Text>& label, Digits digits) {
  const auto start = Read(label);
  if (!start) return 0;
  Stop(label);
  const NumberWriter write(label, digits);
  // Rewrites the start in the wanted format, which matters when the target equals it and no count
  // follows.
  write(*start);
  if (*start == target) return 0;

  // Unsigned, because the two may lie further apart than 63 bits hold.
  const auto from = static_cast<std::uint64_t>(*start);
  const auto to = static_cast<std::uint64_t>(target);
  const bool up = target > *start;
  // Subtracting the smaller from the larger gives the true distance even across zero, as unsigned
  // values wrap: from -5 to 3 it is 8.
  const WinPace pace(up ? to - from : from - to);
  const Tween tween = mOwner->Animate().Value(0, pace.Seconds(), pace.Seconds(), [=](float seconds) {
    const std::uint64_t counted = pace.CountedAfter(seconds);
    write(static_cast<std::int64_t>(up ? from + counted : from - counted));
  });
  tween.SetEase(Ease::Linear).OnComplete([this, label, write, target] {
    // Rounding can leave the last step short: 115 takes 1.15 seconds, which as a float lies just
    // below that and counts to 114. Writing the target closes the gap.
    write(target);
    Stop(label);
  });
  SoundManager::GetInstance().PlaySoundLoop(MachineClip(enSound_SevenPoker::SevenPoker_CHIPS_MOVETO_TABLE));
  LogInfo("all time is {}", pace.Seconds());
  mCountJumpTweenLst.push_back({label, tween, true});
  return pace.Seconds();
}

void NumberCounter::Finish(const Ref<Text>& label) {
  const auto count = std::ranges::find(mCountJumpTweenLst, label, &Count::label);
  // Completes a copy of the tween, because completion calls Stop, which erases the entry that
  // holds it.
  if (count != mCountJumpTweenLst.end()) Tween(count->tween).Complete();
}

void NumberCounter::FinishAll() {
  // Walks a copy of the list, since each completion erases an entry from the original.
  for (const Count& count : std::vector(mCountJumpTweenLst)) count.tween.Complete();
}

void NumberCounter::StopAll() {
  while (!mCountJumpTweenLst.empty()) Stop(mCountJumpTweenLst.front().label);
}

void NumberCounter::Stop(const Ref<Text>& label) {
  const auto count = std::ranges::find(mCountJumpTweenLst, label, &Count::label);
  if (count == mCountJumpTweenLst.end()) return;
  count->tween.Kill();
  // A silent count leaves the loop sound alone, and the check keeps a late Stop from reaching for
  // a sound manager that no longer exists.
  if (count->sounds && SoundManager::HasInstance()) SoundManager::GetInstance().StopLoopSound();
  mCountJumpTweenLst.erase(count);
}

}  // namespace quill
