#include "net/protocol/json.h"

#include <boost/json.hpp>
#include <charconv>
#include <utility>

namespace quill {
namespace {

using Value = boost::json::value;

/// Removes the first name from a list such as "cmd, body".
std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

std::optional<int> IntOfNumber(const Value& value) {
  const std::int64_t* number = value.if_int64();
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<int> IntOfNumberOrDigits(const Value& value) {
  const boost::json::string* digits = value.if_string();
  if (!digits) return IntOfNumber(value);
  int number = 0;
  const auto [end, error] = std::from_chars(digits->begin(), digits->end(), number);
  if (error != std::errc{} || end != digits->end()) return std::nullopt;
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

struct JsonObject::Members {
  Value root;
};

std::optional<JsonObject> JsonObject::Parse(std::string_view text) {
  boost::json::error_code syntax;
  Value root =
      boost::json::parse(text, syntax, boost::json::make_shared_resource<boost::json::monotonic_resource>());
  if (syntax || !root.is_object()) return std::nullopt;
  JsonObject object;
  object.mMembers = std::make_shared<const Members>(Members{std::move(root)});
  return object;
}

namespace {

/// None unless each name of `path` but the last is that of an object.
const Value* Find(const Value& root, JsonObject::Path path) {
  const Value* member = &root;
  for (const std::string_view name : path) {
    const boost::json::object* object = member->if_object();
    member = object ? object->if_contains(name) : nullptr;
    if (!member) return nullptr;
  }
  return member;
}

}  // namespace

std::optional<int> JsonObject::GetInt(std::string_view name) const {
  const Value* member = Find(mMembers->root, {name});
  return member ? IntOfNumberOrDigits(*member) : std::nullopt;
}

std::optional<std::string> JsonObject::GetString(Path path) const {
  const Value* member = Find(mMembers->root, path);
  if (!member || !member->is_string()) return std::nullopt;
  return std::string(member->get_string());
}

std::optional<bool> JsonObject::GetBool(Path path) const {
  const Value* member = Find(mMembers->root, path);
  if (!member || !member->is_bool()) return std::nullopt;
  return member->get_bool();
}

}  // namespace quill
