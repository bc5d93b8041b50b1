/*
 * Keeps an account's transfers and hands and turns them into rows for the records pages. Entries
 * hold raw numbers and times; dates, names and totals are worked out afresh on each request. Days
 * and HandsOn both use DateText, so a day's total and its list of hands agree on where midnight
 * falls.
 */
#include "server/services/ledger.h"

#include <fmt/format.h>

#include <map>

#include "server/account.h"

namespace quill::server {
namespace {

// Applied to transfers and to hands separately.
constexpr std::size_t kMostEntries = 500;

struct GameNames {
  Phrase category;
  std::string_view reference;
};

GameNames NamesOf(Game game) {
  if (game == Game::Holdem) return {{"Hold'em", "โฮลเด็ม", "Hold'em"}, "TX"};
  if (game == Game::Domino) return {{"QiuQiu", "คิวคิว", "QiuQiu"}, "QQ"};
  // Any game other than the two above is named here, so a new one needs its own line before this.
  return {{"Seven Poker", "เซเว่นโป๊กเกอร์", "Seven Poker"}, "MM"};
}

}  // namespace

void Ledger::AddTransfer(std::int64_t unixTime, Transfer kind, Chips amount) {
  Remember(mTransfers, {unixTime, kind, amount}, kMostEntries);
}

void Ledger::AddHand(Hand hand) { Remember(mHands, std::move(hand), kMostEntries); }

std::vector<ClientProto::transAllInfo> Ledger::Days() const {
  struct Sums {
    Chips deposited = 0;
    Chips withdrawn = 0;
    Chips won = 0;
  };
  // Dates written as year, month and day sort as text in order of time, so the reversed order puts
  // the newest day first.
  std::map<std::string, Sums, std::greater<>> sums;
  for (const TransferEntry& transfer : mTransfers) {
    Sums& day = sums[DateText(transfer.unixTime)];
    (transfer.kind == Transfer::Deposit ? day.deposited : day.withdrawn) += transfer.amount;
  }
  // `won` is a net figure: hands of +300 and -500 leave -200. A day with hands but no transfers
  // still gets a row.
  for (const Hand& hand : mHands) sums[DateText(hand.unixTime)].won += hand.change;

  std::vector<ClientProto::transAllInfo> days;
  for (const auto& [date, day] : sums) {
    days.push_back(
        {date, std::to_string(day.deposited), std::to_string(day.withdrawn), std::to_string(day.won)});
  }
  return days;
}

// `date` must have the form DateText writes; other text matches nothing and gives an empty list.
std::vector<ClientProto::transWinLoseInfo> Ledger::HandsOn(std::string_view date, Language language) const {
  std::vector<ClientProto::transWinLoseInfo> rows;
  for (auto hand = mHands.rbegin(); hand != mHands.rend(); ++hand) {
    if (DateText(hand->unixTime) != date) continue;
    const GameNames names = NamesOf(hand->game);
    rows.push_back({.time = DateTimeText(hand->unixTime),
                    .category = names.category.In(language),
                    .before = std::to_string(hand->before),
                    .change = std::to_string(hand->change),
                    .after = std::to_string(hand->before + hand->change),
                    .refStr = fmt::format("{}{}", names.reference, hand->number),
                    .chair = std::to_string(hand->chair + 1),
                    .table = std::to_string(hand->roomId),
                    .periode = std::to_string(hand->number),
                    .card = hand->cards});
  }
  return rows;
}

}  // namespace quill::server
