#include "net/protocol/json.h"

#include <array>
#include <boost/json.hpp>
#include <charconv>
#include <cstring>
#include <deque>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>
#include <variant>

namespace quill {
namespace {

using Value = boost::json::value;

/// Removes the first name from a list such as "cmd, body".
std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

std::optional<int> IntOf(std::int64_t number) {
  if (!std::in_range<int>(number)) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<int> IntOfDigits(std::string_view digits) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

class Writer final : public json::Codec {
 public:
  explicit Writer(Value& target) : mTarget(target) {}

  bool IsReading() const override { return false; }
  void Scalar(int& value) override { mTarget = value; }
  void Scalar(std::int64_t& value) override { mTarget = value; }
  void Scalar(bool& value) override { mTarget = value; }
  void Scalar(std::string& value) override { mTarget = std::string_view(value); }

  void Record(std::string_view names, std::initializer_list<json::Field> fields) override {
    boost::json::object& members = mTarget.emplace_object();
    for (const json::Field& field : fields) {
      Writer member(members[TakeName(names)]);
      field.Accept(member);
    }
  }

  void BeginList(std::size_t size) override { mTarget.emplace_array().reserve(size); }

  void Item(json::Field item) override {
    Writer element(mTarget.get_array().emplace_back(nullptr));
    item.Accept(element);
  }

  void ReadItems(bool, json::FunctionRef<void(json::Codec&)>) override {
    throw std::logic_error("writing only writes");
  }

 private:
  Value& mTarget;
};

/// Text that the parser has found to be one well-formed JSON value, walked without building a tree: each
/// value is found by skipping those before it, so that a long list costs no more than the records read from
/// it.
class Text {
 public:
  explicit Text(std::string_view text) : mText(text) {}

  char At(std::size_t at) const { return at < mText.size() ? mText[at] : '\0'; }
  std::size_t SkipSpace(std::size_t at) const {
    while (at < mText.size() &&
           (mText[at] == ' ' || mText[at] == '\t' || mText[at] == '\n' || mText[at] == '\r'))
      ++at;
    return at;
  }
  /// From a value's first character to just after it.
  std::size_t Skip(std::size_t at) const {
    const char first = At(at);
    if (first == '"') return SkipString(at);
    if (first != '{' && first != '[') {
      while (at < mText.size() && !std::strchr(",]} \t\n\r", mText[at])) ++at;
      return at;
    }
    int depth = 0;
    for (; at < mText.size(); ++at) {
      const char letter = mText[at];
      if (letter == '"') {
        at = SkipString(at) - 1;
      } else if (letter == '{' || letter == '[') {
        ++depth;
      } else if ((letter == '}' || letter == ']') && --depth == 0) {
        return at + 1;
      }
    }
    return at;
  }
  /// From an opening quote to just after the closing one.
  std::size_t SkipString(std::size_t at) const {
    for (++at; at < mText.size() && mText[at] != '"'; ++at) {
      if (mText[at] == '\\') ++at;
    }
    return at + 1;
  }
  /// Calls `each` with the start of every item of the list or member value of the object at `at`; for an
  /// object, with the member's name as it is written, escapes and all.
  template <class Each>
  void ForEach(std::size_t at, Each each) const {
    const bool isObject = At(at) == '{';
    at = SkipSpace(at + 1);
    while (At(at) != '}' && At(at) != ']' && at < mText.size()) {
      std::string_view name;
      if (isObject) {
        const std::size_t end = SkipString(at);
        name = mText.substr(at + 1, end - at - 2);
        at = SkipSpace(SkipSpace(end) + 1);
      }
      each(name, at);
      at = SkipSpace(Skip(at));
      if (At(at) == ',') at = SkipSpace(at + 1);
    }
  }
  std::string_view Token(std::size_t at) const { return mText.substr(at, Skip(at) - at); }
  /// Where a part of the text starts.
  std::size_t Offset(std::string_view part) const {
    return static_cast<std::size_t>(part.data() - mText.data());
  }
  /// The string that starts at `at`, its escapes undone, into a `std::string` or an `InPlace`.
  template <class Target>
  void Unescape(std::size_t at, Target& target) const;
  /// Where the value of the last member named `wanted` of the object at `at` starts.
  std::optional<std::size_t> LastMember(std::size_t at, std::string_view wanted) const;

 private:
  std::string_view mText;
};

/// Stands for a character that cannot be read.
constexpr std::uint32_t kReplacement = 0xfffd;

/// Appends `code` as UTF-8.
template <class Target>
void AppendUtf8(std::uint32_t code, Target& target) {
  if (code < 0x80) {
    target += static_cast<char>(code);
  } else if (code < 0x800) {
    target += static_cast<char>(0xc0 | code >> 6);
    target += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    target += static_cast<char>(0xe0 | code >> 12);
    target += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    target += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    target += static_cast<char>(0xf0 | code >> 18);
    target += static_cast<char>(0x80 | (code >> 12 & 0x3f));
    target += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    target += static_cast<char>(0x80 | (code & 0x3f));
  }
}

template <class Target>
void Text::Unescape(std::size_t at, Target& target) const {
  const std::size_t end = SkipString(at) - 1;
  target.clear();
  const auto hex = [this](std::size_t from) {
    std::uint32_t code = 0;
    std::from_chars(mText.data() + from, mText.data() + from + 4, code, 16);
    return code;
  };
  for (std::size_t i = at + 1; i < end; ++i) {
    const std::string_view rest = mText.substr(i, end - i);
    const std::size_t plain = i + std::min(rest.find('\\'), rest.size());
    target.append(mText.substr(i, plain - i));
    if ((i = plain) >= end) break;
    const char escaped = mText[++i];
    switch (escaped) {
      case 'b': target += '\b'; break;
      case 'f': target += '\f'; break;
      case 'n': target += '\n'; break;
      case 'r': target += '\r'; break;
      case 't': target += '\t'; break;
      case 'u': {
        std::uint32_t code = hex(i + 1);
        i += 4;
        if (code >= 0xd800 && code < 0xdc00 && i + 6 < end && mText[i + 1] == '\\' && mText[i + 2] == 'u') {
          if (const std::uint32_t low = hex(i + 3); low >= 0xdc00 && low < 0xe000) {
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
            i += 6;
          }
        }
        // Half of a pair, as a server sends when it cuts a text inside a character: the character is lost,
        // not the text.
        if (code >= 0xd800 && code < 0xe000) code = kReplacement;
        AppendUtf8(code, target);
        break;
      }
      default: target += escaped;
    }
  }
}

/// Writes a text's unescaped form over the text itself: what an escape stands for is never longer than the
/// escape, so that the writing never overtakes the reading.
class InPlace {
 public:
  explicit InPlace(char* start) : mStart(start), mEnd(start) {}
  void clear() { mEnd = mStart; }
  void append(std::string_view part) {
    std::memmove(mEnd, part.data(), part.size());
    mEnd += part.size();
  }
  InPlace& operator+=(char letter) {
    *mEnd++ = letter;
    return *this;
  }
  std::string_view Written() const { return {mStart, static_cast<std::size_t>(mEnd - mStart)}; }

 private:
  char* mStart;
  char* mEnd;
};

std::optional<std::size_t> Text::LastMember(std::size_t at, std::string_view wanted) const {
  if (At(at) != '{') return std::nullopt;
  std::optional<std::size_t> found;
  std::string unescaped;
  ForEach(at, [&](std::string_view written, std::size_t value) {
    std::string_view name = written;
    if (written.find('\\') != std::string_view::npos) {
      Unescape(Offset(written) - 1, unescaped);
      name = unescaped;
    }
    if (name == wanted) found = value;
  });
  return found;
}

/// A whole number in the range of 64 bits, written without fraction or exponent, as the parser takes it.
std::optional<std::int64_t> Int64Of(std::string_view token) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
  if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
  return number;
}

/// What one decoding may keep of its lists, shared by the readers of all their items.
struct Room {
  std::size_t kept = 0;
  std::size_t leftOut = 0;
};

class Reader final : public json::Codec {
 public:
  /// Reads the value that starts at `at`; `name` is the member being read; the first failure is left in
  /// `error`. With `nullIsDefault`, a null reads as nothing: what is read into keeps its default.
  Reader(const Text& text, std::size_t at, std::string_view name, std::string& error, Room& room,
         bool nullIsDefault = false)
      : mText(text),
        mAt(at),
        mName(name),
        mError(error),
        mRoom(room),
        mIsNull(nullIsDefault && text.At(at) == 'n') {}

