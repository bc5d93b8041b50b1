/*
 * Credits chip purchases once per transaction. WorthOf checks the request against its receipt and
 * the product table; the handler then pays the wallet, writes the ledger and reports the balance.
 */
#include "server/services/services.h"

namespace quill::server {
namespace {

using namespace ClientProto;

/// By the ending of the product's id.
constexpr std::pair<std::string_view, Chips> kProducts[] = {
    {".new.10000gold", 1'000'000},   {".new.25000gold", 2'750'000},   {".new.50000gold", 6'500'000},
    {".new.100000gold", 14'000'000}, {".new.200000gold", 30'000'000}, {".new.500000gold", 80'000'000}};

struct Receipt {
  std::string productId;
  std::string transactionID;
  QUILL_FIELDS(productId, transactionID)
};

/// 0 for a request that its receipt does not bear out.
Chips WorthOf(const CS_SUBS_ADD_CHIPS& request) {
  const std::optional<Receipt> receipt = FromJson<Receipt>(request.receipt);
  if (!receipt || request.transactionID.empty() || receipt->transactionID != request.transactionID ||
      receipt->productId != request.productId) {
    return 0;
  }
  // No ending is the tail of another, so the order of the table does not matter.
  for (const auto& [ending, chips] : kProducts) {
    if (request.productId.ends_with(ending)) return chips;
  }
  return 0;
}

}  // namespace

void ServeStore(Router& router, Floor& floor) {
  router.On<CS_SUBS_ADD_CHIPS>([&](Account& account, const auto& request) {
    const Chips worth = WorthOf(request);
    // A request worth nothing gets no answer.
    if (worth == 0) return;
    // A repeated transaction finds the existing entry: it pays nothing more but is answered with
    // the amount first credited, so a client that lost the reply can ask again.
    const auto [credited, isNew] = floor.creditedPurchases.emplace(request.transactionID, worth);
    if (isNew) {
      floor.till.Pay(account.wallet, worth);
      account.ledger.AddTransfer(floor.clock.UnixTime(), Ledger::Transfer::Deposit, worth);
    }
    account.Send(SC_SUBS_ADD_CHIPS{.addMoney = credited->second, .balance = account.Balance()});
  });
}

}  // namespace quill::server
