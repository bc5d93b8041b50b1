/*
 * Creates and finds player accounts, hires and dismisses bots, and adds up the chips that lie
 * outside the rooms. Wallets are filled and emptied through the till, which TotalChips counts
 * along with the jackpot and every wallet.
 */
#include "server/floor.h"

#include <algorithm>

#include "server/bot_names.h"
#include "server/room.h"

namespace quill::server {
namespace {

constexpr Chips kNewPlayerChips = 5'000'000;

}  // namespace

Chips Account::Balance() const { return wallet + (room ? room->StackOf(*this) : 0); }

// The jackpot is built from the clock, the till and the chance, so it must stay declared after
// them in the class.
Floor::Floor(std::uint64_t seed, std::int64_t startUnixTime)
    : clock(startUnixTime), chance(seed), jackpot(clock, till, chance.Branch("jackpot")) {}

Account* Floor::FindAccount(std::string_view name) {
  // Returns the first match, and CreateAccount does not look for a duplicate, so its caller must
  // check the name beforehand.
  const auto found = std::ranges::find(mAccounts, name, &Account::name);
  return found == mAccounts.end() ? nullptr : &*found;
}

Account& Floor::CreateAccount(const std::string& name, const std::string& password) {
  Account& account = mAccounts.emplace_back(clock);
  account.name = name;
  account.password = password;
  account.id = NextId();
  till.Pay(account.wallet, kNewPlayerChips);
  account.ledger.AddTransfer(clock.UnixTime(), Ledger::Transfer::Deposit, kNewPlayerChips);
  return account;
}

Account& Floor::HireBot(std::string nickname, Random& random) {
  Account& bot = mBots.emplace_back(clock);
  bot.nickname = std::move(nickname);
  bot.id = NextId();
  bot.icon = std::to_string(random.Between(0, kAvatars - 1));
  bot.isBot = true;
  return bot;
}

void Floor::DismissBot(Account& bot) {
  // Empties the wallet before the bot goes, or its chips would vanish from TotalChips.
  till.Take(bot.wallet, bot.wallet);
  // Compares addresses, as nicknames may repeat. The reference is dead afterwards.
  mBots.remove_if([address = &bot](const Account& other) { return &other == address; });
}

Chips Floor::TotalChips() const {
  Chips total = till.chips + jackpot.Pool();
  for (const Account& account : mAccounts) total += account.wallet;
  for (const Account& bot : mBots) total += bot.wallet;
  return total;
}

}  // namespace quill::server
