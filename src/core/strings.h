#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// A whole decimal number, with an optional sign and blanks around it. None for anything else, and for what
// does not fit.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
/// The same for a finite number with a decimal point.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

/// `ZeroPad(7, 3)` is "007".
std::string ZeroPad(std::int64_t value, int digits);

std::string Trim(std::string_view text);
/// Keeps empty pieces, so there is one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// Every occurrence; what was put in is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
// Of the ASCII letters only.
std::string ToLower(std::string_view text);

/// In characters, not bytes.
std::size_t Utf8Length(std::string_view text);
/// The first `length` characters.
std::string Utf8Truncate(std::string_view text, std::size_t length);
/// `length` characters from character `start`, or as many as there are.
std::string Utf8Substring(std::string_view text, std::size_t start, std::size_t length = std::string::npos);

/// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE.
inline constexpr std::string_view kIsolateStart = "\u2068";
inline constexpr std::string_view kIsolateEnd = "\u2069";
/// `text` set apart from what stands around it, so that the direction of its letters, and any embedding or
/// override that it opens, ends with it: a name that ends in a right-to-left override cannot turn the amount
/// after it around. Isolate marks of its own, which could close the isolate early or leave it open, are left
/// out, and a line break is a blank. Nothing for an empty text.
std::string Isolate(std::string_view text);
/// What a reader sees of `text`: without isolate marks (U+2066 to U+2069), which draw as nothing.
std::string WithoutIsolates(std::string_view text);

}  // namespace quill
