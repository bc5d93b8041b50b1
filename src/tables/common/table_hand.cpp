/*
 * Starts a hand, clears the last one, and keeps the labels, toasts and add-chips offer around it.
 * `BeginHand` wipes the table and marks who plays, the blinds are posted by the caller, and
 * `FinishHandStart` then shows the stacks and moves the dealer mark. `Update` runs each frame for
 * the waiting toast and the countdown. The flag and chair set here are what other parts of the
 * table ask for.
 */
#include "tables/common/table_hand.h"
#include "core/page.h"
#include "core/pages/tips_page.h"
#include "model/login_manager.h"
#include "services/buy_in/take_coin_page.h"
#include "tables/common/bars/buy_jackpot.h"
#include "tables/common/bars/turn_bar.h"
#include "tables/common/bars/user_bar.h"

namespace quill {

namespace {

constexpr std::string_view CHECK_CARD_KEY_TIME = "{TIME}";

}  // namespace

using namespace TexaspokerProto;

void TableHand::Bind(Binder& binder) {
  QUILL_BIND(binder, mTurnBar, mUserBar, mAddChipsButton, mRoomUniqueId, mCheckCardTimeText,
             mLastTurnBuyJackPotValue, mTipPoint, mGame4BuyJackpot);
}

void TableHand::Wire(Component& owner) {
  mTurnBar->SetHand(*this);
  mUserBar->SetHand(*this);
  mAddChipsButton->onClick.Add(&owner, [this] { HandleAddChipsEvent(); });
}

void TableHand::Update() {
  // The stored text is emptied before the call, because `ShowTurnTip` may store it again while a
  // page still covers the table.
  if (mWaitingTurnTip) ShowTurnTip(*std::exchange(mWaitingTurnTip, std::nullopt));
  // An end time of 0 gives a remainder of 0 or less, which blanks the label.
  const double remaining = mCheckCardEndTime - Time::Real();
  if (remaining <= 0 || !mHooks.ShowsCountdown(remaining)) return mCheckCardTimeText->SetText({});
  // Rounds up, so 2.3 seconds show as 3 and the last part of a second as 1, never 0.
  const std::string seconds = fmt::format("{:.0f}", std::ceil(remaining));
  mCheckCardTimeText->SetText(
      LocManager::GetInstance().GetText(mKind.texts.checkCardTime, {{CHECK_CARD_KEY_TIME, Own{seconds}}}));
}

void TableHand::ShowToast(const std::string& text, float closeDelay, UITipsPage::Burst burst) const {
  const auto page = UITipsPage::Show(text, closeDelay, burst);
  // There may be no page, and the tip point is optional; without it the toast stays at its default
  // place.
  if (page && mTipPoint) page->MoveTo(mTipPoint->WorldPosition());
}

void TableHand::BeginHand(int gameUniqueId, int button, const ChairStatusList& players) {
  CloseTakeInCoinPage();
  mRecord.Moves().AddMoveHistoryStr({});
  mShowdown.Forget();
  mZhuangJiaChair = button;
  UGUITools::Pop(mKind.pages.winJackpot);
  mAddChipsButton->SetActive(false);
  // The old result is stopped before the seats are cleared, so that its later steps do not draw on
  // the new hand.
  mGameResultControl->Stop();
  ClearAll();
  mSeating.ClearTurnChip();
  mSeating.ClearBetState();
  mSeating.ClearIsPlaying();
  mPreSelectIndex = enSelectNull;
  mIsGameStart = true;
  ShowHandNumber(gameUniqueId);
  // Must follow `ClearAll`, which hides the shuffle as its last step.
  mHooks.ShowShuffle(true);
  // Hides the last hand's stake. The loop below shows a new one only when the player's own entry
  // has it, so a spectator sees none.
  ShowBoughtJackpot(0);
  mRecord.Moves().AddGameStart(gameUniqueId);
  mGame4BuyJackpot->Init();

  for (const ChairStatus& player : players) {
    const Ref<TableSeat> seat = mSeating.SeatAt(player.charId);
    if (!seat) continue;
    // The flags of all seats were cleared above, so a seat missing from `players` sits this hand
    // out.
    seat->SetIsPlaying(true);
    // The rest concerns the player's own entry: balance, jackpot stake and the choice for this
    // hand, which must come after `Init`.
    if (player.charId != MemberList::MyChair()) continue;
    TakeBalance(player.allPacketJetton);
    ShowBoughtJackpot(player.lastTurnBuyJackpot);
    mGame4BuyJackpot->SetBuyChoose(player.thisTurnBuyJackpot);
  }
}

SC_SUBS_SEND_BET TableHand::BlindOf(const ChairStatus& player) {
  // The values are matched by position, so their order must follow the fields of
  // `SC_SUBS_SEND_BET`.
  return {player.charId, player.betType, player.iTurnJetton, player.totalJetton, player.allPacketJetton};
}

void TableHand::FinishHandStart(const ChairStatusList& players) {
  for (const ChairStatus& player : players) {
    if (const Ref<TableSeat> seat = mSeating.SeatAt(player.charId)) seat->SetGoldDisplay(player.totalJetton);
  }
  MoveDealerMark(false);
}

void TableHand::MoveDealerMark(bool isImmediately) {
  Ref<Node> oldMark;
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    // The shown mark has to be found before the next line hides it. With `isImmediately` none is
    // looked for, and the new mark has no place to slide from.
    if (!oldMark && !isImmediately) oldMark = seat->FindActiveDTransform();
    seat->SetDPlayer(false);
  }
  // If the table lacks the button's chair, all marks stay hidden.
  if (const Ref<TableSeat> seat = mSeating.SeatAt(mZhuangJiaChair))
    seat->SetDPlayer(true, oldMark, isImmediately);
}

