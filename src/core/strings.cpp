#include "core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quill {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

/// U+2066 to U+2069, the left-to-right, right-to-left and first-strong isolates and their end, are E2 81 A6
/// to E2 81 A9.
bool IsIsolateMark(std::string_view text) {
  if (!text.starts_with("\xE2\x81") || text.size() < 3) return false;
  const auto last = static_cast<unsigned char>(text[2]);
  return last >= 0xA6 && last <= 0xA9;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* const end = trimmed.data() + trimmed.size();
  Number value{};
  const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// Where character `index` starts; the text's size when there is none.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at]) && index-- == 0) return at;
  }
  return text.size();
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> value = ParseNumber<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ZeroPad(std::int64_t value, int digits) {
  return fmt::format("{:0{}}", value, std::max(digits, 1));
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::size_t Utf8Length(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

std::string Utf8Truncate(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, ByteOffset(text, length)));
}

std::string Utf8Substring(std::string_view text, std::size_t start, std::size_t length) {
  return Utf8Truncate(text.substr(ByteOffset(text, start)), length);
}

std::string Isolate(std::string_view text) {
  if (text.empty()) return {};
  // Line feed, vertical tab, form feed, carriage return, the file, group and record separators, next line,
  // and the line and paragraph separators: within a sentence a break would let the text begin a line of its
  // own, and a paragraph's end would end the isolate with it.
  constexpr std::string_view kBreaks[] = {"\n",   "\v",   "\f",     "\r",     "\x1c",
                                          "\x1d", "\x1e", "\u0085", "\u2028", "\u2029"};
  std::string kept = WithoutIsolates(text);
  for (const std::string_view lineBreak : kBreaks) kept = Replace(kept, lineBreak, " ");
  return std::string(kIsolateStart).append(kept).append(kIsolateEnd);
}

std::string WithoutIsolates(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsIsolateMark(text.substr(at))) {
      at += kIsolateStart.size() - 1;
    } else {
      kept += text[at];
    }
  }
  return kept;
}

}  // namespace quill
