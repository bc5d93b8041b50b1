#pragma once

#include <cstdint>
#include <string>

#include "tables/sevenpoker/pages/game6_dialogs.h"

namespace quill {

class UIGame6Root;

/// Chooses an amount to move between cash and credit, in steps of one or ten units.
class UIGame6ButChipsPage : public UIGame6DialogBase {
 public:
  enum class ENCurType { Default, CoinIn, CoinOut };

  /// A unit is `unit` credit, and a credit costs `ratio` cash; `allValue` is what there is to spend.
  /// `buyChipsType` is an `ENCurType`, and any other number counts as `Default`. The confirmed amount goes
  /// to `root`.
  void OpenBuyChipPage(std::int64_t ratio, std::int64_t unit, std::int64_t allValue, int buyChipsType,
                       Ref<UIGame6Root> root);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  /// A step that the amount left does not cover is cut to the whole units that it does.
  void HandleAddChipsEvent(int units);
  void HandleConfirmEvent();
  void HandleCloseEvent();
  std::int64_t UnitCost() const { return bili * oneCashCoin; }
  std::int64_t ChosenAmount() const;
  void ShowAmounts();

  Ref<Button> mCloseButton;
  Ref<Button> mMaskButton;
  Ref<Button> mConfirmButton;
  Ref<Button> mAddOneButton;
  Ref<Button> mAddTenButton;
  Ref<Button> mReduceOneButton;
  Ref<Button> mReduceTenButton;
  Ref<Text> mTitleText;
  Ref<Text> mCashText;
  Ref<Text> mBuyCountText;
  Ref<Text> mRatioText;

  ENCurType enCurType = ENCurType::Default;
  std::int64_t bili = 0;
  std::int64_t oneCashCoin = 0;
  std::int64_t AllValue = 0;
  std::int64_t mUnits = 0;
  std::string countText;
  Ref<UIGame6Root> mRoot;
};

}  // namespace quill