void TableHand::ShowHandNumber(int gameUniqueId) {
  mRoomUniqueId->SetText(LocManager::GetInstance().GetText(mKind.texts.handNumber) +
                         std::to_string(gameUniqueId));
  // A number of 0 or less means that there is no hand to name, so the label is hidden.
  mRoomUniqueId->SetActive(gameUniqueId > 0);
}

void TableHand::ShowBoughtJackpot(std::int64_t stake) {
  mLastTurnBuyJackPotValue->SetText(LocManager::GetInstance().GetText(mKind.texts.boughtJackpot) +
                                    std::to_string(stake));
  mLastTurnBuyJackPotValue->SetActive(stake > 0);
}

void TableHand::ClearAll() {
  mHooks.ClearGame();
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->InitStatus();
  mUserBar->Close();
  mHooks.ShowShuffle(false);
}

void TableHand::CloseBars() {
  mUserBar->Close();
  mTurnBar->Close();
}

void TableHand::CloseMyTurn() {
  mTurnBar->Close();
  UGUITools::Pop(mKind.pages.confirm);
  ShowBoughtJackpot(0);
  mHooks.OnStoodUp();
}

void TableHand::CloseAddChips() {
  CloseTakeInCoinPage();
  mAddChipsButton->SetActive(false);
}

void TableHand::CloseTakeInCoinPage() const {
  // A spectator's page is left open: only a seated player's add-chips page ends with the hand.
  if (!MemberList::IsWatch()) UGUITools::Pop(UGUITools::S_TAKECOINPAGE);
}

void TableHand::HandleAddChipsEvent() {
  if (!mKind.sounds.addChips.empty()) PlaySound(mKind.sounds.addChips);
  const Ref<TableSeat> mine = mSeating.MySeat();
  const std::optional<RoomSettings> settings = ReadRoomSettings();
  // The offer needs an own seat, whose stack the page is given, and the settings for the limits;
  // without either the tap only makes its sound.
  if (!mine || !settings) return;
  if (const auto page = UGUITools::Push<UITakeCoinPage>(UGUITools::S_TAKECOINPAGE)) {
    page->OpenTakeCoinPage(LoginManager::GetInstance().MyCoin(), settings->minGold, settings->maxGold,
                           mRecord.GameID(), mRecord.RoomID(), UITakeCoinPage::OPENTYPE_ADDCHIPS, -1, false,
                           mine->GetPlayerJetton());
  }
}

}  // namespace quill
