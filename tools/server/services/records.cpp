/*
 * Answers a signed-in player's questions about the past: transfers, the hands of one day, recent
 * hands of a game and jackpot winners. Each handler builds its answer from the account's own
 * records or from the floor's jackpot.
 */
#include <algorithm>

#include "server/services/services.h"

namespace quill::server {
namespace {

// The 64-bit type carries into the page arithmetic, so a huge page number from the client does not
// overflow.
constexpr std::int64_t kRowsPerPage = 10;

}  // namespace

void ServeRecords(Router& router, Floor& floor) {
  using namespace ClientProto;
  router.On<CS_CMD_QUERY_TRANS_ALL>([](Account& account, const auto&) {
    return SC_CMD_QUERY_TRANS_ALL{.body = {.result = true, .info = account.ledger.Days()}};
  });

  router.On<CS_CMD_QUERY_TRANS_WINLOSE>([](Account& account, const auto& request) {
    const std::vector<transWinLoseInfo> rows =
        account.ledger.HandsOn(request.body.queryDate, account.language);
    // Pages count from 1; zero or a negative number means the first.
    const int page = std::max(request.body.hal, 1);
    // Clamps to the row count: with 23 rows, page 3 holds the last three and page 4 is empty.
    const auto endOfPage = [&](int number) {
      return rows.begin() + std::min(number * kRowsPerPage, std::ssize(rows));
    };
    return SC_CMD_QUERY_TRANS_WINLOSE{.body = {.result = true,
                                               .info = {endOfPage(page - 1), endOfPage(page)},
                                               .hal = page,
                                               .totalrec = static_cast<int>(rows.size()),
                                               .queryDate = request.body.queryDate}};
  });

  // An unknown game id gets the hold'em records.
  router.On<CS_CMD_QUERY_GAMEHISTORY>([](Account& account, const auto& request) {
    return SC_CMD_QUERY_GAMEHISTORY{
        .body = {account.hands[ParseGame(request.gameid).value_or(Game::Holdem)]}};
  });

  router.On<CS_CMD_QUERY_JACKPOT_WINLIST>([&](Account&, const auto& request) {
    return SC_CMD_QUERY_JACKPOT_WINLIST{
        .body = {floor.jackpot.Winners(ParseGame(request.body.gameid).value_or(Game::Holdem))}};
  });
}

}  // namespace quill::server
