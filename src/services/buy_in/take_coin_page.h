#pragma once

#include <cstdint>
#include <string>

#include "core/widgets/pointer_relays.h"
#include "engine/widgets/slider.h"
#include "services/buy_in/input_num_page.h"

namespace quill {

/// The buy-in dialog: how many chips to bring to a seat, or to top its stack up to.
class UITakeCoinPage : public Component {
 public:
  static constexpr int OPENTYPE_ENTER_ROOM = 0;
  static constexpr int OPENTYPE_SITDOWN = 1;
  static constexpr int OPENTYPE_ADDCHIPS = 2;

  /// `lAllMoney` includes `lNowMyTakeJetton`, the present stack; chair -1 means any. When the limits leave
  /// no choice, the dialog closes at once.
  void OpenTakeCoinPage(std::int64_t lAllMoney, std::int64_t lMinMoney, std::int64_t lMaxMoney,
                        std::string gameId, std::string roomId, int iOpenType, int iChairId, bool isSitDown,
                        std::int64_t lNowMyTakeJetton);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  /// Holds the amount to the limits, and moves the slider to it.
  void SetTakeMoney(std::int64_t money);
  void UpdateSetScorllBarValue();
  void UpdateTakeMoneyText();
  void UpdateSetIsBuy();
  void UpdateSetDragMark(float fValue);
  void HandleScorllBarEvent(double value);
  void OnPointerDown(const PointerEvent& event);
  void OpenInputNumPage() { mInputNumPage->OpenPage(); }
  void InputNumPageOk(std::int64_t money) { SetTakeMoney(money); }
  void HandleAddEvent();
  void HandleSubEvent();
  void HandleBuyEvent();
  void SendRequest();

  Ref<Text> mAllMoneyText;
  Ref<Text> mTakeMoneyText;
  Ref<Slider> mTakeScrollBar;
  Ref<ButtonPointerDown> mScrollClickBar;
  Ref<Button> mAddBtn;
  Ref<Button> mSubBtn;
  Ref<Button> mBuyBtn;
  Ref<Button> mCloseBtn;
  Ref<Node> mDragMark;
  Ref<Text> mMinMaxText;
  Ref<Text> mBuyBtnText;
  Sprite mBuySprite;
  Sprite mAddSprite;
  Sprite mGraySprite;
  Ref<Button> mShowInputBtn;
  Ref<UITakeCoinInputNumPage> mInputNumPage;

  int mOpenType = OPENTYPE_ENTER_ROOM;
  int mChairId = -1;
  std::string mGameId;
  std::string mRoomId;
  std::int64_t mAllMoney = 0;
  std::int64_t mMinMoney = 0;
  std::int64_t mMaxMoney = 0;
  std::int64_t mStepMinMoney = 0;
  std::int64_t mTakeMoney = 0;
  /// The frame in which code last moved the slider, whose echo must not snap the amount.
  std::int64_t mAddSubFrameCount = -1;
  bool mIsBuyNow = false;
};

}  // namespace quill
