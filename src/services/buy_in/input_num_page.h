#pragma once

#include <cstdint>
#include <vector>

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

/// A key pad for an amount: a panel of another page, which includes "Shared/KeyPad".
class UITakeCoinInputNumPage : public Component {
 public:
  using InputOk_Delegate = Signal<std::int64_t>;
  /// OK was tapped, and the pad is hidden again.
  InputOk_Delegate onInputOk;

  /// Wires the keys; calling it again does no harm.
  void Init();
  /// Shows the pad, starting from 0.
  void OpenPage();

  void Bind(Binder& binder) override;

 private:
  void SetNumShow(std::int64_t number);
  void HandNumberEvent(int digit);
  void HandDeleteEvent() { SetNumShow(mNowNum / 10); }
  void HandOKEvent();
  void HandCloseEvent() { SetActive(false); }

  Ref<Text> mNumText;
  std::vector<Ref<Button>> mNumberButton;  ///< each is named by its digit
  Ref<Button> mOkBtn;
  Ref<Button> mDeleteBtn;
  Ref<Button> mCloseBtn;

  std::int64_t mNowNum = 0;
};

}  // namespace quill
