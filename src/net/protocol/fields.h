#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Put last in a plain record: names the fields that travel as JSON members, in the order they are written.
/// A field is an int, an int64, a bool, a string, an enumeration, such a record, or a vector of any of these.
/// Every amount (chips, coins, credit, cash, a stake, a bet, a prize) is an int64; counts, chairs, commands,
/// record ids, sequence numbers, card codes and indexes are ints.
/// An optional field tells whether its member arrived; when empty it is written as its type's default. In a
/// list of records, a row that cannot be read is left out, and the rest are kept.
#define QUILL_FIELDS(...)                      \
  template <class Codec>                       \
  void VisitFields(Codec& codec) {             \
    codec.Record(#__VA_ARGS__, {__VA_ARGS__}); \
  }

namespace quill::json {

class Codec;

template <class T>
void Visit(Codec& codec, T& value);

/// The most items that the lists of one message keep together: more than any page shows, and few enough that
/// a message of empty rows costs a bounded amount of memory. What is left out is counted.
inline constexpr std::size_t kMostItems = 100'000;

/// The most bytes that a text from outside keeps: more than any page shows, a scrolling text of 200,000
/// letters included. A longer one loses its end, at a character's edge.
inline constexpr std::size_t kLongestText = 1 << 20;

/// A reference to a value of any supported type, so that the JSON library stays in one source file.
class Field {
 public:
  template <class T>
  requires(!std::is_same_v<std::remove_const_t<T>, Field>)
      Field(T& value)  // implicit: a field list is a plain list of names
      : mValue(&value), mVisit([](Codec& codec, void* target) { Visit(codec, *static_cast<T*>(target)); }) {}

  void Accept(Codec& codec) const { mVisit(codec, mValue); }

 private:
  void* mValue;
  void (*mVisit)(Codec&, void*);
};

/// A callable that is borrowed for the length of a call.
template <class Signature>
class FunctionRef;
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
 public:
  template <class Callable>
  requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>)
      FunctionRef(Callable&& callable)  // implicit: it stands for the callable
      : mCallable(const_cast<void*>(static_cast<const void*>(&callable))),
        mCall([](void* target, Arguments... arguments) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(target))(
              std::forward<Arguments>(arguments)...);
        }) {}

  Result operator()(Arguments... arguments) const {
    return mCall(mCallable, std::forward<Arguments>(arguments)...);
  }

 private:
  void* mCallable;
  Result (*mCall)(void*, Arguments...);
};

/// One direction of the mapping between records and JSON. Only a reading codec changes what it visits.
class Codec {
 public:
  virtual ~Codec() = default;
  virtual bool IsReading() const = 0;
  virtual void Scalar(int& value) = 0;
  virtual void Scalar(std::int64_t& value) = 0;
  virtual void Scalar(bool& value) = 0;
  virtual void Scalar(std::string& value) = 0;
  /// `names` holds the fields' names, separated by commas.
  virtual void Record(std::string_view names, std::initializer_list<Field> fields) = 0;

  // Writing a list: its length, then each item.
  virtual void BeginList(std::size_t size) = 0;
  virtual void Item(Field item) = 0;

  // Reading a list: item by item, so that nothing is made for an item that is not kept.

  /// Calls `each` with a codec at every item in order. When `areRows`, an item is a record of its own: a row
  /// that is null or cannot be read fails only itself (see `Failed`), and a null row is not visited.
  virtual void ReadItems(bool areRows, FunctionRef<void(Codec&)> each) = 0;
  /// Takes room for one more kept item of the message, false once `kMostItems` are kept.
  virtual bool TakeItem() { return true; }
  /// Counts an item that a list with room for fewer leaves out.
  virtual void LeaveOut() {}
  /// The value visited so far could not be read.
  virtual bool Failed() const { return false; }
};

template <class T>
concept IsRecord = requires(T& value, Codec& codec) {
  value.VisitFields(codec);
};

/// Reads a list item by item, calling `keep` with each item that could be read, within the message's room.
template <class T, class Keep>
void ReadItems(Codec& codec, Keep keep) {
  codec.ReadItems(IsRecord<T>, [&keep](Codec& item) {
    if (!item.TakeItem()) return;
    T value{};
    Visit(item, value);
    if (!item.Failed()) keep(std::move(value));
  });
}

template <class T>
void VisitContainer(Codec& codec, std::vector<T>& list) {
  if (!codec.IsReading()) {
    codec.BeginList(list.size());
    for (T& item : list) codec.Item(item);
    return;
  }
  list.clear();
  ReadItems<T>(codec, [&list](T&& value) { list.push_back(std::move(value)); });
  list.shrink_to_fit();
}

template <class T>
void VisitContainer(Codec& codec, std::optional<T>& value) {
  if (codec.IsReading()) value.emplace();
  T absent{};
  Visit(codec, value ? *value : absent);
}

template <class T>
void Visit(Codec& codec, T& value) {
  if constexpr (std::is_enum_v<T>) {
    int number = static_cast<int>(value);
    codec.Scalar(number);
    if (codec.IsReading()) value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
    codec.Scalar(value);
  } else if constexpr (IsRecord<T>) {
    value.VisitFields(codec);
  } else {
    VisitContainer(codec, value);
  }
}

}  // namespace quill::json
