/*
 * Plays hold'em on top of CardTable: blinds, two hole cards, then a board of three, four and five
 * cards with betting before and after each deal. BeginHand posts the blinds and schedules
 * DealHoleCards, which opens the first betting after the big blind. When a betting round ends,
 * CardTable calls DealNextRound, which lays the next board cards and opens the betting after the
 * button, or returns false at a full board so that the hand is settled. mBoard is shared by
 * dealing, judging, bot play and the records.
 */
#include <fmt/format.h>

#include "server/rules/poker_hand.h"
#include "server/tables/games.h"
#include "server/tables/table_records.h"

namespace quill::server {
namespace {

using namespace TexaspokerProto;
using namespace std::chrono_literals;

constexpr int kHoleCards = 2;
constexpr int kFlopCards = 3;
constexpr int kBoardCards = 5;
constexpr std::array kJackpotHands{PokerRank::RoyalFlush, PokerRank::StraightFlush, PokerRank::Quads,
                                   PokerRank::FullHouse};

// The numbers go to the client as gamePlayingStatus. kUnderWay covers everything after the deal,
// betting and result alike.
enum PlayingStatus { kShuffling = 1, kDealing, kPeeking, kUnderWay };

std::string Joined(const Cards& cards) {
  std::vector<std::string> texts;
  for (const int card : cards) texts.push_back(CardText(card));
  return fmt::format("{}", fmt::join(texts, "-"));
}

class HoldemTable final : public CardTable {
 public:
  using CardTable::CardTable;

 private:
  Pace GetPace() const override { return {500ms, 800ms}; }
  Millis ResultTime(int pots, bool isFoldWin) const override {
    // Two pots take 4 + 2 * 4 = 12 seconds after a showdown and 9.5 after a fold win.
    return (isFoldWin ? 1500ms : 4000ms) + pots * 4s;
  }
  Cards NewDeck() const override { return PokerDeck(); }

  void BeginHand() override {
    mBoard.clear();
    // Of two players, the button has the small blind.
    const int small = mHand->players.size() == 2 ? mButton : NextPlayer(mButton);
    const int big = NextPlayer(small);
    mHand->betting.Post(small, Action::SmallBlind, mPlan.stake);
    mHand->betting.Post(big, Action::BigBlind, mPlan.BigStake());
    const auto isPerson = [](const auto& entry) { return !entry.second.account->isBot; };
    // Bots need no time to look at their cards, so a table without people skips the peek. The
    // accounts can be read without a test here, because StartHand has only just filled them in.
    const Millis peekTime = std::ranges::any_of(mHand->players, isPerson) ? 4s : 0s;
    Publish(SUBS_GAME_START, [&](const Account& viewer) {
      auto start = MakeStart<SC_SUBS_GAME_START>(viewer);
      start.checkCardCD = static_cast<int>(peekTime.count());
      start.smallBlind = small;
      return start;
    });
    mSmallBlind = small;
    mBigBlind = big;
    Then(2s, [this, peekTime] { DealHoleCards(peekTime); });
  }

  void DealHoleCards(Millis peekTime) {
    mHand->phase = Phase::Dealing;
    for (const auto& [chair, player] : mHand->players) Deal(chair, kHoleCards);
    Publish(SUBS_SEND_HAND_CARD, [&](const Account& viewer) {
      const Player* player = PlayerOf(viewer);
      return SC_SUBS_SEND_HAND_CARD{player ? player->cards : Cards{}};
    });
    mDealEnds = mFloor.clock.Now() + std::ssize(mHand->players) * 500ms;
    // Six players with a person among them take 3 seconds to deal and may look until 7.5 seconds
    // have passed.
    mPeekEnds = mDealEnds + 500ms + peekTime;
    Then(mPeekEnds - mFloor.clock.Now(), [this] { OpenBetting(mBigBlind); });
  }

  bool DealNextRound() override {
    if (mBoard.size() == kBoardCards) return false;
    // The count is the size of the whole board: 0 cards become 3, then 4, then 5. A rigged board
    // takes the place of mBoard in the draw as long as it has more cards than already lie on the
    // table.
    const int count = std::max(kFlopCards, static_cast<int>(mBoard.size()) + 1);
    mBoard =
        Draw(mHand->deck, count, mHand->rigged.board.size() > mBoard.size() ? mHand->rigged.board : mBoard);
    Publish(SUBS_SEND_PUBLIC_CARDS, [&](const Account&) { return SC_SUBS_SEND_PUBLIC_CARDS{mBoard}; });
    Then(count == kFlopCards ? 3000ms : 1500ms, [this] { OpenBetting(mButton); });
    return true;
  }

  SC_SUBS_NOTICE_BET Notice() const {
    const Options options = mHand->betting.OptionsOf(mHand->chairInTurn);
    auto notice = MakeNotice<SC_SUBS_NOTICE_BET>();
    // With a pot of 300, a highest bet of 100 and 100 to call, the full pot button offers 100 +
    // 300 + 100 = 500 and the half pot button 100 + 400 / 2 = 300.
    notice.iFullPot = options.highestBet + options.pot + options.toCall;
    notice.iHalfPot = options.highestBet + (options.pot + options.toCall) / 2;
    notice.bCanFullPot = options.Allows(notice.iFullPot);
    notice.bCanHalfPot = options.Allows(notice.iHalfPot);
    return notice;
  }

