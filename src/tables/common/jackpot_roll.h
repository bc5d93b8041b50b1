#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/tween.h"

namespace quill {

/// A nine-digit figure whose digits roll to each new value and settle from left to right. Its template is
/// "Shared/Table/JackpotFigure".
class JackpotRoll : public Component {
 public:
  /// Rolls from the value given last. What does not fit nine digits shows as the nearest value that does.
  void TextJump(std::int64_t value);
  /// Without a roll.
  void Show(std::int64_t value);
  /// The digits in view, highest first.
  std::string Digits() const;

  void Bind(Binder& binder) override;

 protected:
  void OnHidden() override { Show(mCurJumpValue); }

 private:
  Sequence IEDoTextJump(std::int64_t from, std::int64_t to);
  void SetCenterNumber(const std::string& digits, bool isTween);
  void DoJumpTween(const Ref<Text>& target, float endValue);

  // One label in view and one spare for each digit, the units first.
  std::vector<Ref<Text>> mCenterText;
  std::vector<Ref<Text>> mOtherText;
  float mJumpTime = 0.1f;
  /// False lets every digit settle on its own.
  bool mJumpTemp = true;

  std::int64_t mCurJumpValue = 0;
  int mJumpSpeed = 0;
  SequenceHandle mJumpCor;
  std::vector<Tween> mJumpTweenerLst;
};

}  // namespace quill
