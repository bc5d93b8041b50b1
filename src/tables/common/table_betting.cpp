/*
 * Carries a betting round from notice to result. A turn notice starts the seat's timer and opens
 * the turn bar for the player; a bet then closes it, updates the seat, and works out anew which
 * pre-selection to offer. The turn bar and the pre-selection bar exclude each other, so each path
 * closes one before the other opens. A result ends the betting and shuts both.
 */
#include "core/page.h"
#include "tables/common/bars/turn_bar.h"
#include "tables/common/bars/user_bar.h"
#include "tables/common/table_hand.h"

namespace quill {
namespace {

constexpr float kTurnTipTime = 2;

/// Whether a page lies over the table, so that a toast would hide it: the short notices and the peek at the
/// cards leave the table in view.
bool IsTableCovered() {
  const std::array uncovering{UGUITools::S_TIPSPAGE(), UGUITools::S_WAITPAGE, UGUITools::S_NETWORKPAGE,
                              UGUITools::S_CHECKCARD};
  // One page outside the list is enough to cover the table; with no page open the answer is false.
  return std::ranges::any_of(UGUITools::GetPages(), [&](const Ref<Node>& page) {
    return std::ranges::find(uncovering, page->Name()) == uncovering.end();
  });
}

/// What the turn asks for: an all-in, a call or a check.
std::string GetTipsContent(const TableKind& kind, const TurnNotice& noticeBet) {
  const auto tip = [](TextId text, std::int64_t amount) {
    return LocManager::GetInstance().GetText(text, {{"{0}", amount}});
  };
  // The order decides when several values are set: an all-in amount wins over a call, and a call
  // over a check. With none of them the text is empty.
  if (noticeBet.iAllInVal > 0) return tip(kind.texts.tipAllIn, noticeBet.iAllInVal);
  if (noticeBet.callValue > 0) return tip(kind.texts.tipCall, noticeBet.callValue);
  return noticeBet.bShowCheck ? tip(kind.texts.tipCheck, 0) : std::string();
}

}  // namespace

using namespace TexaspokerProto;

void TableHand::ProcessNoticeBet(const TurnNotice& noticeBet) {
  mCheckCardEndTime = 0;
  // The raise page belongs to an earlier notice, and together with the bar would allow two moves.
  UGUITools::Pop(mKind.pages.confirm);
  const Ref<TableSeat> seat = mSeating.SeatAt(noticeBet.iCharId);
  // The seconds left serve as the total too, so the timer starts full.
  if (seat && noticeBet.remaindSec > 0) seat->PlayTimeCutDown(noticeBet.remaindSec, noticeBet.remaindSec);
  // A notice for another seat, or for a chair that the table lacks, ends the player's own turn.
  if (!seat || seat != mSeating.MySeat()) return mTurnBar->Close();

  mUserBar->Close();
  PlaySound(mKind.sounds.turn);
  mTurnBar->Open(noticeBet, seat->GetTurnBet(), seat->GetPlayerJetton(), 2 * mRecord.SmallBlind());
  // Must follow `Open`, because `ShowTurnTip` drops the text while the turn bar is closed.
  ShowTurnTip(GetTipsContent(mKind, noticeBet));
}

void TableHand::ShowTurnTip(std::string text) {
  if (!mTurnBar->IsOpen()) return;
  if (IsTableCovered()) {
    // `Update` hands the text back on the next frame, and it is stored again until the cover is
    // gone or the turn has ended.
    mWaitingTurnTip = std::move(text);
    return;
  }
  ShowToast(text, kTurnTipTime);
}

void TableHand::ShowBet(const SC_SUBS_SEND_BET& sendBet, bool isAddHistory) {
  UGUITools::Pop(mKind.pages.confirm);
  const Ref<TableSeat> seat = mSeating.SeatAt(sendBet.iCharId);
  if (!seat) return;
  if (isAddHistory) {
    // The history names a bet that empties the stack an all-in, whatever its type; the sound and
    // the seat below still go by the type sent.
    const int shownType = sendBet.totalJetton <= 0 ? enTPBetState_ALLIN : sendBet.betType;
    mRecord.Moves().AddBetHistory(seat->GetPlayerName(), shownType, sendBet.betCount);
  }
  seat->CloseTimeCutDownAnimation();

  const bool isMe = seat == mSeating.MySeat();
  if (isMe) {
    mTurnBar->Close();
    TakeBalance(sendBet.allPacketJetton);
  }
  if (const std::string sound = mHooks.BetSound(sendBet.betType); !sound.empty()) PlaySound(sound);
  if (sendBet.totalJetton == 0) PlaySound(mKind.sounds.allIn);
  if (sendBet.betType == enTPBetState_FOLD) {
    seat->FoldHandCard();
    // The player's own fold brings the add-chips offer in place of the fold animation that other
    // seats play.
    isMe ? OfferAddChips(sendBet.totalJetton) : seat->FoldHandCardAnimation();
  }
  seat->SetGoldDisplay(sendBet.totalJetton, true);
  seat->UserHeadShow(sendBet.betType, sendBet.betCount);
  // Comes last, since it compares the stacks and bets just given to the seats. The small blind is
  // left out.
  if (sendBet.betType != enTPBetState_SMALLBLIND) ProcessOpenUserBar();
}

void TableHand::OfferAddChips(std::int64_t stack) {
  if (mRecord.IsBelowMaxGold(stack)) mAddChipsButton->SetActive(true);
}

void TableHand::ProcessOpenUserBar() {
  const Ref<TableSeat> mine = mSeating.MySeat();
  // Leaves the bar as it is; only an empty stack, below, closes it.
  if (!mine || !mine->GetIsPlaying() || mine->GetBetState() == enTPBetState_FOLD) return;
  if (mine->GetPlayerJetton() <= 0) return mUserBar->Close();

  std::int64_t maxOther = 0;
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    if (seat != mine && seat->GetIsPlaying()) maxOther = std::max(maxOther, seat->GetTurnBet());
  }
  // With a bet of 20, a stack of 80 and another's bet of 100, the player can at most match it, so
  // only the all-in choices fit. With a stack of 200 the choice goes on: 20 is below 100, which
  // opens the call choices, while a bet of 100 would open the bet choices.
  if (AddChips(mine->GetTurnBet(), mine->GetPlayerJetton()) <= maxOther) {
    mUserBar->Open(UserBar::TYPE_OPEN_ALLIN);
  } else {
    mUserBar->Open(mine->GetTurnBet() >= maxOther ? UserBar::TYPE_OPEN_BET : UserBar::TYPE_OPEN_CALL);
  }
}

