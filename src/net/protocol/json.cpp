#include "net/protocol/json.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
#include <cstring>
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

  std::size_t BeginList(std::size_t size) override {
    mTarget.emplace_array().resize(size);
    return size;
  }

  void Item(std::size_t index, json::Field item) override {
    Writer element(mTarget.get_array()[index]);
    item.Accept(element);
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
        // The parser has let through only whole pairs of surrogates.
        if (code >= 0xd800 && code < 0xdc00 && i + 6 < end && mText[i + 1] == '\\' && mText[i + 2] == 'u') {
          code = 0x10000 + ((code - 0xd800) << 10) + (hex(i + 3) - 0xdc00);
          i += 6;
        }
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

class Reader final : public json::Codec {
 public:
  /// Reads the value that starts at `at`; `name` is the member being read; the first failure is left in
  /// `error`.
  Reader(const Text& text, std::size_t at, std::string_view name, std::string& error)
      : mText(text), mAt(at), mName(name), mError(error) {}

  bool IsReading() const override { return true; }

  void Scalar(int& value) override {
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
  void Scalar(std::int64_t& value) override { Take(Number(), value, "a 64-bit integer"); }
  void Scalar(bool& value) override {
    const char first = mText.At(mAt);
    Take(first == 't' || first == 'f' ? std::optional(first == 't') : std::nullopt, value, "true or false");
  }
  void Scalar(std::string& value) override {
    if (!IsString()) return Fail("a string");
    mText.Unescape(mAt, value);
  }

  void Record(std::string_view names, std::initializer_list<json::Field> fields) override {
    if (mText.At(mAt) != '{') return Fail("an object");
    constexpr std::size_t kAbsent = std::string_view::npos;
    std::vector<std::pair<std::string_view, std::size_t>> found;
    found.reserve(fields.size());
    for (std::size_t field = 0; field < fields.size(); ++field) found.emplace_back(TakeName(names), kAbsent);
    std::string unescaped;
    mText.ForEach(mAt, [&](std::string_view written, std::size_t at) {
      std::string_view name = written;
      if (written.find('\\') != std::string_view::npos) {
        mText.Unescape(mText.Offset(written) - 1, unescaped);
        name = unescaped;
      }
      // A name given twice means its last value.
      for (auto& [wanted, value] : found) {
        if (wanted == name) value = at;
      }
    });
    const json::Field* field = fields.begin();
    for (const auto& [name, at] : found) {
      if (at != kAbsent) Read(at, name, *field);
      ++field;
    }
  }

  std::size_t BeginList(std::size_t) override {
    if (mText.At(mAt) != '[') {
      Fail("an array");
      return 0;
    }
    mItems.clear();
    mText.ForEach(mAt, [this](std::string_view, std::size_t at) { mItems.push_back(at); });
    return mItems.size();
  }

  void Item(std::size_t index, json::Field item) override { Read(mItems.at(index), mName, item); }

  bool Row(std::size_t index, json::Field item) override {
    if (!mError.empty()) return false;
    const std::size_t at = mItems.at(index);
    if (mText.At(at) == 'n') return false;
    std::string rowError;
    Reader reader(mText, at, mName, rowError);
    item.Accept(reader);
    return rowError.empty();
  }

 private:
  bool IsString() const { return mText.At(mAt) == '"'; }
  std::optional<std::int64_t> Number() const {
    const char first = mText.At(mAt);
    return first == '-' || (first >= '0' && first <= '9') ? Int64Of(mText.Token(mAt)) : std::nullopt;
  }

  void Read(std::size_t at, std::string_view name, const json::Field& field) {
    if (mText.At(at) == 'n' || !mError.empty()) return;
    Reader reader(mText, at, name, mError);
    field.Accept(reader);
  }

  template <class Found, class T>
  void Take(const Found& found, T& value, std::string_view expected) {
    if (!found) return Fail(expected);
    value = T(*found);
  }

  void Fail(std::string_view expected) { mError.append(mName).append(" is not ").append(expected); }

  const Text& mText;
  std::size_t mAt;
  std::string_view mName;
  std::string& mError;
  /// Where each item of the list being read starts.
  std::vector<std::size_t> mItems;
};

/// Checks the text and keeps nothing; a handler that keeps something hides what it needs.
class Checker {
 public:
  static constexpr std::size_t max_object_size = std::size_t(-1);
  static constexpr std::size_t max_array_size = std::size_t(-1);
  static constexpr std::size_t max_key_size = std::size_t(-1);
  static constexpr std::size_t max_string_size = std::size_t(-1);

  using Error = boost::json::error_code;
  using View = boost::json::string_view;

  bool on_document_begin(Error&) { return true; }
  bool on_document_end(Error&) { return true; }
  bool on_object_begin(Error&) { return true; }
  bool on_object_end(std::size_t, Error&) { return true; }
  bool on_array_begin(Error&) { return true; }
  bool on_array_end(std::size_t, Error&) { return true; }
  bool on_key_part(View, std::size_t, Error&) { return true; }
  bool on_key(View, std::size_t, Error&) { return true; }
  bool on_string_part(View, std::size_t, Error&) { return true; }
  bool on_string(View, std::size_t, Error&) { return true; }
  bool on_number_part(View, Error&) { return true; }
  bool on_int64(std::int64_t, View, Error&) { return true; }
  bool on_uint64(std::uint64_t, View, Error&) { return true; }
  bool on_double(double, View, Error&) { return true; }
  bool on_bool(bool, Error&) { return true; }
  bool on_null(Error&) { return true; }
  bool on_comment_part(View, Error&) { return true; }
  bool on_comment(View, Error&) { return true; }
};

}  // namespace

std::string json::Encode(Field record) {
  boost::json::monotonic_resource memory;
  Value root(&memory);
  Writer writer(root);
  record.Accept(writer);
  return boost::json::serialize(root);
}

std::string json::Decode(std::string_view text, Field record) {
  boost::json::basic_parser<Checker> parser(boost::json::parse_options{});
  boost::json::error_code syntax;
  const std::size_t read = parser.write_some(false, text.data(), text.size(), syntax);
  if (!syntax && read != text.size()) syntax = boost::json::error::extra_data;
  if (syntax) return "not JSON: " + syntax.message();
  const Text checked(text);
  std::string error;
  Reader reader(checked, checked.SkipSpace(0), "the text", error);
  record.Accept(reader);
  return error;
}

namespace {

/// `std::monostate` for a value of another kind, such as a list.
using Scalar = std::variant<std::monostate, std::int64_t, std::string, bool>;
/// A member of the outer object, or of an object that is a member of it.
struct Member {
  std::string name;
  /// For a member of an inner object, its name there; `name` is then the inner object's.
  std::optional<std::string> inner;
  Scalar value;
};
using Scalars = std::vector<Member>;

/// Collects the numbers, texts and truths of the outer object, and of the objects that are its members,
/// while the parser checks the whole text.
class OuterMembers : public Checker {
 public:
  OuterMembers(Scalars& target, std::size_t longestText) : mTarget(target), mLongestText(longestText) {}

  bool on_object_begin(Error&) {
    mIsObject = mIsObject || mOpen.empty();
    mOpen.push_back(true);
    return true;
  }
  bool on_object_end(std::size_t, Error&) { return Close(); }
  bool on_array_begin(Error& error) {
    // The text must be one object: an outer list need not be read to its end.
    if (mOpen.empty()) error = boost::json::error::syntax;
    mOpen.push_back(false);
    return !error;
  }
  bool on_array_end(std::size_t, Error&) { return Close(); }
  bool on_key_part(View part, std::size_t, Error&) { return Append(mKey, part); }
  bool on_key(View part, std::size_t, Error&) {
    Append(mKey, part);
    if (!IsKept()) return true;
    if (mOpen.size() == 1) {
      mOuterKey = mKey;
      mTarget.push_back({std::exchange(mKey, {}), std::nullopt, std::monostate{}});
    } else {
      mTarget.push_back({mOuterKey, std::exchange(mKey, {}), std::monostate{}});
    }
    return true;
  }
  bool on_string_part(View part, std::size_t, Error&) { return AppendText(part); }
  bool on_string(View part, std::size_t, Error&) {
    AppendText(part);
    if (std::exchange(mIsTooLong, false)) return true;
    return !IsKept() || Keep(std::exchange(mText, {}));
  }
  bool on_int64(std::int64_t number, View, Error&) { return !IsKept() || Keep(number); }
  bool on_bool(bool truth, Error&) { return !IsKept() || Keep(truth); }

  /// The text began with an object.
  bool IsObject() const { return mIsObject; }

 private:
  /// What is read now is a member of the outer object, or of an object that is a member of it; the values
  /// inside lists, and deeper, are checked but not kept.
  bool IsKept() const { return mOpen.size() == 1 || (mOpen.size() == 2 && mOpen[1]); }
  bool Close() {
    mOpen.pop_back();
    return true;
  }
  bool Append(std::string& target, View part) const {
    if (IsKept()) target.append(part.data(), part.size());
    return true;
  }
  /// A text beyond the longest kept is read as a value of another kind.
  bool AppendText(View part) {
    if (mIsTooLong || !IsKept()) return true;
    if (mText.size() + part.size() > mLongestText) {
      mIsTooLong = true;
      mText = {};
      return true;
    }
    return Append(mText, part);
  }
  bool Keep(Scalar value) {
    mTarget.back().value = std::move(value);
    return true;
  }

  Scalars& mTarget;
  std::size_t mLongestText;
  bool mIsTooLong = false;
  /// Whether each open value, outermost first, is an object (or else a list).
  std::vector<bool> mOpen;
  bool mIsObject = false;
  std::string mKey;
  std::string mOuterKey;
  std::string mText;
};

}  // namespace

/// The members of the outer object, and of the objects in it, that are numbers, texts or truths. Lists are
/// checked but not kept, so that a long one costs no memory when only the command of its message is looked
/// at.
struct JsonObject::Members {
  Scalars members;

  /// A name given twice means its last value, as in a parsed document: the members of an inner object that a
  /// later one of the same name replaced are gone with it.
  const Scalar* Find(Path path) const {
    if (path.size() == 0 || path.size() > 2) return nullptr;
    const std::string_view outer = *path.begin();
    const std::optional<std::string_view> inner =
        path.size() == 2 ? std::optional(path.begin()[1]) : std::nullopt;
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
      if (member->name != outer) continue;
      if (!member->inner) return inner ? nullptr : &member->value;
      if (inner && *member->inner == *inner) return &member->value;
    }
    return nullptr;
  }
};

