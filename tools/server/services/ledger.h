#pragma once

#include <string>
#include <vector>

#include "net/protocol/client_services.h"
#include "server/basics.h"
#include "server/wording.h"

namespace quill::server {

/// An account's deposits, withdrawals and hands, for the records pages.
class Ledger {
 public:
  enum class Transfer { Deposit, Withdrawal };

  struct TransferEntry {
    std::int64_t unixTime = 0;
    Transfer kind{};
    Chips amount = 0;
  };

  struct Hand {
    std::int64_t unixTime = 0;
    Game game{};
    int roomId = 0;
    int number = 0;
    int chair = 0;     ///< from 0
    Chips before = 0;  ///< the balance
    Chips change = 0;
    /// "[0:AS-0H-7C],[3:KD-2D]", "[0:1-2;3-4;5-6;0-0]" or "1:[9C]-[0D]", with chairs from 1.
    std::string cards;
  };

  void AddTransfer(std::int64_t unixTime, Transfer kind, Chips amount);
  void AddHand(Hand hand);

  /// Oldest first.
  [[nodiscard]] const std::vector<TransferEntry>& Transfers() const { return mTransfers; }
  // Both newest first.
  [[nodiscard]] std::vector<ClientProto::transAllInfo> Days() const;
  /// The game's name in `language`.
  [[nodiscard]] std::vector<ClientProto::transWinLoseInfo> HandsOn(std::string_view date,
                                                                   Language language) const;

 private:
  std::vector<TransferEntry> mTransfers;
  std::vector<Hand> mHands;
};

}  // namespace quill::server
