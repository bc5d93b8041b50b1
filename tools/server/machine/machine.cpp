#include "server/machine/machine.h"

#include <fmt/format.h>

#include "server/bot_names.h"
#include "server/rules/poker_hand.h"

namespace quill::server {
namespace {

using namespace Poker7Proto;
using namespace std::chrono_literals;

/// By the number of deals.
constexpr std::array kCardsOnShow{0, 3, 5, 6, 7};
constexpr Millis kDealDelay = 300ms;
/// The client lays the last card and turns the covered ones.
constexpr Millis kRevealTime = 1500ms;
constexpr Millis kLossTime = 2s;
/// Around the counting: the prizes are named a second apart.
constexpr Millis kSaveTime = 3s;
constexpr Millis kBotThinking = 1800ms;
constexpr int kJackpotOdds = 40;
constexpr int kBotEvery = 4;
constexpr int kMostCoins = 1000;
constexpr std::size_t kGamesRemembered = 20;
constexpr std::size_t kResultsListed = 3;
/// Results that a machine may have had before the server started.
constexpr std::array kEarlierResults{3, 7, 11, 14, 15, 16, 16, 17, 18};

/// A day's results as the list sends them, one byte each; the machine's codes all name a hand.
HandCodes Listed(const std::vector<int>& day) {
  HandCodes listed;
  for (const int code : day) listed.codes += static_cast<char>(code);
  return listed;
}

}  // namespace

Machine::Machine(Floor& floor, const RoomPlan& plan, Random random)
    : Room(floor, plan, random), mStep(floor.clock) {
  for (Chips& prize : mMurni) prize += mRandom.Between(Chips{0}, prize);
  for (std::vector<int>* day : {&mToday, &mYesterday}) {
    for (int count = mRandom.Between(0, 2); count > 0; --count) day->push_back(mRandom.Pick(kEarlierResults));
  }
  if ((plan.position + 1) % kBotEvery != 0) return;
  mOwner = &floor.HireBot(mRandom.Pick(kBotNames), mRandom);
  AddCredit(kCreditsPerCoin);
  StartGame();
}

oneRoom Machine::Listing() const {
  return {mPlan.id,       mOwner ? mOwner->ShownName() : "",
          mMurni[3],      mMurni[2],
          mMurni[1],      mMurni[0],
          Listed(mToday), Listed(mYesterday)};
}

void Machine::HandleGameMessage(Account& sender, int subcommand, std::string_view record) {
  const auto coins = [&] {
    return std::clamp<Chips>(FromJson<CS_SUBS_CALL_IN>(record).value_or(CS_SUBS_CALL_IN{}).callCoinCount, 0,
                             kMostCoins);
  };
  if (subcommand == SUBS_REFRESH_BALANCE) {
    return Tell(sender, GameMessage(mPlan.game, subcommand,
                                    SC_SUBS_REFRESH_BALANCE{mCredit, sender.wallet, LogicSeq()}));
  }
  if (subcommand == SUBS_CALL_IN && (!mOwner || mOwner == &sender)) return CoinIn(sender, coins());
  if (mOwner != &sender) return;

  if (subcommand == SUBS_CALL_OUT) {
    CoinOut(coins());
  } else if (subcommand == SUBS_SET_FULL) {
    ChooseFullHouse(FromJson<CS_SUBS_SET_FULL>(record).value_or(CS_SUBS_SET_FULL{}).card);
  } else if (subcommand == SUBS_BET) {
    const int betType = FromJson<CS_SUBS_SEND_BET>(record).value_or(CS_SUBS_SEND_BET{}).betType;
    if (AwaitsBet() && betType == enTPBetState_BET && mCredit >= kCreditsPerBet) return Bet();
    if (AwaitsBet() && betType == enTPBetState_FOLD && mGame.bets > 0) return Fold();
    // The client has counted its tap and switched its buttons off.
    Show(sender, Occasion::Refresh);
  } else if (subcommand == SUBS_COMP_SAVE_COIN) {
    Save();
  } else if (subcommand == SUBS_JUMP_ANI && mState == enGameState_CompareCard_2) {
    StartGame();
  }
}

void Machine::CoinIn(Account& sender, Chips coins) {
  if (mState != enGameState_noStart && !AwaitsBet()) return;
  const Chips credits = std::min(coins, sender.wallet / mPlan.stake / kCreditsPerCoin) * kCreditsPerCoin;
  sender.wallet -= credits * mPlan.stake;
  mCredit += credits;
  Publish(SUBS_CALL_IN, [&](const Account& viewer) { return SC_SUBS_CALL_IN{mCredit, viewer.wallet}; });
  if (mState != enGameState_noStart || credits == 0) return;
  mOwner = &sender;
  StartGame();
}

void Machine::CoinOut(Chips coins) {
  if (mState != enGameState_waitBet_1) return;
  const Chips credits = std::min(mCredit, coins * kCreditsPerCoin);
  mCredit -= credits;
  mOwner->wallet += credits * mPlan.stake;
  Repeat(SUBS_CALL_OUT, [&](const Account& viewer) { return SC_SUBS_CALL_IN{mCredit, viewer.wallet}; });
  if (mCredit == 0) StartGame();
}

void Machine::ChooseFullHouse(int rank) {
  if (mState != enGameState_waitBet_1 || rank < 1 || rank > 13) return;
  mGame.fullHouseRank = rank;
  Publish(SUBS_SET_FULL, [&](const Account&) { return SC_SUBS_SET_FULL{rank}; });
}

void Machine::Bet() {
  if (mGame.bets == 0) {
    const std::optional<RiggedDeal> rigged = TakeRiggedDeal();
    Cards deck = PokerDeck();
    deck.insert(deck.end(), {kBlackJoker, kRedJoker});
    deck = Shuffled(deck, rigged.value_or(RiggedDeal{}));
    mGame.cards = Draw(deck, kMachineCards, rigged ? rigged->board : Cards{});
    const int luckyRow =
        mRandom.Between(1, kJackpotOdds) == 1 ? mRandom.Between(CT_4T_SINGLE, CT_5STRAIGHT_FLUSH_RROYAL) : 0;
    mGame.jackpotRow = static_cast<MachineHand>(rigged ? rigged->machineJackpot : luckyRow);
  }
  AddCredit(-kCreditsPerBet);
  mState = static_cast<enGameState>(2 * ++mGame.bets);
  PublishBet(enTPBetState_BET);
  mStep.Start(kDealDelay, [this] {
    mState = static_cast<enGameState>(2 * ++mDeals + 1);
    const Cards cards = CardsOnShow();
    Publish(SUBS_SEND_CARD, [&](const Account&) {
      return SC_SUBS_SEND_HAND_CARD{static_cast<int>(cards.size()), cards};
    });
    if (mDeals == kMachineBets) mStep.Start(kRevealTime, [this] { ShowResult(); });
    LetBotPlay();
  });
}

void Machine::Fold() {
  mState = enGameState_waitCompareCard;
  PublishBet(enTPBetState_FOLD);
  mStep.Start(kRevealTime / 2, [this] { ShowResult(); });
}

void Machine::PublishBet(int betType) {
  Publish(SUBS_BET, [&](const Account& viewer) {
    return SC_SUBS_SEND_BET{0, betType, kCreditsPerBet, Bets(), mCredit, viewer.wallet, mState, Murni()};
  });
}

void Machine::ShowResult() {
  mState = enGameState_CompareCard;
  Judge();
  Publish(SUBS_COMP_CARDS_RES, [&](const Account& viewer) { return ResultFor(viewer); });
  if (mPrizes->Total() == 0) mStep.Start(kLossTime, [this] { StartGame(); });
  LetBotPlay();
}

void Machine::Judge() {
  mPrizes = PayMachineGame(mGame, mMurni);
  mDeals = kMachineBets;
  const Chips bet = mGame.bets * kCreditsPerBet;
  const std::int64_t now = mFloor.clock.UnixTime();
  if (mPrizes->noteworthyCode) Remember(mToday, *mPrizes->noteworthyCode, kResultsListed);
  Remember(mHistory,
           ToJson(GameHistory{mNumber, mPlan.id, static_cast<int>(now),
                              static_cast<enCardShortStr>(mPrizes->noteworthyCode.value_or(0)),
                              std::string(mPrizes->Label()), mOwner->ShownName(), bet, mPrizes->Total(),
                              mGame.cards, mPrizes->keyCards}),
           kGamesRemembered);
  std::vector<std::string> cards;
  for (const int card : mGame.cards) cards.push_back(fmt::format("[{}]", CardText(card)));
  mOwner->ledger.AddHand(
      {now, mPlan.game, mPlan.id, mNumber, 0, mOwner->wallet + (mCredit + bet) * mPlan.stake,
       (mPrizes->Total() - bet) * mPlan.stake, fmt::format("1:{}", fmt::join(cards, "-"))});
}

void Machine::Save() {
  if (mState != enGameState_CompareCard || mPrizes->Total() == 0) return;
  mState = enGameState_CompareCard_2;
  Publish(SUBS_COMP_SAVE_COIN, [&](const Account& viewer) { return ResultFor(viewer); });
  mStep.Start(mPrizes->CountTime() + kSaveTime, [this] { StartGame(); });
}

void Machine::AddCredit(Chips credits) {
  mCredit += credits;
  mFloor.till.chips -= credits * mPlan.stake;
}

void Machine::CloseGame() {
  mStep.Cancel();
  if (mGame.bets > 0 && !mPrizes) Judge();
  if (mPrizes) AddCredit(mPrizes->Total());
  mPrizes.reset();
  mGame = {.fullHouseRank = mGame.fullHouseRank};
  mDeals = 0;
}

void Machine::StartGame() {
  CloseGame();
  if (mOwner->isBot && mCredit < kMachineBets * kCreditsPerBet) AddCredit(kCreditsPerCoin);
  mState = mCredit > 0 ? enGameState_waitBet_1 : enGameState_noStart;
  mNumber = mFloor.NextHandNumber();
  Publish(SUBS_GAME_START, [&](const Account& viewer) {
    return SC_SUBS_GAME_START{OwnerFor(viewer), mState, mNumber, Murni()};
  });
  LetBotPlay();
}

void Machine::LetBotPlay() {
  if (!mOwner || !mOwner->isBot || !HasVisitors() || mStep.IsPending()) return;
  mStep.Start(kBotThinking, [this] { AwaitsBet() ? Bet() : Save(); });
}

void Machine::OnAdmitted() { LetBotPlay(); }

void Machine::OnDismissed(Account& account) {
  if (mOwner != &account) return;
  CloseGame();
  account.wallet += std::exchange(mCredit, 0) * mPlan.stake;
  mOwner = nullptr;
  mState = enGameState_noStart;
  AdvanceLogicSeq();
  for (const Account* watcher : Visitors()) Show(*watcher, Occasion::Refresh);
}

bool Machine::AwaitsBet() const { return mState % 2 == 1 && mState <= enGameState_waitBet_4; }

Cards Machine::CardsOnShow() const {
  Cards cards = mGame.cards;
  cards.resize(kCardsOnShow[mDeals]);
  for (const std::size_t slot : kFaceDownSlots) {
    if (mDeals < kMachineBets && slot < cards.size()) cards[slot] = 0;
  }
  return cards;
}

ChairStatus Machine::OwnerFor(const Account& viewer) const {
  if (!mOwner) return {};
  return {.playerid = mOwner->id,
          .playerNickName = mOwner->ShownName(),
          .betJetton = mGame.bets * kCreditsPerBet,
          .betLists = Bets(),
          .totalJetton = mCredit,
          .allPacketJetton = viewer.wallet,
          .holeCards = CardsOnShow(),
          .fullSet = mGame.fullHouseRank};
}

SC_SUBS_COMP_CARDS_RES Machine::ResultFor(const Account& viewer) const {
  if (!mPrizes) return {};
  const MachinePrizes& prizes = *mPrizes;
  return {{mOwner->id, mOwner->ShownName(), mGame.bets * kCreditsPerBet, prizes.plain, prizes.fullHouse,
           prizes.jackpot, prizes.murni, prizes.shadow, mCredit, viewer.wallet},
          mGame.cards,
          prizes.keyCards,
          static_cast<int>(prizes.hand),
          static_cast<int>(prizes.jackpotRow)};
}

void Machine::Describe(const Account& viewer, ClientProto::SC_CMD_ROOM_ENTER_body& room) const {
  room.roomInfo.fixRoomPrivate = ToJson(PveRoomPoker7Info{kCreditsPerBet,
                                                          mPlan.stake,
                                                          kCreditsPerCoin,
                                                          {.gameUniqueId = mNumber,
                                                           .gameStatus = mState,
                                                           .logicSeq = LogicSeq(),
                                                           .nowPlayer = OwnerFor(viewer),
                                                           .mWinGet = {kPayTable.begin(), kPayTable.end()},
                                                           .bBet = Murni(),
                                                           .fullSet = mGame.fullHouseRank,
                                                           .gameResult = ResultFor(viewer)}});
}

void Machine::Reveal(const Account& account, TableView& view) const {
  using enum TableView::Phase;
  view.handNumber = mNumber;
  view.phase = mPrizes ? Result : mGame.bets == 0 ? Waiting : AwaitsBet() ? Betting : Dealing;
  view.ownChair = IsPlayer(account) ? 0 : kNoChair;
  const bool awaitsSave = mState == enGameState_CompareCard && mPrizes->Total() > 0;
  view.chairInTurn = AwaitsBet() || awaitsSave ? 0 : kNoChair;
  if (mOwner) view.seats.push_back({0, mOwner->id, mOwner->ShownName(), mOwner->isBot, mGame.bets > 0});
  view.board = CardsOnShow();
  view.machineState = mState;
  view.credit = mCredit;
}

}  // namespace quill::server
