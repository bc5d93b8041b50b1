#include "core/page.h"
#include "tables/common/bars/buy_jackpot.h"
#include "tables/common/bars/turn_bar.h"
#include "tables/common/bars/user_bar.h"
#include "tables/common/table_root.h"

namespace quill {

using namespace TexaspokerProto;

void TableRoot::BeginHand(int gameUniqueId, int button, const ChairStatusList& players) {
  CloseTakeInCoinPage();
  mRecord.Moves().AddMoveHistoryStr({});
  mShowdown.Forget();
  mZhuangJiaChair = button;
  UGUITools::Pop(mKind.pages.winJackpot);
  mAddChipsButton->SetActive(false);
  mGameResultControl->Stop();
  ClearAll();
  mSeating.ClearTurnChip();
  mSeating.ClearBetState();
  mSeating.ClearIsPlaying();
  mPreSelectIndex = enSelectNull;
  mIsGameStart = true;
  ShowHandNumber(gameUniqueId);
  ShowShuffle(true);
  ShowBoughtJackpot(0);
  mRecord.Moves().AddGameStart(gameUniqueId);
  mGame4BuyJackpot->Init();

  for (const ChairStatus& player : players) {
    const Ref<TableSeat> seat = SeatAt(player.charId);
    if (!seat) continue;
    seat->SetIsPlaying(true);
    if (player.charId != MemberList::MyChair()) continue;
    TakeBalance(player.allPacketJetton);
    ShowBoughtJackpot(player.lastTurnBuyJackpot);
    mGame4BuyJackpot->SetBuyChoose(player.thisTurnBuyJackpot);
  }
}

SC_SUBS_SEND_BET TableRoot::BlindOf(const ChairStatus& player) {
  return {player.charId, player.betType, player.iTurnJetton, player.totalJetton, player.allPacketJetton};
}

void TableRoot::FinishHandStart(const ChairStatusList& players) {
  for (const ChairStatus& player : players) {
    if (const Ref<TableSeat> seat = SeatAt(player.charId)) seat->SetGoldDisplay(player.totalJetton);
  }
  MoveDealerMark(false);
}

void TableRoot::MoveDealerMark(bool isImmediately) {
  Ref<Node> oldMark;
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    if (!oldMark && !isImmediately) oldMark = seat->FindActiveDTransform();
    seat->SetDPlayer(false);
  }
  if (const Ref<TableSeat> seat = SeatAt(mZhuangJiaChair)) seat->SetDPlayer(true, oldMark, isImmediately);
}

void TableRoot::ShowHandNumber(int gameUniqueId) {
  mRoomUniqueId->SetText(LocManager::GetInstance().GetText(mKind.texts.handNumber) +
                         std::to_string(gameUniqueId));
  mRoomUniqueId->SetActive(gameUniqueId > 0);
}

void TableRoot::ShowBoughtJackpot(std::int64_t stake) {
  mLastTurnBuyJackPotValue->SetText(LocManager::GetInstance().GetText(mKind.texts.boughtJackpot) +
                                    std::to_string(stake));
  mLastTurnBuyJackPotValue->SetActive(stake > 0);
}

void TableRoot::ClearAll() {
  ClearGame();
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->InitStatus();
  mUserBar->Close();
  ShowShuffle(false);
}

void TableRoot::CloseBars() {
  mUserBar->Close();
  mTurnBar->Close();
}

}  // namespace quill
