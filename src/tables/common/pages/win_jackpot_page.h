#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

/// Counts a won jackpot up, and closes itself. A first tap skips the count, and a later one closes.
class WinJackpotPage : public Component {
 public:
  /// The page stays for `fAnimationTime` seconds, and counts for two fewer.
  void OpenWinJackpotPage(std::int64_t iValue, float fAnimationTime);

  void Bind(Binder& binder) override;

 protected:
  explicit WinJackpotPage(std::string_view path) : mPath(path) {}
  void OnCreated() override;
  virtual void Close();
  virtual bool MaySkipCount() const { return true; }

 private:
  void OnUpdate() override { ShowNumber(); }
  void ShowNumber();
  void HandCloseEvent();

  Ref<Text> mContentText;
  Ref<Button> mCloseMask;
  Ref<Node> mDecoration;

  std::string_view mPath;
  double mShowNumberStartTime = 0;  ///< real time
  double mShowNumberEndTime = 0;
  std::int64_t mShowMoney = 0;
};

}  // namespace quill
