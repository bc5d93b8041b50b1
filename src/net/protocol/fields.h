#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
  /// Takes the length of the list as it is and gives the length that it must have.
  virtual std::size_t BeginList(std::size_t size) = 0;
  virtual void Item(std::size_t index, Field item) = 0;
  /// An item that is a record of its own: false when it cannot be read, which fails only the row.
  virtual bool Row(std::size_t index, Field item) {
    Item(index, item);
    return true;
  }
};

template <class T>
concept IsRecord = requires(T& value, Codec& codec) {
  value.VisitFields(codec);
};

template <class T>
void VisitContainer(Codec& codec, std::vector<T>& list) {
  const std::size_t size = codec.BeginList(list.size());
  if (codec.IsReading()) list.assign(size, T{});
  if constexpr (IsRecord<T>) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
      if (!codec.Row(i, list[i])) continue;
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
    list.resize(kept);
  } else {
    for (std::size_t i = 0; i < size; ++i) codec.Item(i, list[i]);
  }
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
