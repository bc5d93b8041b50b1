#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/tween.h"

namespace quill {

/// The pace of a win's count: a hundred units a second, then a hundred tens, and so on up its digits.
class WinPace {
 public:
  explicit WinPace(std::uint64_t amount);

  /// The server waits as long before it starts the next game.
  float Seconds() const { return mSeconds; }
  /// At most the whole amount.
  std::uint64_t CountedAfter(float seconds) const;

 private:
  std::uint64_t mAmount;
  std::vector<float> mPhases;
  float mSeconds = 0;
};

enum class Digits { Plain, Grouped };

/// Counts the numbers in labels from what they show to a target, keeping a prefix such as "CASH: ". A label
/// has one count at a time, and one that holds no number is left alone.
class NumberCounter {
 public:
  /// The counts end with `owner`, which must hold this counter.
  explicit NumberCounter(Component& owner) : mOwner(&owner) {}

  static std::optional<std::int64_t> Read(const Ref<Text>& label);
  static std::string Format(std::int64_t value, Digits digits);

  /// Replaces the label's text, and ends its count.
  void Write(const Ref<Text>& label, std::string text);
  /// A short, silent count.
  void LetNumberJump(std::int64_t target, const Ref<Text>& label, Digits digits);
  /// Counts at the `WinPace` to the sound of chips, and gives the seconds that it will take.
  float OnlyWinTextJump(std::int64_t target, const Ref<Text>& label, Digits digits);

  /// Jumps to the target.
  void Finish(const Ref<Text>& label);
  void FinishAll();
  /// Ends every count where it is, and with them their sound.
  void StopAll();

 private:
  struct Count {
    Ref<Text> label;
    Tween tween;
    bool sounds = false;
  };

  void Stop(const Ref<Text>& label);

  Component* mOwner;
  std::vector<Count> mCountJumpTweenLst;
};

}  // namespace quill