  void PublishTurn() override {
    Publish(SUBS_NOTICE_BET, [&](const Account&) { return Notice(); });
  }

  void PublishPots(Chips) override {
    Publish(SUBS_UPDATE_POTLIST, [&](const Account&) { return SC_SUBS_UPDATE_POTLIST{PotAmounts()}; });
  }

  // Works on a copy, so the board cards do not end up in the player's own hand.
  PokerHand BestOf(int chair) const {
    Cards cards = mHand->players.at(chair).cards;
    cards.insert(cards.end(), mBoard.begin(), mBoard.end());
    return BestPokerHand(cards);
  }

  Showing Judge(int chair) const override {
    const PokerHand hand = BestOf(chair);
    // The client's numbering begins at CT_SINGLE, so the rank is shifted by that much and capped
    // at the royal flush.
    const int cardType = std::min<int>(static_cast<int>(hand.rank) + CT_SINGLE, CT_5STRAIGHT_FLUSH_RROYAL);
    return {hand.strength, cardType, JackpotKind(kJackpotHands, hand.rank), hand.cards};
  }

  // Gives the figure by which a bot chooses its move; it needs both hole cards dealt. Before the
  // flop a pair of rank 10 counts 55 + 30 = 85, while 10 and 9 count 38 + 16 = 54 in one suit and
  // 46 in two.
  int Confidence(int chair) const override {
    const Cards& own = mHand->players.at(chair).cards;
    const int first = RankOf(own[0]);
    const int second = RankOf(own[1]);
    if (mBoard.empty())
      return first == second ? 55 + 3 * first
                             : 2 * (first + second) + (SuitOf(own[0]) == SuitOf(own[1]) ? 16 : 8);
    const PokerHand hand = BestOf(chair);
    const bool usesOwnCard = std::ranges::find_first_of(hand.keyCards, own) != hand.keyCards.end();
    // A hand that the board makes alone belongs to everybody, so it counts no more than a high
    // card.
    if (hand.rank == PokerRank::HighCard || !usesOwnCard) return 12 + std::max(first, second);
    // The product comes before the division, so a pair of rank 9 gives 40 + 45 / 2 = 62 in whole
    // numbers.
    return hand.rank == PokerRank::Pair ? 40 + 5 * hand.leadingRank / 2
                                        : std::min(100, 64 + 6 * static_cast<int>(hand.rank));
  }

  std::string Settings(const Account& viewer) const override {
    auto info = MakeSettings<ClientProto::FixRoomTexasInfo>(viewer);
    SC_SUBS_GAME_STATUS& status = info.gameStatus;
    if (!IsPlaying()) return ToJson(info);
    status.publicCardList = mBoard;
    status.gamePlayingStatus = mHand->phase == Phase::Starting ? kShuffling : kUnderWay;
    if (mHand->phase == Phase::Dealing) {
      status.leftSendCardTime = MillisUntil(mDealEnds);
      status.leftCheckCardTime = MillisUntil(mPeekEnds);
      // The deal and the peek share one phase, so the time left for dealing decides between them
      // and has to be set first.
      status.gamePlayingStatus = status.leftSendCardTime > 0 ? kDealing : kPeeking;
    }
    if (status.curOpChair != kNoChair) status.noticeBet = Notice();
    return ToJson(info);
  }

  std::string History(int chair, const Cards& winningCards) const override {
    auto record = MakeHistory<GameHistory>(chair, winningCards);
    record.publicCardList = mBoard;
    record.smallBlind = mSmallBlind;
    record.bigBlind = mBigBlind;
    // This is the stake of the table, whatever the big blind was able to post.
    record.bigBlindCount = mPlan.BigStake();
    return ToJson(record);
  }

  std::string RecordedCards(int chair) const override {
    // The board is recorded under 0, which is why the chairs count from 1. Without a board that
    // part is left out.
    const std::string board = mBoard.empty() ? "" : fmt::format("[0:{}],", Joined(mBoard));
    return fmt::format("{}[{}:{}]", board, chair + 1, Joined(mHand->players.at(chair).cards));
  }

  void AnnounceSitDown(const Account& sitter, const ClientProto::SC_CMD_ROOM_SITDOWN& message) override {
    TellAll(message);
    // The table turns round to the sitter, so the running hand has to be laid out anew.
    if (IsPlaying() && !sitter.isBot) Show(sitter, Occasion::Refresh);
  }

  void Reveal(const Account& account, TableView& view) const override {
    CardTable::Reveal(account, view);
    // The board of the last hand stays in mBoard until the next BeginHand, so it is shown only
    // while a hand exists.
    if (mHand) view.board = mBoard;
  }

  Cards mBoard;
  // Holds the chair that posted the small blind, not an amount; the same goes for mBigBlind.
  Chips mSmallBlind = 0;
  Chips mBigBlind = 0;
  Millis mDealEnds{};
  Millis mPeekEnds{};
};

}  // namespace

std::unique_ptr<CardTable> MakeHoldemTable(Floor& floor, const RoomPlan& plan, Random random) {
  return std::make_unique<HoldemTable>(floor, plan, random);
}

}  // namespace quill::server