  bool IsReading() const override { return true; }

  void Scalar(int& value) override {
    if (mIsNull) return;
    const bool isCommand = mName == "cmd" || mName == "subcmd";
    std::optional<int> number;
    if (IsString()) {
      if (isCommand) {
        std::string digits;
        mText.Unescape(mAt, digits);
        number = IntOfDigits(digits);
      }
    } else if (const auto wide = Number()) {
      number = IntOf(*wide);
    }
    Take(number, value, "a 32-bit integer");
  }
  void Scalar(std::int64_t& value) override {
    if (!mIsNull) Take(Number(), value, "a 64-bit integer");
  }
  void Scalar(bool& value) override {
    if (mIsNull) return;
    const char first = mText.At(mAt);
    Take(first == 't' || first == 'f' ? std::optional(first == 't') : std::nullopt, value, "true or false");
  }
  void Scalar(std::string& value) override {
    if (mIsNull) return;
    if (!IsString()) return Fail("a string");
    const std::string_view inside = mText.Token(mAt).substr(1);
    if (inside.size() <= json::kLongestText + 1) return mText.Unescape(mAt, value);
    ReadBeginning(inside.substr(0, json::kLongestText), value);
  }

  void Record(std::string_view names, std::initializer_list<json::Field> fields) override {
    if (mIsNull) return;
    if (mText.At(mAt) != '{') return Fail("an object");
    constexpr std::size_t kAbsent = std::string_view::npos;
    // Few enough fields for the stack; the names are read once, and a member that no field names is skipped.
    std::array<std::pair<std::string_view, std::size_t>, kMostFields> found;
    if (fields.size() > found.size()) return Fail("a record of few enough fields");
    for (std::size_t field = 0; field < fields.size(); ++field) found[field] = {TakeName(names), kAbsent};
    const auto wanted = std::span(found).first(fields.size());
    std::string unescaped;
    mText.ForEach(mAt, [&](std::string_view written, std::size_t at) {
      std::string_view name = written;
      if (written.find('\\') != std::string_view::npos) {
        mText.Unescape(mText.Offset(written) - 1, unescaped);
        name = unescaped;
      }
      // A name given twice means its last value.
      for (auto& [field, value] : wanted) {
        if (field == name) value = at;
      }
    });
    const json::Field* field = fields.begin();
    for (const auto& [name, at] : wanted) {
      // An absent or null member leaves its field as it is.
      if (at != kAbsent && mText.At(at) != 'n' && mError.empty()) {
        Reader reader(mText, at, name, mError, mRoom);
        field->Accept(reader);
      }
      ++field;
    }
  }

