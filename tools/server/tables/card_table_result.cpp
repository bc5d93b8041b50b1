/*
 * Ends a hand: Settle pays the pots, then the jackpots, publishes the outcome, writes the records
 * and schedules the tidying of seats. PayPot and AwardJackpots change `mStacks` and the `won`,
 * `fee` and `jackpotWon` of the hand's players; Outcome, NetResult, HistoryMembers and WriteLedger
 * read those figures, which are final only once both have run. IsShownDown decides whose cards are
 * judged and revealed. The methods need a hand in `mHand`.
 */
#include <algorithm>

#include "server/tables/card_table.h"

namespace quill::server {
namespace {

using namespace TexaspokerProto;

constexpr Chips kFeePercent = 2;
constexpr Millis kJackpotTime{3000};
constexpr std::size_t kHandsRemembered = 10;
constexpr int kJackpotMarquee = 209;
constexpr int kCheerPercent = 20;
constexpr std::array kCheers{"cool", "money", "party", "laugh"};

enwinNoticeType NoticeOf(const Pot& pot, bool isSplit, bool isMain, bool hasSidePots) {
  // The first match wins. A hand with one pot is told apart first, then the main pot, so the test
  // for a lone eligible chair concerns side pots only.
  if (!hasSidePots) return isSplit ? enwinNoticeType_NoSidePotSplitWin : enwinNoticeType_NoSidePotWin;
  if (isMain) return isSplit ? enwinNoticeType_HaveSidePotSplitMainWin : enwinNoticeType_HaveSidePotWin;
  if (pot.eligibleChairs.size() == 1) return enwinNoticeType_SidePotOnlyOne;
  return isSplit ? enwinNoticeType_SldePotSplitWin : enwinNoticeType_SidePotWin;
}

}  // namespace

void CardTable::Settle() {
  const std::vector<Pot> pots = mHand->betting.Pots();
  const bool isFoldWin = mHand->betting.Contenders().size() == 1;
  // From here on IsPlaying is false, although the hand stays in `mHand` for the records.
  mHand->phase = Phase::Result;
  mHand->chairInTurn = kNoChair;

  SC_SUBS_COMP_CARDS_RES result;
  // Side pots are paid first and the main pot, which stands at the front, last; the winning cards
  // below are read from that last entry.
  for (auto pot = pots.rbegin(); pot != pots.rend(); ++pot) {
    result.GameResult.push_back(PayPot(*pot, &*pot == &pots.front(), pots.size() > 1));
  }
  AwardJackpots(result);
  // Taken after all payments so that the totals are final. A player who has left has no account
  // for Outcome to read.
  for (const auto& [chair, player] : mHand->players) {
    if (player.account) result.AllPlayerCmpRes.push_back(Outcome(chair));
  }
  Publish(SUBS_COMP_CARDS_RES, [&](const Account& viewer) {
    // Each viewer gets a copy in which only the viewer's own entry has the full balance filled in.
    SC_SUBS_COMP_CARDS_RES seen = result;
    for (CmpPlayer& player : seen.AllPlayerCmpRes) {
      if (player.playerid == viewer.id) player.allPacketJetton = viewer.Balance();
    }
    return seen;
  });

  // Empty when everybody else folded, as PayPot then judges no hand.
  const Cards winningCards = result.GameResult.empty() ? Cards{} : result.GameResult.back().ShowKeyCard;
  for (const auto& [chair, player] : mHand->players) {
    if (!player.account) continue;
    // Ledger and hand history are not kept for bots; one that won cheers about one time in five
    // instead.
    if (!player.account->isBot) {
      WriteLedger(chair);
      Remember(player.account->hands[mPlan.game], History(chair, winningCards), kHandsRemembered);
    } else if (player.won > 0 && mRandom.Percent(kCheerPercent)) {
      Chat(*player.account, {ClientProto::enChatType_Image, mRandom.Pick(kCheers)});
    }
  }
  const Millis jackpotTime = result.AllJackpotWinRes.empty() ? Millis{} : kJackpotTime;
  Then(ResultTime(static_cast<int>(pots.size()), isFoldWin) + jackpotTime, [this] { TidySeats(); });
}

PotCmpRes CardTable::PayPot(const Pot& pot, bool isMain, bool hasSidePots) {
  PotCmpRes result{.WinnerList = pot.eligibleChairs};
  // Each pot is one that somebody still in the hand has matched; one that nobody may win pays nobody.
  if (pot.eligibleChairs.empty()) return result;
  // With a single contender there is no showdown, and the eligible chairs, already set as winners,
  // stand without any cards being judged.
  if (IsShownDown(pot.eligibleChairs.front())) {
    // The map sorts by strength, so its last group holds the best hands; equal strengths share the
    // pot.
    std::map<int, std::vector<int>> byStrength;
    for (const int chair : pot.eligibleChairs) byStrength[Judge(chair).strength].push_back(chair);
    result.WinnerList = byStrength.rbegin()->second;
    result.ShowKeyCard = Judge(result.WinnerList.front()).cards;
    result.winNoticeType = NoticeOf(pot, result.WinnerList.size() > 1, isMain, hasSidePots);
  }

  const Chips winners = std::ssize(result.WinnerList);
  // Chips that nobody matched bear no fee, and both divisions round down. A pot of 1,003 with
  // nothing uncalled and two winners costs 20, so 10 each.
  const Chips fee = (pot.amount - pot.uncalled) * kFeePercent / 100 / winners;
  Chips oddChips = pot.amount % winners;
  for (const int chair : result.WinnerList) {
    // The remainder goes to the first winner alone: of 1,003 chips the first gets 502 and the
    // second 501.
    const Chips share = pot.amount / winners + std::exchange(oddChips, 0);
    mStacks[chair] += share;
    // The share must be on the stack before the fee is taken from it.
    mFloor.till.Take(mStacks[chair], fee);
    Player& player = mHand->players.at(chair);
    player.won += share;
    player.fee += fee;
    CmpPlayer& winner = result.CmpPlayerList.emplace_back(Outcome(chair));
    // Outcome reports sums over the pots paid so far; these two lines narrow them to this pot.
    winner.winJetton = share;
    winner.feeJetton = fee;
  }
  return result;
}

void CardTable::AwardJackpots(SC_SUBS_COMP_CARDS_RES& result) {
  for (auto& [chair, player] : mHand->players) {
    // A jackpot needs both a stake for this hand and a showdown, so winning by folds brings none.
    if (player.jackpotStake == 0 || !IsShownDown(chair)) continue;
    const Showing showing = Judge(chair);
    if (showing.jackpotKind == 0) continue;
    // Kinds count from 1, with 0 for none, while the table starts at 0: kind 2 with a stake of 100
    // asks for 100 times the second entry.
    const Chips prize = Chips{player.jackpotStake} * JackpotTimes(mPlan.game)[showing.jackpotKind - 1];
    player.jackpotWon = mFloor.jackpot.Award(mPlan.game, showing.jackpotKind, prize, player.name, mPlan.id);
    // The amount that Award returns is credited, not `prize`, and no fee is deducted.
    mStacks[chair] += player.jackpotWon;
    result.AllJackpotWinRes.push_back({chair, player.jackpotWon});
    mFloor.Announce(ClientProto::SC_CMD_MARQUEE_MSG{
        .body = {kJackpotMarquee,
                 ToText(mPlan.game),
                 {player.name, std::to_string(mPlan.id), std::to_string(player.jackpotWon),
                  std::to_string(showing.cardType)}}});
  }
}

// The chair's player must still have an account, as its id is read.
CmpPlayer CardTable::Outcome(int chair) const {
  const Player& player = mHand->players.at(chair);
  CmpPlayer outcome{.CharId = chair,
                    .playerid = player.account->id,
                    .nickName = player.name,
                    .directOver = mHand->betting.Contenders().size() == 1,
                    .winJetton = player.won,
                    .feeJetton = player.fee,
                    .totalJetton = mStacks[chair]};
  // Without a showdown of this chair the cards are left out, so the table does not learn a folded
  // hand.
  if (!IsShownDown(chair)) return outcome;
  const Showing showing = Judge(chair);
  outcome.cardType = showing.cardType;
  outcome.cardList = showing.cards;
  outcome.holeCards = player.cards;
  return outcome;
}

bool CardTable::IsShownDown(int chair) const {
  return mHand->betting.StakeOf(chair).IsContending() && mHand->betting.Contenders().size() > 1;
}

Chips CardTable::NetResult(int chair) const {
  const Player& player = mHand->players.at(chair);
  const Stake& stake = mHand->betting.StakeOf(chair);
  // Chips bet in the current round and those already collected both count as spent: 502 won, 10 in
  // fees and 400 put in make 92. Jackpots are left out.
  return player.won - player.fee - stake.bet - stake.collected;
}

std::vector<hisMemberInfo> CardTable::HistoryMembers(int viewerChair) const {
  std::vector<hisMemberInfo> members(mPlan.seats);
  // Every chair gets an entry, so the index is the chair number; chairs that took no part keep
  // only that number.
  for (int chair = 0; chair < mPlan.seats; ++chair) members[chair].iChairId = chair;
  for (const auto& [chair, player] : mHand->players) {
    // Cards appear only for the viewer's own chair and for hands shown down; a player who has left
    // is listed with a stack of 0.
    members[chair] = {.bIsSet = true,
                      .bIsPlay = true,
                      .name = player.name,
                      .iChairId = chair,
                      .winJetton = NetResult(chair),
                      .feeJetton = player.fee,
                      .totalJetton = player.account ? mStacks[chair] : 0,
                      .icon = player.icon,
                      .handCards = chair == viewerChair || IsShownDown(chair) ? player.cards : Cards{},
                      .betState = static_cast<int>(mHand->betting.StakeOf(chair).lastAction)};
  }
  return members;
}

void CardTable::WriteLedger(int chair) {
  const Player& player = mHand->players.at(chair);
  // Here the jackpot counts: a net of 92 with a jackpot stake of 10 and no prize is recorded as
  // 82. The account must not be null, which Settle checks before calling.
  player.account->ledger.AddHand({mFloor.clock.UnixTime(), mPlan.game, mPlan.id, mHand->number, chair,
                                  player.balanceBefore,
                                  NetResult(chair) + player.jackpotWon - player.jackpotStake,
                                  player.cards.empty() ? "" : RecordedCards(chair)});
}

}  // namespace quill::server
