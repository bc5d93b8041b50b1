/*
 * Plays the domino game on top of CardTable: everyone posts the stake, gets three dominoes and
 * bets, then the contenders get a fourth and bet again. BeginHand leads through timed steps to
 * DealFirstThree, and PublishDeal opens the betting when the time to look is over. When a betting
 * round ends, CardTable calls DealNextRound, which deals the fourth dominoes once and the next
 * time returns false, so that the hand is settled. Whether mFourth is empty tells the two stages
 * apart throughout, so it must be cleared and filled at the right moments.
 */
#include <fmt/format.h>

#include "net/protocol/domino_proto.h"
#include "server/rules/domino_hand.h"
#include "server/tables/games.h"
#include "server/tables/table_records.h"

namespace quill::server {
namespace {

using namespace DominoProto;
using namespace std::chrono_literals;

constexpr int kFirstDominoes = 3;
constexpr int kAllDominoes = 4;
constexpr Millis kPotPause = 1200ms;
constexpr Millis kShuffleTime = 6s;
constexpr Millis kTimePerDomino = 250ms;
constexpr std::array kJackpotHands{DominoRank::SixDevil, DominoRank::TwinSeries, DominoRank::BigSeries,
                                   DominoRank::SmallSeries};

// The numbers go to the client as gamePlayingStatus, so renumbering them changes what it is told.
enum PlayingStatus { kShuffling = 1, kFirstDeal, kFirstBetting, kFourthDeal, kLastBetting = 9 };

class DominoTable final : public CardTable {
 public:
  using CardTable::CardTable;

  void HandleGameMessage(Account& sender, int subcommand, std::string_view record) override {
    if (subcommand != SUBS_SHOW_LAST_CARD) return CardTable::HandleGameMessage(sender, subcommand, record);
    const auto fourth = mFourth.find(ChairOf(sender));
    // The exchange stands last, so a domino is marked as shown only if all other tests pass, and a
    // second request is dropped. PlayerOf keeps out a newcomer who took the chair of a player who
    // left.
    if (!IsPlaying() || !PlayerOf(sender) || fourth == mFourth.end() ||
        mHand->betting.StakeOf(fourth->first).hasFolded || std::exchange(fourth->second.isShown, true))
      return;
    TellAll(GameMessage(mPlan.game, SUBS_SHOW_LAST_CARD,
                        SC_SUBS_SHOW_LAST_CARD{fourth->first, fourth->second.domino}));
  }

 private:
  struct Fourth {
    int domino = 0;
    bool isShown = false;
  };

  Pace GetPace() const override { return {kPotPause, kPotPause}; }
  Millis ResultTime(int pots, bool isFoldWin) const override {
    // Two pots take 3.5 + 3 * 4 = 15.5 seconds.
    return isFoldWin ? 6s : 3500ms + (pots + 1) * 4s;
  }
  Cards NewDeck() const override { return DominoSet(); }

  // The stakes lie before the players for 1.2 seconds and are then collected; the dominoes follow
  // after the other 4.8 of the 6 seconds. Old piles and fourth dominoes go first, because Settings
  // and the stage tests read them.
  void BeginHand() override {
    mPiles.clear();
    mFourth.clear();
    for (const auto& [chair, player] : mHand->players)
      mHand->betting.Post(chair, Action::SmallBlind, mPlan.stake);
    Publish(SUBS_GAME_START, [&](const Account& viewer) { return MakeStart<SC_SUBS_GAME_START>(viewer); });
    Then(kPotPause, [this] {
      Collect();
      Then(kShuffleTime - kPotPause, [this] { DealFirstThree(); });
    });
  }

  void DealFirstThree() {
    for (auto& [chair, player] : mHand->players) {
      Deal(chair, kFirstDominoes);
      player.cards = BestDominoHand(player.cards).dominoes;
    }
    // Four players take 4 * 3 * 250 ms = 3 seconds, and betting opens one second later.
    const Millis dealTime = std::ssize(mHand->players) * kFirstDominoes * kTimePerDomino;
    PublishDeal(dealTime, dealTime + 1s);
  }

  bool DealNextRound() override {
    if (!mFourth.empty()) return false;
    for (const int chair : mHand->betting.Contenders()) {
      // The count is the size of the whole hand, so this adds one domino to the three.
      Deal(chair, kAllDominoes);
      Cards& dominoes = mHand->players.at(chair).cards;
      // The new domino is the last one only until BestDominoHand rearranges the hand, so it has to
      // be noted before that.
      mFourth[chair] = {dominoes.back()};
      dominoes = BestDominoHand(dominoes).dominoes;
    }
    const Millis dealTime = std::ssize(mFourth) * kTimePerDomino;
    // Up to five contenders get the minimum of 9.8 seconds (five need 1250 + 8500 = 9750 ms); six
    // get 10 seconds.
    PublishDeal(dealTime, std::max(dealTime + 8500ms, 9800ms));
    return true;
  }

  void PublishDeal(Millis dealTime, Millis untilBetting) {
    mHand->phase = Phase::Dealing;
    Publish(SUBS_SEND_HAND_CARD, [&](const Account& viewer) {
      const Player* player = PlayerOf(viewer);
      // In the second deal a player who has folded gets an empty hand, as a watcher does.
      // DealNextRound must therefore fill mFourth before it publishes.
      const bool isDealt = player && (mFourth.empty() || mFourth.contains(ChairOf(viewer)));
      return SC_SUBS_SEND_HAND_CARD{mFourth.empty(), isDealt ? player->cards : Cards{}};
    });
    mDealEnds = mFloor.clock.Now() + dealTime;
    mPeekEnds = mFloor.clock.Now() + untilBetting;
    Then(untilBetting, [this] { OpenBetting(mButton); });
  }

