#include <algorithm>
#include <array>
#include <cctype>

#include "platform/log.h"

namespace quill {
namespace {

/// Also what would let another redeem a purchase, or tell who the player is.
constexpr std::array<std::string_view, 14> kSecretNames = {
    "password", "passwd",        "oldpasswd", "newpasswd", "token", "accesstoken", "deviceToken",
    "receipt",  "transactionID", "accNumber", "accName",   "email", "phone",       "phoneNum"};
constexpr std::string_view kMask = "***";

/// Where the first character from `from` on that is not among `skipped` stands, or the end.
std::size_t Skip(std::string_view text, std::size_t from, std::string_view skipped) {
  return std::min(text.find_first_not_of(skipped, from), text.size());
}

/// The end of a string's content. Its opening quotation mark stood behind `escapes` backslashes: none in
/// plain JSON, one in JSON that is carried in a string, three a level deeper.
std::size_t EndOfString(std::string_view text, std::size_t from, std::size_t escapes) {
  std::size_t backslashes = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"' && backslashes % (2 * (escapes + 1)) == escapes) return i - escapes;
    backslashes = text[i] == '\\' ? backslashes + 1 : 0;
  }
  return text.size();
}

struct Range {
  std::size_t begin;
  std::size_t end;
};

/// What must be hidden of the value that starts at `from`.
Range SecretAt(std::string_view text, std::size_t from) {
  const std::size_t first = Skip(text, from, "\\");
  if (first < text.size() && text[first] == '"')
    return {first + 1, EndOfString(text, first + 1, first - from)};
  // No secret is an object or an array; in a message that broken, nothing after it is shown.
  const bool isNested = first < text.size() && (text[first] == '{' || text[first] == '[');
  return {from, isNested ? text.size() : std::min(text.find_first_of(",}", from), text.size())};
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
  std::string masked;
  std::size_t copied = 0;
  for (std::size_t colon = text.find(':'); colon != text.npos;
       colon = text.find(':', std::max(colon + 1, copied))) {
    const std::string_view before =
        text.substr(0, text.substr(0, colon).find_last_not_of("\"'\\ \t\r\n") + 1);
    const auto isName = [before](std::string_view name) {
      if (!before.ends_with(name)) return false;
      return before == name ||
             !std::isalnum(static_cast<unsigned char>(before[before.size() - name.size() - 1]));
    };
    if (std::none_of(kSecretNames.begin(), kSecretNames.end(), isName)) continue;
    const Range secret = SecretAt(text, Skip(text, colon + 1, " \t\r\n"));
    masked.append(text.substr(copied, secret.begin - copied)).append(kMask);
    copied = secret.end;
  }
  return masked.append(text.substr(copied));
}

}  // namespace quill
