/*
 * Answers requests about a player's own account: balance, avatar, nickname and password. A refused
 * avatar or nickname leaves the account unchanged, and the answer carries the value now in force,
 * so the client can show it either way.
 */
#include "net/protocol/client_account.h"
#include "server/bot_names.h"
#include "server/services/services.h"

namespace quill::server {
namespace {

// The client prints these after its own words, without looking up a text id.
constexpr Phrase kWrongPassword{"Your current password is wrong.", "รหัสผ่านปัจจุบันไม่ถูกต้อง",
                                "Kata sandi Anda saat ini salah."};
constexpr Phrase kEmptyPassword{"The new password is empty.", "ยังไม่ได้กรอกรหัสผ่านใหม่",
                                "Kata sandi baru kosong."};

}  // namespace

void ServeProfile(Router& router, Floor& floor) {
  using namespace ClientProto;
  router.On<CS_CMD_CHECK_BALANCE>(
      [](Account& account, const auto&) { return SC_CMD_CHECK_BALANCE{.body = {account.Balance()}}; });

  router.On<CS_CMD_CHANGE_HEAD>([](Account& account, const auto& request) {
    // Text that is not a number becomes -1 and fails the range check below.
    const int avatar = ParseNumber(request.body.headicon).value_or(-1);
    if (avatar >= 0 && avatar < kAvatars) account.icon = std::to_string(avatar);
    return SC_CMD_CHANGE_HEAD{.body = {account.icon}};
  });

  router.On<CS_CMD_CHANGE_NICKNAME>([&floor](Account& account, const auto& request) {
    const auto hasIt = [&](const Account& other) {
      // The player's own account is skipped, so sending the present nickname again is not refused
      // as taken. The comparison is exact, so names that differ only in case count as different.
      return &other != &account && other.nickname == request.body.nickName;
    };
    const bool isUsable = HasLengthUpTo(request.body.nickName, kLongestNickname) &&
                          std::ranges::none_of(floor.Accounts(), hasIt);
    if (isUsable) account.nickname = request.body.nickName;
    return SC_CMD_CHANGE_NICKNAME{.body = {isUsable, account.nickname}};
  });

  router.On<CS_CMD_CHANGE_PASSWD>([](Account& account, const auto& request) -> SC_CMD_CHANGE_PASSWD {
    // The current password is checked first, so a wrong one is reported even when the new one is
    // empty too.
    if (request.body.oldpasswd != account.password) return {.body = {false, account.Say(kWrongPassword)}};
    if (request.body.newpasswd.empty()) return {.body = {false, account.Say(kEmptyPassword)}};
    account.password = request.body.newpasswd;
    return {.body = {true}};
  });
}

}  // namespace quill::server