  void BeginList(std::size_t) override { throw std::logic_error("reading only reads"); }
  void Item(json::Field) override { throw std::logic_error("reading only reads"); }

  void ReadItems(bool areRows, json::FunctionRef<void(json::Codec&)> each) override {
    if (mIsNull) return;
    if (mText.At(mAt) != '[') return Fail("an array");
    mText.ForEach(mAt, [&](std::string_view, std::size_t at) {
      if (!mError.empty()) return;
      if (!areRows) {
        Reader item(mText, at, mName, mError, mRoom, true);
        return each(item);
      }
      if (mText.At(at) == 'n') return;
      std::string rowError;
      Reader row(mText, at, mName, rowError, mRoom);
      each(row);
    });
  }

  void LeaveOut() override { ++mRoom.leftOut; }
  bool TakeItem() override {
    if (mRoom.kept == json::kMostItems) {
      ++mRoom.leftOut;
      return false;
    }
    ++mRoom.kept;
    return true;
  }
  bool Failed() const override { return !mError.empty(); }

 private:
  static constexpr std::size_t kMostFields = 64;
  /// Two escapes, such as those of a surrogate pair.
  static constexpr std::size_t kLongestEscape = 12;

  bool IsString() const { return mText.At(mAt) == '"'; }

  /// Reads the text written as `written`, the start of a longer one, and ends it at a character's edge.
  static void ReadBeginning(std::string_view written, std::string& value) {
    // Not inside an escape: what follows the last run of backslashes near the end is left out.
    if (const std::size_t slash = written.find_last_of('\\');
        slash != std::string_view::npos && slash + kLongestEscape > written.size()) {
      std::size_t cut = slash;
      while (cut > 0 && written[cut - 1] == '\\') --cut;
      written = written.substr(0, cut);
    }
    std::string quoted;
    quoted.reserve(written.size() + 2);
    quoted.append("\"").append(written).append("\"");
    Text(quoted).Unescape(0, value);
    std::size_t last = value.size();
    while (last > 0 && (static_cast<unsigned char>(value[last - 1]) & 0xc0) == 0x80) --last;
    if (last == 0) return;
    const auto lead = static_cast<unsigned char>(value[last - 1]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (value.size() - (last - 1) < length) value.resize(last - 1);
  }
  std::optional<std::int64_t> Number() const {
    const char first = mText.At(mAt);
    return first == '-' || (first >= '0' && first <= '9') ? Int64Of(mText.Token(mAt)) : std::nullopt;
  }

  template <class Found, class T>
  void Take(const Found& found, T& value, std::string_view expected) {
    if (!found) return Fail(expected);
    value = T(*found);
  }

  void Fail(std::string_view expected) {
    if (mError.empty()) mError.append(mName).append(" is not ").append(expected);
  }

  const Text& mText;
  std::size_t mAt;
  std::string_view mName;
  std::string& mError;
  Room& mRoom;
  bool mIsNull;
};

/// Checks that a text is one JSON value, in one pass and keeping nothing. A `\u` escape may name half of a
/// surrogate pair, which reads as U+FFFD; the bytes must be UTF-8.
class Checker {
 public:
  explicit Checker(std::string_view text) : mText(text) {}

