#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

class PracticeServer;

/// The truth about the table or machine at which an account is, hidden cards included.
struct TableView {
  /// A machine is `Waiting` until its first bet, and never `Starting`.
  enum class Phase { Waiting, Starting, Dealing, Betting, Result };

  struct Seat {
    int chair = 0;
    std::string playerId;
    std::string name;
    bool isBot = false;
    bool isInHand = false;
    bool hasFolded = false;
    /// Those dealt so far, in the order that their holder is sent.
    std::vector<int> cards;
    /// Those of them that their holder has shown to everybody, and not folded since.
    std::vector<int> thrown;
    std::int64_t stack = 0;
    /// In this round, not yet collected.
    std::int64_t bet = 0;
  };

  std::string gameId;
  std::string roomId;
  int handNumber = 0;
  Phase phase = Phase::Waiting;
  int logicSeq = 0;
  /// When the table last sent a numbered message, on the clock of `AdvanceTo`.
  std::chrono::milliseconds quietSince{};
  /// Whose move the table waits for, or -1. A machine's player has chair 0.
  int chairInTurn = -1;
  /// The inspected account's, or -1 for a watcher.
  int ownChair = -1;
  int button = -1;
  /// The occupied ones.
  std::vector<Seat> seats;
  /// At a machine, the cards on show: 0 lies face down.
  std::vector<int> board;
  /// The collected chips, main pot first.
  std::vector<std::int64_t> pots;
  /// A machine's state as on the wire, and its credit, which a win joins when the next game starts.
  int machineState = 0;
  std::int64_t credit = 0;

  [[nodiscard]] bool IsOwnTurn() const { return ownChair >= 0 && chairInTurn == ownChair; }
};

/// How the next hand or machine game goes. Whatever is left out is left to chance.
struct RiggedDeal {
  enum class Bots { PlayNaturally, Call, Fold, GoAllIn };

  /// By chair, in the order of dealing.
  std::map<int, std::vector<int>> hands;
  /// Hold'em's community cards, or the machine's seven.
  std::vector<int> board;
  /// By chair, before the blinds. The house makes up the difference.
  std::map<int, std::int64_t> stacks;
  std::optional<int> button;
  /// For this hand only. With `Fold` they fold even when they could check.
  Bots bots = Bots::PlayNaturally;
  /// The hand type (7 to 10) on which a winning machine game's jackpot stops; 0 for no jackpot.
  int machineJackpot = 0;
};

/// Looks behind the practice server's frames and stacks its decks, for tests and simulations.
/// Accounts are named as they sign in.
class PracticeInspector {
 public:
  explicit PracticeInspector(PracticeServer& server) : mServer(server) {}

  /// None when the account is in no room.
  [[nodiscard]] std::optional<TableView> TableOf(std::string_view account) const;
  /// As the client is told it: with a table's stack, without a machine's credit. Throws for an unknown
  /// account.
  [[nodiscard]] std::int64_t BalanceOf(std::string_view account) const;
  /// Every wallet, stack, pot and credit, the jackpot and the house's own till. It never changes.
  [[nodiscard]] std::int64_t TotalChips() const;

  /// Sets the chips that the account has outside any table. Throws for an unknown account.
  void SetWallet(std::string_view account, std::int64_t chips);
  /// Rigs the next deal of the account's room; throws when it is in none. A table that had no
  /// visitor starts its first hand 1.5 s after the entry.
  void Rig(std::string_view account, RiggedDeal deal);

 private:
  PracticeServer& mServer;
};

}  // namespace quill
