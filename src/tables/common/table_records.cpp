/*
 * Converts domino records into the hold'em form that the shared code reads, by way of JSON, and
 * does chip arithmetic that stops at the type's limits.
 */
#include "tables/common/table_records.h"

#include <limits>
#include <numeric>

#include "model/login_manager.h"
#include "net/protocol/json.h"

namespace quill {
namespace {

/// The members that have the same name in both records.
template <class To, class From>
To SharedMembers(const From& record) {
  // If the JSON cannot be read as the target type, the result is a default record.
  return FromJson<To>(ToJson(record)).value_or(To{});
}

}  // namespace

TurnNotice::TurnNotice(const DominoProto::SC_SUBS_NOTICE_BET& notice)
    : SC_SUBS_NOTICE_BET(SharedMembers<TexaspokerProto::SC_SUBS_NOTICE_BET>(notice)),
      bCanPot1(notice.bCanPot1),
      bCanPot3(notice.bCanPot3),
      bCanPot5(notice.bCanPot5),
      iPot(notice.iPot) {}

ChairStatusList SharedChairs(const std::vector<DominoProto::ChairStatus>& chairs) {
  ChairStatusList shared;
  for (const auto& chair : chairs) {
    shared.push_back(SharedMembers<TexaspokerProto::ChairStatus>(chair));
    // A balance that did not arrive would read as one of 0.
    shared.back().allPacketJetton = chair.allPacketJetton;
  }
  return shared;
}

void TakeBalance(const std::optional<std::int64_t>& balance) {
  if (balance) LoginManager::GetInstance().SetMyCoin(*balance);
}

std::int64_t AddChips(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The limit is moved by b before comparing, since adding first could overflow, which is
  // undefined for signed integers. With a at max - 5 and b = 10, a exceeds max - 10, so the result
  // is max.
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

std::int64_t SumChips(const std::vector<std::int64_t>& amounts) {
  return std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0}, AddChips);
}

std::int64_t TakeChips(std::int64_t from, std::int64_t amount) {
  // From 100, taking 30 leaves 70, 150 leaves 0, and -5 leaves 100.
  return amount >= from ? 0 : from - std::max<std::int64_t>(amount, 0);
}

}  // namespace quill
