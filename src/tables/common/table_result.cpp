#include "core/page.h"
#include "model/login_manager.h"
#include "tables/common/table_root.h"

namespace quill {

void TableRoot::WireSequencer() {
  // The sequencer is of this table's scene, and ends with it.
  ResultSequencer& sequencer = *mGameResultControl;
  sequencer.OnShowPlayerCard = std::bind_front(&TableRoot::ShowPlayerCard, this);
  sequencer.OnShowPot = [this](const PotCmpRes& pot, bool isLastOne) { ShowPot(pot, isLastOne); };
  sequencer.OnEnd = std::bind_front(&TableRoot::EndShow, this);
  sequencer.OnShowJackPotWin = [this](const JackpotRes& jackpot, std::int64_t finalJetton) {
    ShowJackPotWin(jackpot, finalJetton);
  };
  sequencer.OnSetFinalJetton = std::bind_front(&TableRoot::SetResultFinalJetton, this);
}

void TableRoot::BeginResult(const SC_SUBS_COMP_CARDS_RES& compCardsRes) {
  mIsStartPlayResult = true;
  mIsGameStart = false;
  mCheckCardEndTime = 0;
  UGUITools::Pop(UGUITools::S_CHECKCARD);
  UGUITools::Pop(mKind.pages.confirm);
  mSeating.ClearTurnChip();
  mSeating.ClearBetState();
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->ClearStartUpChip();
  CloseBars();

  const std::vector<CmpPlayer>& players = compCardsRes.AllPlayerCmpRes;
  const auto mine = std::ranges::find(players, MemberList::MyChair(), &CmpPlayer::CharId);
  if (mine != players.end() && !MemberList::IsWatch())
    LoginManager::GetInstance().SetMyCoin(mine->allPacketJetton);
}

void TableRoot::ShowPlayerCard(const SC_SUBS_COMP_CARDS_RES& compCardsRes) {
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->SetNotShowAllInEffect();
  for (const CmpPlayer& player : compCardsRes.AllPlayerCmpRes) {
    if (player.CharId == MemberList::MyChair() || player.holeCards.empty()) continue;
    if (const Ref<TableSeat> seat = SeatAt(player.CharId)) {
      seat->ResultShowHandCard(player.holeCards);
      OnRevealed();
    }
  }
}

void TableRoot::PayWinners(const PotCmpRes& potCmpRes,
                           const std::function<void(const CmpPlayer&)>& takeFromPot) {
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    seat->CloseTimeCutDownAnimation();
    seat->InitPlayerWin();
  }
  for (const CmpPlayer& winner : potCmpRes.CmpPlayerList) {
    const Ref<TableSeat> seat = GetRightGamePlayer(winner.playerid);
    if (!seat) continue;
    seat->ResultShowWinAnimation(potCmpRes);
    takeFromPot(winner);
    seat->PlayGetChipAnimation(winner.winJetton, winner.totalJetton, winner.feeJetton);
  }
}

bool TableRoot::IsWonByFolds(const PotCmpRes& potCmpRes) {
  return potCmpRes.CmpPlayerList.size() == 1 && potCmpRes.CmpPlayerList.front().directOver;
}

void TableRoot::MarkWinningHands(const PotCmpRes& potCmpRes) {
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->PokerAllGray();
  for (const CmpPlayer& winner : potCmpRes.CmpPlayerList) {
    if (const Ref<TableSeat> seat = GetRightGamePlayer(winner.playerid)) {
      seat->ProcessResultPokerInfo(winner, potCmpRes.ShowKeyCard);
    }
  }
}

void TableRoot::EndShow() {
  if (mIsStartPlayResult) ClearAll();
}

void TableRoot::SetResultFinalJetton(const std::vector<CmpPlayer>& allPlayerCmpRes,
                                     bool didShowMeBecauseJackpot) {
  for (const CmpPlayer& player : allPlayerCmpRes) {
    const Ref<TableSeat> seat = GetRightGamePlayer(player.playerid);
    if (seat && (didShowMeBecauseJackpot || seat != MySeat())) seat->SetChips(player.totalJetton);
  }
}

}  // namespace quill
