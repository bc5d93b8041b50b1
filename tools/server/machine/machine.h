#pragma once

#include "net/protocol/poker7_proto.h"
#include "server/room.h"
#include "server/rules/machine_prizes.h"

namespace quill::server {

/// A seven-card poker machine. Whoever puts in the first coin owns it until they leave; the others watch.
class Machine final : public Room {
 public:
  Machine(Floor& floor, const RoomPlan& plan, Random random);

  [[nodiscard]] Poker7Proto::oneRoom Listing() const;
  /// The latest games as JSON texts, oldest first.
  [[nodiscard]] const std::vector<std::string>& History() const { return mHistory; }

  void HandleGameMessage(Account& sender, int subcommand, std::string_view record) override;
  [[nodiscard]] Chips StackOf(const Account&) const override { return 0; }
  [[nodiscard]] Chips TotalChips() const override { return mCredit * mPlan.stake; }
  [[nodiscard]] int Players() const override { return mOwner ? 1 : 0; }
  [[nodiscard]] bool IsPlayer(const Account& account) const override { return mOwner == &account; }

 private:
  void OnAdmitted() override;
  void OnDismissed(Account& account) override;
  void Describe(const Account& viewer, ClientProto::SC_CMD_ROOM_ENTER_body& room) const override;
  void Reveal(const Account& account, TableView& view) const override;

  void CoinIn(Account& sender, Chips coins);
  void CoinOut(Chips coins);
  void ChooseFullHouse(int rank);
  void Bet();
  void Fold();
  void Save();
  void StartGame();
  void PublishBet(int betType);
  void ShowResult();
  /// Judges the game and writes it down; its win waits in `mPrizes`.
  void Judge();
  /// The house pays, or with a negative amount takes.
  void AddCredit(Chips credits);
  /// Puts the last game's win into the credit, and clears the table.
  void CloseGame();
  void LetBotPlay();

  [[nodiscard]] bool AwaitsBet() const;
  [[nodiscard]] Cards CardsOnShow() const;
  [[nodiscard]] std::vector<Chips> Bets() const { return std::vector<Chips>(mGame.bets, kCreditsPerBet); }
  [[nodiscard]] std::vector<Chips> Murni() const { return {mMurni.begin(), mMurni.end()}; }
  [[nodiscard]] Poker7Proto::ChairStatus OwnerFor(const Account& viewer) const;
  [[nodiscard]] Poker7Proto::SC_SUBS_COMP_CARDS_RES ResultFor(const Account& viewer) const;

  Account* mOwner = nullptr;
  Poker7Proto::enGameState mState = Poker7Proto::enGameState_noStart;
  Chips mCredit = 0;
  int mNumber = 0;
  MachineGame mGame;
  int mDeals = 0;
  std::optional<MachinePrizes> mPrizes;
  MurniPrizes mMurni = FirstMurniPrizes();
  std::vector<int> mToday;
  std::vector<int> mYesterday;
  std::vector<std::string> mHistory;
  Timer mStep;
};

}  // namespace quill::server
