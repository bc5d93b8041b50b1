/*
 * Lets the player choose an amount between two limits and turns it into a request.
 * OpenTakeCoinPage works out the limits and the step; the key pad and the plus and minus buttons
 * then go through SetTakeMoney, which clamps and redraws, while a dragged slider sets the amount
 * in HandleScorllBarEvent, rounded down to a step. An amount above the balance makes the buy
 * button lead to the cashier, where there is one; otherwise the button sends the request that
 * suits the open type and closes the dialog.
 */
#include "services/buy_in/take_coin_page.h"

#include "core/page.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "net/open_table.h"
#include "net/protocol/client_proto.h"
#include "services/cashier/cashier.h"

namespace quill {
namespace {

constexpr std::int64_t kStepsToRoomMaximum = 200;

// The limits, the button's look and the tap all ask this, so that they agree on whether an amount
// above the balance leads anywhere.
bool HasCashier() { return LoginManager::GetInstance().GetIsShowCashier() && !Editions::IsShowStore(); }

}  // namespace

QUILL_SCRIPT(UITakeCoinPage)

void UITakeCoinPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mAllMoneyText, mTakeMoneyText, mTakeScrollBar, mScrollClickBar, mAddBtn, mSubBtn,
             mBuyBtn, mCloseBtn, mDragMark, mMinMaxText, mBuyBtnText, mBuySprite, mAddSprite, mGraySprite,
             mShowInputBtn, mInputNumPage);
}

void UITakeCoinPage::OnCreated() {
  mAddBtn->onClick.Add(this, &UITakeCoinPage::HandleAddEvent);
  mSubBtn->onClick.Add(this, &UITakeCoinPage::HandleSubEvent);
  PopOnClick(mCloseBtn, UGUITools::S_TAKECOINPAGE);
  OnClick(mBuyBtn, this, &UITakeCoinPage::HandleBuyEvent);
  OnClick(mShowInputBtn, this, &UITakeCoinPage::OpenInputNumPage);
  mTakeScrollBar->onValueChanged.Add(this, &UITakeCoinPage::HandleScorllBarEvent);
  mScrollClickBar->onPointDown.Add(this, &UITakeCoinPage::OnPointerDown);
  mScrollClickBar->onDrag.Add(mTakeScrollBar.Get(), &Slider::OnDrag);
  mInputNumPage->Init();
  mInputNumPage->onInputOk.Add(this, &UITakeCoinPage::InputNumPageOk);
}

void UITakeCoinPage::OpenTakeCoinPage(std::int64_t lAllMoney, std::int64_t lMinMoney, std::int64_t lMaxMoney,
                                      std::string gameId, std::string roomId, int iOpenType, int iChairId,
                                      bool isSitDown, std::int64_t lNowMyTakeJetton) {
  mRoomId = std::move(roomId);
  mGameId = std::move(gameId);
  mOpenType = iOpenType;
  mChairId = iChairId;
  mAllMoney = lAllMoney;

  const bool isAddChips = iOpenType == OPENTYPE_ADDCHIPS;
  const std::int64_t stack = std::max<std::int64_t>(lNowMyTakeJetton, 0);
  const std::int64_t affordable = std::min(lAllMoney, lMaxMoney);
  // Only where the player can go on to the cashier may the amount exceed the balance.
  const bool mayExceedBalance = HasCashier() && !isAddChips && !Editions::IsLive();
  // In a top-up the amount is the whole stack afterwards, so it cannot start below the present
  // one: a stack of 3,000 raises a room minimum of 2,000 to 3,000.
  mMinMoney = std::max(lMinMoney, isAddChips ? stack : 0);
  mMaxMoney = mayExceedBalance ? lMaxMoney : affordable;
  // A room maximum of 20,000 gives steps of 100; one below 200 gives a step of 0.
  mStepMinMoney = lMaxMoney / kStepsToRoomMaximum;
  // What passes here has a range above zero, by which UpdateSetScorllBarValue divides.
  if (mMaxMoney <= mMinMoney) return ClosePageOf(*this);

  mMinMaxText->SetText(LocManager::GetInstance().GetText(enLanguage::KEY_TAKEMONEY_MIN_MAX_NOTICE) +
                       MoneyConvert::GetKg(lMinMoney, 2) + "/" + MoneyConvert::GetKg(lMaxMoney, 2));
  mAllMoneyText->SetText(MoneyConvert::GetThousandsSeparator(std::max(lAllMoney, stack) - stack));
  // A balance of 500 with limits of 1,000 to 20,000 gets this far only where the balance may be
  // exceeded, and is then clamped up to 1,000.
  SetTakeMoney(affordable);
  if (isSitDown)
    NetworkManager::SendRecord(ClientProto::CS_OPEN_INPUT_MONEY{.gameid = mGameId, .sitNum = mChairId});
}

void UITakeCoinPage::SetTakeMoney(std::int64_t money) {
  mTakeMoney = std::clamp(money, mMinMoney, mMaxMoney);
  UpdateSetScorllBarValue();
  UpdateTakeMoneyText();
  UpdateSetIsBuy();
}

