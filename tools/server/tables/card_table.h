#pragma once

#include <optional>

#include "net/protocol/texaspoker_proto.h"
#include "server/room.h"
#include "server/rules/betting.h"

namespace quill::server {

/// What hold'em and domino have in common: seats and bots (card_table_seats.cpp), turns
/// (card_table_turns.cpp) and the showdown (card_table_result.cpp). A game adds its dealing, its judge and
/// its own records.
class CardTable : public Room {
 public:
  CardTable(Floor& floor, const RoomPlan& plan, Random random);
  ~CardTable() override;

  /// Leaves chair 0 free.
  void SeatBots(int count);
  /// A chair of -1 is any.
  void SitDown(Account& account, int chair, Chips buyIn);
  void StandUp(Account& account, Reason reason = Reason::None);
  void Chat(const Account& speaker, const ClientProto::chatContent& content);

  void OnResumed(const Account& account) override;
  void HandleGameMessage(Account& sender, int subcommand, std::string_view record) override;
  [[nodiscard]] Chips StackOf(const Account& account) const override;
  [[nodiscard]] Chips TotalChips() const override;
  [[nodiscard]] int Players() const override;
  [[nodiscard]] bool IsPlayer(const Account& account) const override { return ChairOf(account) != kNoChair; }

 protected:
  using Phase = TableView::Phase;

  /// A chair's part in the hand, which outlasts its player's leaving.
  struct Player {
    Account* account = nullptr;  ///< null once it has left
    std::string name;
    std::string icon;
    Cards cards;
    Chips balanceBefore = 0;
    Chips jackpotStake = 0;
    Chips won = 0;
    Chips fee = 0;
    Chips jackpotWon = 0;
  };

  struct Hand {
    int number = 0;
    Betting betting;
    RiggedDeal rigged;
    Cards deck;
    std::map<int, Player> players;  ///< by chair
    Phase phase = Phase::Starting;
    int chairInTurn = kNoChair;
    Millis turnEnds{};
  };

  /// A hand as it is shown and compared.
  struct Showing {
    int strength = 0;
    int cardType = 0;
    int jackpotKind = 0;
    Cards cards;
  };

  /// Pauses that let the client's animations play.
  struct Pace {
    Millis beforeCollecting;
    Millis afterCollecting;
  };

  [[nodiscard]] virtual Pace GetPace() const = 0;
  [[nodiscard]] virtual Millis ResultTime(int pots, bool isFoldWin) const = 0;
  [[nodiscard]] virtual Cards NewDeck() const = 0;
  /// Posts the forced bets and announces the hand; it leads to `OpenBetting`.
  virtual void BeginHand() = 0;
  /// False when the last round has been played.
  virtual bool DealNextRound() = 0;
  virtual void PublishTurn() = 0;
  virtual void PublishPots(Chips collected) = 0;
  [[nodiscard]] virtual Showing Judge(int chair) const = 0;
  /// How good a bot finds its cards, from 0 to 100.
  [[nodiscard]] virtual int Confidence(int chair) const = 0;
  [[nodiscard]] virtual std::string Settings(const Account& viewer) const = 0;
  [[nodiscard]] virtual std::string History(int chair, const Cards& winningCards) const = 0;
  [[nodiscard]] virtual std::string RecordedCards(int chair) const = 0;
  virtual void AnnounceSitDown(const Account& sitter, const ClientProto::SC_CMD_ROOM_SITDOWN& message) = 0;

  void Reveal(const Account& account, TableView& view) const override;

  [[nodiscard]] int ChairOf(const Account& account) const;
  /// Whether a hand is being played and is not yet paid.
  [[nodiscard]] bool IsPlaying() const { return mHand && mHand->phase != Phase::Result; }
  /// None for a watcher, and for whoever sat down after the deal.
  [[nodiscard]] const Player* PlayerOf(const Account& account) const;
  [[nodiscard]] int NextPlayer(int chair) const;
  [[nodiscard]] std::vector<Chips> PotAmounts() const;
  [[nodiscard]] int MillisUntil(Millis time) const;
  [[nodiscard]] std::vector<TexaspokerProto::hisMemberInfo> HistoryMembers(int viewerChair) const;
  /// Brings the chair's cards to `count`.
  void Deal(int chair, int count);
  /// Runs `step` after `delay`, in place of any that is pending.
  void Then(Millis delay, std::function<void()> step) { mStep.Start(delay, std::move(step)); }
  /// Gives the turn to the first after `chair` who must act, or ends the round.
  void OpenBetting(int chair);
  /// Puts the round's bets into the pots, and says so.
  void Collect() { PublishPots(mHand->betting.Collect()); }

  // The members that the two games' records share; see table_records.h.
  template <class Notice>
  Notice MakeNotice() const;
  template <class Status>
  std::vector<Status> MakeChairs(const Account& viewer) const;
  template <class Start>
  Start MakeStart(const Account& viewer) const;
  template <class Info>
  Info MakeSettings(const Account& viewer) const;
  template <class Record>
  Record MakeHistory(int chair, const Cards& winningCards) const;

  std::optional<Hand> mHand;
  int mButton = 0;

 private:
  struct Seat {
    Account* account = nullptr;
    Chips jackpotStake = 0;  ///< chosen for the coming hands
    int missedTurns = 0;
    Chips topUpTo = 0;  ///< waits for the hand's end
  };

  void OnAdmitted() override;
  void OnDismissed(Account& account) override { StandUp(account); }
  void Describe(const Account& viewer, ClientProto::SC_CMD_ROOM_ENTER_body& room) const override;

  [[nodiscard]] ClientProto::RoomMember MemberAt(int chair) const;
  [[nodiscard]] int FreeChair() const;
  void SeatBot(int chair);
  void TakeSeat(Account& account, int chair, Chips buyIn);
  void TopUp(int chair, Chips target);
  void ChooseJackpotStake(Account& account, int chair, Chips stake);
  void AwaitPlayers(Millis delay);
  void StartHand();
  void TidySeats();

  void GiveTurn(int chair);
  /// False when the move is not legal.
  bool Play(int chair, Move wish);
  void PublishMove(int chair, Move move);
  void MissTurn(int chair);
  void Forfeit(int chair);
  void EndRound();

  void Settle();
  TexaspokerProto::PotCmpRes PayPot(const Pot& pot, bool isMain, bool hasSidePots);
  void AwardJackpots(TexaspokerProto::SC_SUBS_COMP_CARDS_RES& result);
  [[nodiscard]] TexaspokerProto::CmpPlayer Outcome(int chair) const;
  [[nodiscard]] bool IsShownDown(int chair) const;
  [[nodiscard]] Chips NetResult(int chair) const;
  void WriteLedger(int chair);

  std::vector<Seat> mSeats;
  std::vector<Chips> mStacks;
  Timer mStep;
};

}  // namespace quill::server