std::optional<JsonObject> JsonObject::Parse(std::string_view text, std::size_t longestText) {
  auto members = std::make_shared<Members>();
  boost::json::basic_parser<OuterMembers> parser(boost::json::parse_options{}, members->members, longestText);
  boost::json::error_code syntax;
  const std::size_t read = parser.write_some(false, text.data(), text.size(), syntax);
  if (syntax || read != text.size() || !parser.handler().IsObject()) return std::nullopt;
  JsonObject object;
  object.mMembers = std::move(members);
  return object;
}

std::optional<int> JsonObject::GetInt(std::string_view name) const {
  const Scalar* member = mMembers->Find({name});
  if (!member) return std::nullopt;
  if (const auto* number = std::get_if<std::int64_t>(member)) return IntOf(*number);
  if (const auto* digits = std::get_if<std::string>(member)) return IntOfDigits(*digits);
  return std::nullopt;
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
  const Scalar* member = mMembers->Find(path);
  const auto* text = member ? std::get_if<std::string>(member) : nullptr;
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

std::optional<bool> JsonObject::GetBool(Path path) const {
  const Scalar* member = mMembers->Find(path);
  const auto* truth = member ? std::get_if<bool>(member) : nullptr;
  return truth ? std::optional(*truth) : std::nullopt;
}

}  // namespace quill