void UITakeCoinPage::UpdateSetScorllBarValue() {
  // Has to come before SetValue, whose change event HandleScorllBarEvent would otherwise take for
  // a drag: with a minimum of 1,000 and steps of 100, a typed 1,234 would drop to 1,200.
  mAddSubFrameCount = Time::FrameCount();
  const auto position = static_cast<float>(static_cast<double>(mTakeMoney - mMinMoney) /
                                           static_cast<double>(mMaxMoney - mMinMoney));
  LogInfo("nowValue:{}", position);
  mTakeScrollBar->SetValue(position);
  // The handler returns early for this move, so the mark is set here.
  UpdateSetDragMark(position);
}

void UITakeCoinPage::UpdateTakeMoneyText() {
  mTakeMoneyText->SetText(MoneyConvert::GetThousandsSeparator(mTakeMoney));
}

void UITakeCoinPage::UpdateSetIsBuy() {
  mIsBuyNow = mAllMoney < mTakeMoney;
  const bool leadsToCashier = mIsBuyNow && HasCashier();
  mBuyBtn->GetComponent<Image>()->SetSprite(leadsToCashier ? mBuySprite
                                            : mIsBuyNow    ? mGraySprite
                                                           : mAddSprite);
  mBuyBtnText->SetText(LocManager::GetInstance().GetText(leadsToCashier ? enLanguage::KEY_TAKECOIN_BTN_BUY
                                                                        : enLanguage::KEY_TAKECOIN_BTN_ADD));
}

void UITakeCoinPage::UpdateSetDragMark(float fValue) {
  mDragMark->SetWidth(mTakeScrollBar->GetNode()->Width() * fValue);
}

void UITakeCoinPage::HandleScorllBarEvent(double value) {
  const auto fValue = static_cast<float>(value);
  LogInfo("HandleScorllBarEvent:{0}:{1}:{2}:{3}:{2}:{4}:{5}", fValue, mMaxMoney, mMinMoney, mStepMinMoney,
          mAddSubFrameCount, Time::FrameCount());
  if (mAddSubFrameCount == Time::FrameCount()) return;
  // The right end gives the exact maximum, which may lie between steps: with a minimum of 1,000,
  // steps of 100 and a maximum of 12,345, rounding would stop at 12,300.
  mTakeMoney = mMaxMoney;
  if (fValue < 1) {
    const auto above = static_cast<std::int64_t>(static_cast<float>(mMaxMoney - mMinMoney) * fValue);
    // Steps count from the minimum, and a step of 0 must skip the remainder, which would divide by
    // zero.
    mTakeMoney = mMinMoney + above - (mStepMinMoney > 0 ? above % mStepMinMoney : 0);
  }
  UpdateTakeMoneyText();
  UpdateSetIsBuy();
  UpdateSetDragMark(fValue);
}

void UITakeCoinPage::OnPointerDown(const PointerEvent& event) {
  LogInfo("eventDataDrag:{},{}:{},{}:{},{}:{}", event.delta.x, event.delta.y, event.position.x,
          event.position.y, event.pressPosition.x, event.pressPosition.y, event.wheel.y);
  // A press is handed on as a drag, so the slider reacts before the pointer moves.
  mTakeScrollBar->OnDrag(event);
}

void UITakeCoinPage::HandleAddEvent() {
  SetTakeMoney(mTakeMoney + std::min(mStepMinMoney, mMaxMoney - mTakeMoney));
}

void UITakeCoinPage::HandleSubEvent() { SetTakeMoney(mTakeMoney - mStepMinMoney); }

void UITakeCoinPage::HandleBuyEvent() {
  // No request goes out for more than the balance, and the dialog stays open.
  if (mIsBuyNow) {
    if (HasCashier() && !Editions::IsLiveOnDevice()) OpenCashier(true, false, mRoomId);
    return;
  }
  OpenTable* table = OpenTable::Get();
  if (table && table->IsHavePlayer(mChairId)) {
    table->ShowTips(LocManager::GetInstance().GetText(enLanguage::KEY_SEAT_HAVE_PLAYER));
  } else {
    SendRequest();
  }
  ClosePageOf(*this);
}

void UITakeCoinPage::SendRequest() {
  if (mOpenType == OPENTYPE_ADDCHIPS) {
    LobbyManager::GetInstance().SendAddChips(mGameId, mTakeMoney);
  } else if (mOpenType == OPENTYPE_SITDOWN) {
    if (OpenTable* table = OpenTable::Get()) table->NoteSitDownRequested();
    NetworkManager::SendRecord(ClientProto::CS_CMD_ROOM_SITDOWN{.body = {mRoomId, mChairId, mTakeMoney}});
  } else {
    LobbyManager::GetInstance().SendRoomEnter(mGameId, mRoomId, mTakeMoney);
  }
}

}  // namespace quill