  /// Empty when well-formed, else why not.
  std::string Run() {
    Space();
    if (!Value()) return Failure();
    Space();
    if (mAt != mText.size()) {
      mError = "text after the value";
      return Failure();
    }
    return {};
  }

 private:
  /// As deep as the parser of old let a text go.
  static constexpr int kDeepest = 32;

  std::string Failure() const { return mError.empty() ? "syntax error" : mError; }

  char At() const { return mAt < mText.size() ? mText[mAt] : '\0'; }
  bool Fail(std::string_view why) {
    if (mError.empty()) mError = why;
    return false;
  }
  void Space() {
    while (mAt < mText.size() &&
           (mText[mAt] == ' ' || mText[mAt] == '\t' || mText[mAt] == '\n' || mText[mAt] == '\r'))
      ++mAt;
  }
  bool Literal(std::string_view word) {
    if (mText.substr(mAt, word.size()) != word) return Fail("syntax error");
    mAt += word.size();
    return true;
  }
  bool Digits() {
    const std::size_t start = mAt;
    while (At() >= '0' && At() <= '9') ++mAt;
    return mAt > start || Fail("syntax error");
  }
  bool Number() {
    if (At() == '-') ++mAt;
    if (At() == '0') {
      ++mAt;
    } else if (!Digits()) {
      return false;
    }
    if (At() == '.' && (++mAt, !Digits())) return false;
    if (At() == 'e' || At() == 'E') {
      ++mAt;
      if (At() == '+' || At() == '-') ++mAt;
      if (!Digits()) return false;
    }
    return true;
  }
  static bool IsHex(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f') ||
           (letter >= 'A' && letter <= 'F');
  }
  /// A UTF-8 sequence of more than one byte, which starts at `mAt`.
  bool Utf8() {
    const auto byte = [this](std::size_t at) {
      return at < mText.size() ? static_cast<unsigned char>(mText[at]) : 0u;
    };
    const unsigned lead = byte(mAt);
    const auto follows = [&](std::size_t at, unsigned low = 0x80, unsigned high = 0xbf) {
      return byte(at) >= low && byte(at) <= high;
    };
    std::size_t length = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
      length = follows(mAt + 1) ? 2 : 0;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      // No overlong forms, and no surrogates written as UTF-8.
      const unsigned low = lead == 0xe0 ? 0xa0 : 0x80;
      const unsigned high = lead == 0xed ? 0x9f : 0xbf;
      length = follows(mAt + 1, low, high) && follows(mAt + 2) ? 3 : 0;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      const unsigned low = lead == 0xf0 ? 0x90 : 0x80;
      const unsigned high = lead == 0xf4 ? 0x8f : 0xbf;
      length = follows(mAt + 1, low, high) && follows(mAt + 2) && follows(mAt + 3) ? 4 : 0;
    }
    if (length == 0) return Fail("not UTF-8");
    mAt += length;
    return true;
  }
  bool String() {
    ++mAt;  // the opening quote
    while (true) {
      // The plain letters first, many at a time.
      while (mAt < mText.size()) {
        const auto letter = static_cast<unsigned char>(mText[mAt]);
        if (letter < 0x20 || letter == '"' || letter == '\\' || letter >= 0x80) break;
        ++mAt;
      }
      const char letter = At();
      if (mAt >= mText.size()) return Fail("a text without its end");
      if (letter == '"') {
        ++mAt;
        return true;
      }
      if (static_cast<unsigned char>(letter) >= 0x80) {
        if (!Utf8()) return false;
        continue;
      }
      if (letter != '\\') return Fail("a control character in a text");
      ++mAt;
      const char escaped = At();
      if (escaped == 'u') {
        for (std::size_t digit = 1; digit <= 4; ++digit) {
          if (!IsHex(mAt + digit < mText.size() ? mText[mAt + digit] : '\0')) return Fail("a bad escape");
        }
        mAt += 5;
      } else if (escaped && std::strchr("\"\\/bfnrt", escaped)) {
        ++mAt;
      } else {
        return Fail("a bad escape");
      }
    }
  }
  /// A list or object, with the depth counted; any other value.
  bool Value() {
    switch (At()) {
      case '{':
      case '[': return Nested();
      case '"': return String();
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return Number();
    }
  }
  bool Nested() {
    if (++mDepth > kDeepest) return Fail("too deep");
    const bool isObject = At() == '{';
    const char close = isObject ? '}' : ']';
    ++mAt;
    Space();
    if (At() == close) {
      ++mAt;
      --mDepth;
      return true;
    }
    while (true) {
      if (isObject) {
        if (At() != '"' || !String()) return Fail("syntax error");
        Space();
        if (At() != ':') return Fail("syntax error");
        ++mAt;
        Space();
      }
      if (!Value()) return false;
      Space();
      if (At() == ',') {
        ++mAt;
        Space();
        continue;
      }
      if (At() != close) return Fail("syntax error");
      ++mAt;
      --mDepth;
      return true;
    }
  }