void TableHand::ProcessAddChips(const SC_SUBS_ADD_CHIPS& addChips) {
  const Ref<TableSeat> seat = mSeating.SeatAt(addChips.iCharId);
  if (!seat) return;
  mRecord.Moves().AddAddChipsHistory(seat->GetPlayerName(), addChips.addToJetton);
  seat->CloseTimeCutDownAnimation();
  seat->SetGoldDisplay(addChips.addToJetton);
  // `addToJetton` is the new stack, not the amount added. The sequencer gets it too, so that a
  // result in progress ends on this stack.
  mGameResultControl->ReplaceFinalJetton(seat->GetPlayerId(), addChips.addToJetton);
  if (seat != mSeating.MySeat()) return;
  TakeBalance(addChips.allPacketJetton);
  // At the table's maximum there is nothing left to add, so the offer and its page go. Without
  // settings the limit is unknown and both stay.
  if (mRecord.Settings() && !mRecord.IsBelowMaxGold(addChips.addToJetton)) {
    mAddChipsButton->SetActive(false);
    UGUITools::Pop(UGUITools::S_TAKECOINPAGE);
  }
}

void TableHand::BeginResult(const SC_SUBS_COMP_CARDS_RES& compCardsRes) {
  mIsGameStart = false;
  mCheckCardEndTime = 0;
  UGUITools::Pop(UGUITools::S_CHECKCARD);
  UGUITools::Pop(mKind.pages.confirm);
  mShowdown.Begin();
  CloseBars();

  const std::vector<CmpPlayer>& players = compCardsRes.AllPlayerCmpRes;
  const auto mine = std::ranges::find(players, MemberList::MyChair(), &CmpPlayer::CharId);
  // A spectator takes no balance, even if an entry matches the remembered chair.
  if (mine != players.end() && !MemberList::IsWatch()) TakeBalance(mine->allPacketJetton);
}

}  // namespace quill
