/*
 * Checks what the player types into the cashier's forms and words the complaint. Small tests for
 * blank text, amounts and digits are combined by the ComplaintAbout functions, which stop at the
 * first failure and return its text, or an empty string when nothing is wrong. NextSubmitTime
 * keeps no state: the caller has to store the time it returns and pass it in again.
 */
#include "services/cashier/bank_checks.h"

#include <algorithm>
#include <cmath>

#include "core/strings.h"
#include "core/text/loc_manager.h"

namespace quill {
namespace {

using enum enLanguage;

/// How many digits a bank's account numbers have; other banks take any.
struct AccountLengths {
  std::string_view bank;
  std::size_t one;
  std::size_t other = one;
};

// Two lengths are alternatives, not a range: Danamon takes 10 or 12 digits but not 11.
constexpr AccountLengths kAccountLengths[] = {{"Mandiri", 13}, {"BCA", 10},      {"BNI", 10},
                                              {"BRI", 15},     {"CIMB", 12, 13}, {"Danamon", 10, 12}};

std::string Joined(enLanguage subject, enLanguage complaint, std::string_view between = {}) {
  const LocManager& texts = LocManager::GetInstance();
  return fmt::format("{}{}{}", texts.GetText(subject), between, texts.GetText(complaint));
}

std::string ComplaintAboutAmount(enLanguage subject, std::string_view amount) {
  if (!checkStringNotNull(amount)) return Joined(subject, KEY_CHECK_STRING_NOT_NULL);
  // A negative amount gets the same complaint as text, since both come out below 0.
  if (checkIsLong(amount) < 0) return Joined(subject, KEY_CHECK_STRING_MUST_NUMBER);
  return {};
}

}  // namespace

bool checkStringNotNull(std::string_view text) { return !Trim(text).empty(); }

std::int64_t checkIsLong(std::string_view text) { return ParseInt64(Replace(text, ",", "")).value_or(-1); }

bool checkStringMustNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

std::int64_t ToNearestSecond(double seconds) {
  const double whole = std::floor(seconds);
  const double part = seconds - whole;
  // 2.5 gives 2 and 3.5 gives 4.
  const bool up = part > 0.5 || (part == 0.5 && std::fmod(whole, 2) != 0);
  return static_cast<std::int64_t>(whole) + (up ? 1 : 0);
}

std::optional<std::int64_t> NextSubmitTime(std::string_view stored, double localNow, std::int64_t interval) {
  // Unreadable text counts as no earlier submit.
  const std::int64_t last = ParseInt64(stored).value_or(0);
  // The elapsed time is rounded before the test: with 100 stored and an interval of 10, 110.5
  // makes 10 and is refused, while 110.6 makes 11 and gives 111 to store.
  if (ToNearestSecond(localNow - static_cast<double>(last)) <= interval) return std::nullopt;
  return ToNearestSecond(localNow);
}

std::string ComplaintAboutDeposit(std::string_view amount) {
  return ComplaintAboutAmount(KEY_BANK_DEPOSIT_DEPOSITAMOUNT, amount);
}

std::string ComplaintAboutWithdrawal(std::string_view amount, std::int64_t balance) {
  std::string complaint = ComplaintAboutAmount(KEY_BANK_WITHDRAW_WITHDRAWAMOUNT, amount);
  // The amount is compared only once it is known to be a number, as -1 would pass for less than
  // the balance.
  if (!complaint.empty() || checkIsLong(amount) <= balance) return complaint;
  return Joined(KEY_BANK_WITHDRAW_WITHDRAWAMOUNT, KEY_BANK_WITHDRAW_BALANCE, " > ");
}

std::string ComplaintAboutAccount(const ClientProto::bankInfo& account) {
  const std::string& number = account.accNumber;
  if (!checkStringNotNull(account.accName))
    return Joined(KEY_BANK_NEW_ACCOUNT_NAME, KEY_CHECK_STRING_NOT_NULL);
  if (!checkStringNotNull(number)) return Joined(KEY_BANK_NEW_ACCOUNT_NUMBER, KEY_CHECK_STRING_NOT_NULL);
  if (!checkStringMustNumber(number))
    return Joined(KEY_BANK_NEW_ACCOUNT_NUMBER, KEY_CHECK_STRING_MUST_NUMBER);

  const auto* rule = std::ranges::find(kAccountLengths, account.bankName, &AccountLengths::bank);
  // A bank that is not in the table, where names must match exactly, passes with any length.
  if (rule == std::end(kAccountLengths) || number.size() == rule->one || number.size() == rule->other)
    return {};
  const std::string lengths =
      rule->one == rule->other ? std::to_string(rule->one) : fmt::format("{} or {}", rule->one, rule->other);
  return LocManager::GetInstance().GetText(KEY_BANK_INSERT_BANK_ACCNUMBER_LENGTH,
                                           {{"{BANKNAME}", Own{rule->bank}}, {"{LENGTH}", Own{lengths}}});
}

}  // namespace quill