  std::string_view mText;
  std::size_t mAt = 0;
  int mDepth = 0;
  std::string mError;
};

}  // namespace

std::string json::Encode(Field record) {
  boost::json::monotonic_resource memory;
  Value root(&memory);
  Writer writer(root);
  record.Accept(writer);
  return boost::json::serialize(root);
}

std::string json::Check(std::string_view text) {
  std::string error = Checker(text).Run();
  return error.empty() ? error : "not JSON: " + error;
}

json::Decoding json::Decode(std::string_view text, Field record, bool isChecked) {
  Decoding result;
  if (!isChecked) result.error = Check(text);
  if (!result.error.empty()) return result;
  const Text checked(text);
  Room room;
  Reader reader(checked, checked.SkipSpace(0), "the text", result.error, room);
  record.Accept(reader);
  result.leftOut = room.leftOut;
  return result;
}

/// The text of a well-formed object, and the texts unescaped from it, which `GetText` gives views of.
struct JsonObject::Members {
  std::string owned;
  std::string_view text;
  std::size_t longestText;
  mutable std::mutex mutex;
  mutable std::deque<std::string> unescaped;

  Text Walker() const { return Text(text); }

  /// Where the value at `path` starts. A name given twice means its last value, as in a parsed document:
  /// the members of an inner object that a later one of the same name replaced are gone with it.
  std::optional<std::size_t> Find(Path path) const {
    if (path.size() == 0 || path.size() > 2) return std::nullopt;
    const Text walker = Walker();
    std::optional<std::size_t> at = walker.LastMember(walker.SkipSpace(0), *path.begin());
    if (at && path.size() == 2) at = walker.LastMember(*at, path.begin()[1]);
    return at;
  }
};

std::optional<JsonObject> JsonObject::Over(std::string_view text, std::size_t longestText, bool isChecked) {
  if (Text(text).At(Text(text).SkipSpace(0)) != '{') return std::nullopt;
  if (!isChecked && !Checker(text).Run().empty()) return std::nullopt;
  JsonObject object;
  auto members = std::make_shared<Members>();
  members->text = text;
  members->longestText = longestText;
  object.mMembers = std::move(members);
  return object;
}

std::optional<JsonObject> JsonObject::Parse(std::string_view text, std::size_t longestText) {
  std::optional<JsonObject> object = Over(text, longestText);
  if (!object) return object;
  // Its own copy, so that it outlives the text.
  auto members = std::const_pointer_cast<Members>(object->mMembers);
  members->owned = std::string(text);
  members->text = members->owned;
  return object;
}

std::optional<int> JsonObject::GetInt(std::string_view name) const {
  const std::optional<std::size_t> at = mMembers->Find({name});
  if (!at) return std::nullopt;
  const Text walker = mMembers->Walker();
  if (walker.At(*at) == '"') {
    std::string digits;
    walker.Unescape(*at, digits);
    return IntOfDigits(digits);
  }
  const std::optional<std::int64_t> number = Int64Of(walker.Token(*at));
  return number ? IntOf(*number) : std::nullopt;
}

std::optional<std::string> JsonObject::GetString(Path path) const {
  const std::optional<std::string_view> text = GetText(path);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string_view> JsonObject::TakeText(std::string& text, std::string_view object,
                                                     std::string_view member) const {
  const Text checked(text);
  const std::optional<std::size_t> outer = checked.LastMember(checked.SkipSpace(0), object);
  const std::optional<std::size_t> at = outer ? checked.LastMember(*outer, member) : std::nullopt;
  if (!at || checked.At(*at) != '"') return std::nullopt;
  InPlace target(text.data() + *at);
  checked.Unescape(*at, target);
  return target.Written();
}

std::optional<std::string_view> JsonObject::GetText(Path path) const {
  const std::optional<std::size_t> at = mMembers->Find(path);
  const Text walker = mMembers->Walker();
  if (!at || walker.At(*at) != '"') return std::nullopt;
  const std::string_view written = walker.Token(*at);
  const std::string_view inside = written.substr(1, written.size() - 2);
  if (inside.find('\\') == std::string_view::npos) {
    if (inside.size() > mMembers->longestText) return std::nullopt;
    return inside;
  }
  std::string unescaped;
  walker.Unescape(*at, unescaped);
  if (unescaped.size() > mMembers->longestText) return std::nullopt;
  const std::scoped_lock lock(mMembers->mutex);
  return mMembers->unescaped.emplace_back(std::move(unescaped));
}

std::optional<bool> JsonObject::GetBool(Path path) const {
  const std::optional<std::size_t> at = mMembers->Find(path);
  if (!at) return std::nullopt;
  const char first = mMembers->Walker().At(*at);
  if (first == 't' || first == 'f') return first == 't';
  return std::nullopt;
}

}  // namespace quill