  // Needs a chair in turn, so Settings asks for it only when there is one.
  SC_SUBS_NOTICE_BET Notice() const {
    const Options options = mHand->betting.OptionsOf(mHand->chairInTurn);
    auto notice = MakeNotice<SC_SUBS_NOTICE_BET>();
    notice.iPot = options.pot;
    notice.bCanPot1 = options.Allows(options.pot);
    notice.bCanPot3 = options.Allows(3 * options.pot);
    notice.bCanPot5 = options.Allows(5 * options.pot);
    return notice;
  }

  void PublishTurn() override {
    Publish(SUBS_NOTICE_BET, [&](const Account&) { return Notice(); });
  }

  void PublishPots(Chips collected) override {
    // A round in which everyone checked collects nothing and adds no pile.
    if (collected > 0) mPiles.push_back(collected);
    Publish(SUBS_UPDATE_POTLIST, [&](const Account&) {
      return SC_SUBS_UPDATE_POTLIST{PotAmounts(), mPiles};
    });
  }

  Showing Judge(int chair) const override {
    const DominoHand hand = BestDominoHand(mHand->players.at(chair).cards);
    return {hand.strength, static_cast<int>(hand.rank), JackpotKind(kJackpotHands, hand.rank), hand.dominoes};
  }

  // Gives the figure by which a bot chooses its move. Any rank other than Pairs counts 100. With
  // three dominoes a first pair of 9 gives 72; with four, pairs of 9 and 5 give 90 + 15 - 25 = 80.
  // Low pairs can fall below zero: 1 and 1 give -12.
  int Confidence(int chair) const override {
    const DominoHand hand = BestDominoHand(mHand->players.at(chair).cards);
    if (hand.rank != DominoRank::Pairs) return 100;
    return mFourth.empty() ? 8 * hand.firstPair : 10 * hand.firstPair + 3 * hand.secondPair - 25;
  }

  // Any phase other than Starting and Dealing counts as betting.
  PlayingStatus StatusNow() const {
    if (mHand->phase == Phase::Starting) return kShuffling;
    if (mHand->phase == Phase::Dealing) return mFourth.empty() ? kFirstDeal : kFourthDeal;
    return mFourth.empty() ? kFirstBetting : kLastBetting;
  }

  // Lets a viewer who enters during a hand pick it up where it stands, with the time left in the
  // deal. A fourth domino is included only once its owner has shown it.
  std::string Settings(const Account& viewer) const override {
    auto info = MakeSettings<FixRoomTexasInfo>(viewer);
    SC_SUBS_GAME_STATUS& status = info.gameStatus;
    if (!IsPlaying()) return ToJson(info);
    status.potShow = mPiles;
    status.gamePlayingStatus = StatusNow();
    if (mHand->phase == Phase::Dealing) status.leftSendCardTime = MillisUntil(mDealEnds);
    if (status.gamePlayingStatus == kFourthDeal) status.leftCheckCardTime4 = MillisUntil(mPeekEnds);
    if (status.curOpChair != kNoChair) status.noticeBet = Notice();
    for (ChairStatus& chair : status.chairStatusList) {
      const auto fourth = mFourth.find(chair.charId);
      if (chair.isPlaying && fourth != mFourth.end() && fourth->second.isShown)
        chair.throughCardShow = fourth->second.domino;
    }
    return ToJson(info);
  }

  std::string History(int chair, const Cards& winningCards) const override {
    return ToJson(MakeHistory<GameHistory>(chair, winningCards));
  }

  std::string RecordedCards(int chair) const override {
    std::vector<std::string> halves;
    // A domino holds its halves as tens and units, so 36 becomes "3-6" and 4 becomes "0-4". Chair
    // 0 with these two is recorded as "[1:3-6;0-4]".
    for (const int domino : mHand->players.at(chair).cards)
      halves.push_back(fmt::format("{}-{}", domino / 10, domino % 10));
    return fmt::format("[{}:{}]", chair + 1, fmt::join(halves, ";"));
  }

  // TakeSeat has already filled the seat and the stack, so the refreshed room contains the sitter
  // before the announcement arrives.
  void AnnounceSitDown(const Account& sitter, const ClientProto::SC_CMD_ROOM_SITDOWN& message) override {
    // Only a room that comes first sends the client's seats round the ring.
    if (!sitter.isBot) Show(sitter, Occasion::Refresh);
    TellAll(message);
  }

  void Reveal(const Account& account, TableView& view) const override {
    CardTable::Reveal(account, view);
    for (TableView::Seat& seat : view.seats) {
      const auto fourth = mFourth.find(seat.chair);
      if (seat.isInHand && !seat.hasFolded && fourth != mFourth.end() && fourth->second.isShown)
        seat.thrown = {fourth->second.domino};
    }
  }

  // One amount for each collection that brought in chips, kept until the next hand begins.
  std::vector<Chips> mPiles;
  std::map<int, Fourth> mFourth;  ///< by chair; empty until the fourth dominoes are dealt
  // This time and the next are points on the floor's clock and are set anew by each deal.
  Millis mDealEnds{};
  Millis mPeekEnds{};
};

}  // namespace

std::unique_ptr<CardTable> MakeDominoTable(Floor& floor, const RoomPlan& plan, Random random) {
  return std::make_unique<DominoTable>(floor, plan, random);
}

}  // namespace quill::server
