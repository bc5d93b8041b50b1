#pragma once

#include <list>
#include <map>

#include "server/account.h"
#include "server/jackpot.h"
#include "server/random.h"

namespace quill::server {

/// What all rooms and services share: time, chance, the house's money and the people.
class Floor {
 public:
  Floor(std::uint64_t seed, std::int64_t startUnixTime);

  Scheduler clock;
  Till till;
  /// Only ever branched, so that what one part of the server draws does not change another's luck.
  const Random chance;
  Jackpot jackpot;
  /// The chips given for each store transaction.
  std::map<std::string, Chips> creditedPurchases;

  [[nodiscard]] Account* FindAccount(std::string_view name);
  [[nodiscard]] std::list<Account>& Accounts() { return mAccounts; }
  /// With a new player's chips, and no nickname.
  Account& CreateAccount(const std::string& name, const std::string& password);

  /// The bot has an empty wallet, and lives until it is dismissed.
  Account& HireBot(std::string nickname, Random& random);
  void DismissBot(Account& bot);

  /// Numbers hands and machine games.
  [[nodiscard]] int NextHandNumber() { return ++mLastHandNumber; }
  [[nodiscard]] std::string NextId() { return std::to_string(++mLastId); }

  /// To everybody who is signed in.
  template <class Message>
  void Announce(const Message& message) const {
    for (const Account& account : mAccounts) account.Send(message);
  }

  /// All but what lies in the rooms.
  [[nodiscard]] Chips TotalChips() const;

 private:
  std::list<Account> mAccounts;
  std::list<Account> mBots;
  int mLastHandNumber = 100'000;
  int mLastId = 1'000;
};

}  // namespace quill::server
