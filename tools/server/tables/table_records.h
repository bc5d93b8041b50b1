/*
 * Fills the messages that describe a card table: the turn, the seats, the settings and the record
 * of a hand. The functions are templates over the message type, so one body serves several types
 * with the same field names, which the designated initializers need declared in this order.
 * MakeStart and MakeSettings both get their seats from MakeChairs, which decides what the viewer
 * may see. Nothing here changes the table, but MakeNotice, MakeStart and MakeHistory read mHand
 * unchecked and need a hand to exist.
 */
#pragma once

#include "server/tables/card_table.h"

namespace quill::server {

template <class Notice>
Notice CardTable::MakeNotice() const {
  const int chair = mHand->chairInTurn;
  const Options options = mHand->betting.OptionsOf(chair);
  // Strictly more, because a call that takes the last chip is an all-in. With 500 chips and 200 to
  // call, callValue is 200 and iAllInVal 0; with exactly 200 chips, callValue is 0 and iAllInVal
  // 200.
  const bool coversCall = mStacks[chair] > options.toCall;
  return {.iCharId = chair,
          .remaindSec = MillisUntil(mHand->turnEnds),
          .bShowCheck = options.toCall == 0,
          .bShowBet = options.highestBet == 0,
          .callValue = coversCall ? options.toCall : 0,
          .iAllInVal = coversCall ? 0 : mStacks[chair],
          .iCurTurnMaxJetton = options.highestBet,
          .iRaiseLeast = options.leastRaise,
          .iTurnJetton = options.bet,
          .iAllInMost = options.matchableMost,
          .iMyJetton = options.ownMost};
}

template <class Status>
std::vector<Status> CardTable::MakeChairs(const Account& viewer) const {
  std::vector<Status> chairs;
  for (int chair = 0; chair < mPlan.seats; ++chair) {
    const Account* account = mSeats[chair].account;
    // Empty chairs leave no entry, so a position in the result is not a chair number; charId is.
    if (!account) continue;
    Status& status = chairs.emplace_back(Status{.charId = chair,
                                                .playerid = account->id,
                                                .playerNickName = account->ShownName(),
                                                .bIsSet = true,
                                                .totalJetton = mStacks[chair]});
    if constexpr (requires { status.throughCardShow; }) status.throughCardShow = -1;
    const Player* player = IsPlaying() ? PlayerOf(*account) : nullptr;
    if (player) {
      const Stake& stake = mHand->betting.StakeOf(chair);
      status.iTurnJetton = stake.bet;
      status.betType = static_cast<int>(stake.lastAction);
      status.isPlaying = true;
    }
    // From here on the entry is for its owner alone. Filling holeCards above this check would give
    // the viewer everybody's cards.
    if (account != &viewer) continue;
    status.allPacketJetton = viewer.Balance();
    status.thisTurnBuyJackpot = mSeats[chair].jackpotStake;
    if (!player) continue;
    status.holeCards = player->cards;
    status.lastTurnBuyJackpot = player->jackpotStake;
  }
  return chairs;
}

template <class Start>
Start CardTable::MakeStart(const Account& viewer) const {
  using Status = typename decltype(Start::playerIdList)::value_type;
  return {.playerIdList = MakeChairs<Status>(viewer), .gameUniqueId = mHand->number, .button = mButton};
}

template <class Info>
Info CardTable::MakeSettings(const Account& viewer) const {
  const auto times = JackpotTimes(mPlan.game);
  const auto stakes = mPlan.JackpotStakes();
  // Filled by position, so the order must follow the fields of Info: two values of one type that
  // change places would still compile.
  Info info{mPlan.LeastBuyIn(), mPlan.MostBuyIn(), mPlan.stake, mPlan.BigStake(), times[0], times[1],
            times[2],           times[3],          stakes[0],   stakes[1],        stakes[2]};
  auto& status = info.gameStatus;
  status.gameUniqueId = mHand ? mHand->number : 0;
  status.gameStatus =
      IsPlaying() ? TexaspokerProto::enGameState_playing : TexaspokerProto::enGameState_normal;
  status.logicSeq = LogicSeq();
  status.button = mButton;
  status.chairStatusList = MakeChairs<typename decltype(status.chairStatusList)::value_type>(viewer);
  status.curOpChair = IsPlaying() ? mHand->chairInTurn : kNoChair;
  status.curOpAllSce = static_cast<int>(mPlan.TurnTime().count());
  status.myAllPackageMoney = viewer.Balance();
  if (IsPlaying()) status.potList = PotAmounts();
  // Tested on the chair rather than on IsPlaying(), so a hand with nobody in turn gets no
  // remaining time either.
  if (status.curOpChair != kNoChair) status.curOpRemainSec = MillisUntil(mHand->turnEnds);
  return info;
}

template <class Record>
Record CardTable::MakeHistory(int chair, const Cards& winningCards) const {
  return {.uniqueId = mHand->number,
          .roomType = mPlan.type,
          .roomId = mPlan.id,
          .mxPlayer = mPlan.seats,
          .time = static_cast<int>(mFloor.clock.UnixTime()),
          .selfChair = chair,
          .Button = mButton,
          .JackPot = mHand->players.at(chair).jackpotStake,
          .ShowKeyCard = winningCards,
          .memList = HistoryMembers(chair),
          .smallBlindCount = mPlan.stake};
}

}  // namespace quill::server
