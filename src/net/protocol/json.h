#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/fields.h"

namespace quill {

namespace json {
std::string Encode(Field record);
/// Empty when `text` is one well-formed JSON value, else why not.
std::string Check(std::string_view text);

struct Decoding {
  /// The reason of a failure, after which the record may be half filled; empty on success.
  std::string error;
  /// The items of lists beyond the `kMostItems` kept.
  std::size_t leftOut = 0;
};
/// With `isChecked`, `Check` has found the text well-formed.
Decoding Decode(std::string_view text, Field record, bool isChecked = false);
}  // namespace json

/// Every field of the record in declaration order, without white space; UTF-8 is written as it is.
template <class T>
[[nodiscard]] std::string ToJson(const T& record) {
  return json::Encode(const_cast<T&>(record));  // writing only reads
}

/// An absent or null member leaves its field at the default, and unknown members are ignored. Text that is no
/// JSON object, a member of the wrong type or a number out of range gives none; `error` then says which,
/// without quoting the text. `cmd` and `subcmd` may be strings of digits.
/// A list's items beyond the first `json::kMostItems` of the message are left out.
template <class T>
[[nodiscard]] std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  std::optional<T> record(std::in_place);
  json::Decoding decoding = json::Decode(text, *record);
  if (decoding.error.empty()) return record;
  if (error) *error = std::move(decoding.error);
  return std::nullopt;
}

/// A JSON object whose members are read by name, for text whose record is not known yet. Each is found in the
/// text when asked for, so that nothing is kept of what nobody asks for.
class JsonObject {
 public:
  /// None unless `text` is one well-formed object. A text longer than `longestText` is read as a value of
  /// another kind. It keeps a copy of the text.
  [[nodiscard]] static std::optional<JsonObject> Parse(std::string_view text,
                                                       std::size_t longestText = std::string_view::npos);
  /// The same without a copy, valid while `text` lives unchanged; with `isChecked`, `json::Check` has found
  /// it well-formed.
  [[nodiscard]] static std::optional<JsonObject> Over(std::string_view text,
                                                      std::size_t longestText = std::string_view::npos,
                                                      bool isChecked = false);

  /// Names a member of this object, or of an object that is a member of it: `{"body", "result"}`.
  using Path = std::initializer_list<std::string_view>;

  /// A 32-bit integer given as a number or as a string of digits.
  std::optional<int> GetInt(std::string_view name) const;
  std::optional<std::string> GetString(std::string_view name) const { return GetString({name}); }
  std::optional<std::string> GetString(Path path) const;
  /// The same without a copy, valid while this object or a copy of it lives.
  std::optional<std::string_view> GetText(Path path) const;
  /// The text of `member` of the object that is the member `object`, its escapes undone where it lies in
  /// `text`, the text that this object was parsed from, which is then no longer JSON. None, with `text` as it
  /// was, when that member is no text. It costs no copy, however long the text.
  [[nodiscard]] std::optional<std::string_view> TakeText(std::string& text, std::string_view object,
                                                         std::string_view member) const;
  std::optional<bool> GetBool(Path path) const;

 private:
  struct Members;
  std::shared_ptr<const Members> mMembers;
};

}  // namespace quill
