#include "net/protocol/json.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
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

std::optional<int> IntOfNumber(const Value& value) {
  const std::int64_t* number = value.if_int64();
  return number ? IntOf(*number) : std::nullopt;
}

std::optional<int> IntOfNumberOrDigits(const Value& value) {
  const boost::json::string* digits = value.if_string();
  return digits ? IntOfDigits(*digits) : IntOfNumber(value);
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

class Reader final : public json::Codec {
 public:
  /// `name` is the member being read; the first failure is left in `error`.
  Reader(const Value& source, std::string_view name, std::string& error)
      : mSource(source), mName(name), mError(error) {}

  bool IsReading() const override { return true; }

  void Scalar(int& value) override {
    const bool isCommand = mName == "cmd" || mName == "subcmd";
    Take(isCommand ? IntOfNumberOrDigits(mSource) : IntOfNumber(mSource), value, "a 32-bit integer");
  }
  void Scalar(std::int64_t& value) override { Take(mSource.if_int64(), value, "a 64-bit integer"); }
  void Scalar(bool& value) override { Take(mSource.if_bool(), value, "true or false"); }
  void Scalar(std::string& value) override { Take(mSource.if_string(), value, "a string"); }

  void Record(std::string_view names, std::initializer_list<json::Field> fields) override {
    const boost::json::object* members = mSource.if_object();
    if (!members) return Fail("an object");
    for (const json::Field& field : fields) {
      const std::string_view name = TakeName(names);
      if (const Value* member = members->if_contains(name)) Read(*member, name, field);
    }
  }

  std::size_t BeginList(std::size_t) override {
    if (mSource.is_array()) return mSource.get_array().size();
    Fail("an array");
    return 0;
  }

  void Item(std::size_t index, json::Field item) override { Read(mSource.get_array()[index], mName, item); }

  bool Row(std::size_t index, json::Field item) override {
    if (!mError.empty()) return false;
    const Value& source = mSource.get_array()[index];
    if (source.is_null()) return false;
    std::string rowError;
    Reader reader(source, mName, rowError);
    item.Accept(reader);
    return rowError.empty();
  }

 private:
  void Read(const Value& source, std::string_view name, const json::Field& field) {
    if (source.is_null() || !mError.empty()) return;
    Reader reader(source, name, mError);
    field.Accept(reader);
  }

  template <class Found, class T>
  void Take(const Found& found, T& value, std::string_view expected) {
    if (!found) return Fail(expected);
    value = T(*found);
  }

  void Fail(std::string_view expected) { mError.append(mName).append(" is not ").append(expected); }

  const Value& mSource;
  std::string_view mName;
  std::string& mError;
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
  boost::json::monotonic_resource memory;
  boost::json::error_code syntax;
  const Value root = boost::json::parse(text, syntax, &memory);
  if (syntax) return "not JSON: " + syntax.message();
  std::string error;
  Reader reader(root, "the text", error);
  record.Accept(reader);
  return error;
}

namespace {

/// `std::monostate` for a value of another kind, such as a list.
using Scalar = std::variant<std::monostate, std::int64_t, std::string, bool>;
/// A member of an object inside the outer one is named by both names, joined by `kJoin`.
using Scalars = std::vector<std::pair<std::string, Scalar>>;
constexpr char kJoin = '\x1f';

std::string JoinedName(JsonObject::Path path) {
  std::string name;
  bool first = true;
  for (const std::string_view part : path) {
    if (!std::exchange(first, false)) name += kJoin;
    name.append(part);
  }
  return name;
}

/// Collects the numbers, texts and truths of the outer object, and of the objects that are its members,
/// while the parser checks the whole text.
class OuterMembers {
 public:
  static constexpr std::size_t max_object_size = std::size_t(-1);
  static constexpr std::size_t max_array_size = std::size_t(-1);
  static constexpr std::size_t max_key_size = std::size_t(-1);
  static constexpr std::size_t max_string_size = std::size_t(-1);

  using Error = boost::json::error_code;
  using View = boost::json::string_view;

  explicit OuterMembers(Scalars& target) : mTarget(target) {}

  bool on_document_begin(Error&) { return true; }
  bool on_document_end(Error&) { return true; }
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
      mTarget.emplace_back(std::exchange(mKey, {}), std::monostate{});
    } else {
      mTarget.emplace_back(mOuterKey + kJoin + std::exchange(mKey, {}), std::monostate{});
    }
    return true;
  }
  bool on_string_part(View part, std::size_t, Error&) { return Append(mText, part); }
  bool on_string(View part, std::size_t, Error&) {
    Append(mText, part);
    return !IsKept() || Keep(std::exchange(mText, {}));
  }
  bool on_number_part(View, Error&) { return true; }
  bool on_int64(std::int64_t number, View, Error&) { return !IsKept() || Keep(number); }
  bool on_uint64(std::uint64_t, View, Error&) { return true; }
  bool on_double(double, View, Error&) { return true; }
  bool on_bool(bool truth, Error&) { return !IsKept() || Keep(truth); }
  bool on_null(Error&) { return true; }
  bool on_comment_part(View, Error&) { return true; }
  bool on_comment(View, Error&) { return true; }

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
  bool Keep(Scalar value) {
    mTarget.back().second = std::move(value);
    return true;
  }

  Scalars& mTarget;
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

  const Scalar* Find(Path path) const {
    const std::string name = JoinedName(path);
    // A name given twice means its last value, as in a parsed document.
    const auto found = std::find_if(members.rbegin(), members.rend(),
                                    [&](const auto& member) { return member.first == name; });
    return found == members.rend() ? nullptr : &found->second;
  }
};

std::optional<JsonObject> JsonObject::Parse(std::string_view text) {
  auto members = std::make_shared<Members>();
  boost::json::basic_parser<OuterMembers> parser(boost::json::parse_options{}, members->members);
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
  const Scalar* member = mMembers->Find(path);
  const auto* text = member ? std::get_if<std::string>(member) : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<bool> JsonObject::GetBool(Path path) const {
  const Scalar* member = mMembers->Find(path);
  const auto* truth = member ? std::get_if<bool>(member) : nullptr;
  return truth ? std::optional(*truth) : std::nullopt;
}

}  // namespace quill
