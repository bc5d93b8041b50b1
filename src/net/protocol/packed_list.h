#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/protocol/fields.h"

namespace quill {

namespace json {
/// Appends the fields of `record` to `bytes` in their order, without names: numbers as they lie in memory,
/// texts and lists after their length.
void Pack(Field record, std::string& bytes);
/// Reads back into `record` what `Pack` wrote. An optional field comes back present.
void Unpack(std::string_view bytes, Field record);
}  // namespace json

namespace ClientProto {

/// The bytes of packed rows, in blocks that are written once and then only read, so that copies of a list
/// share them.
class PackedRows {
 public:
  PackedRows() = default;
  PackedRows(const PackedRows& other) : mBlocks(other.mBlocks), mRows(other.mRows) {}
  PackedRows(PackedRows&& other) noexcept
      : mBlocks(std::move(other.mBlocks)),
        mRows(std::move(other.mRows)),
        mFree(std::exchange(other.mFree, nullptr)),
        mFreeBytes(std::exchange(other.mFreeBytes, 0)) {}
  PackedRows& operator=(PackedRows other) noexcept {
    std::swap(mBlocks, other.mBlocks);
    std::swap(mRows, other.mRows);
    std::swap(mFree, other.mFree);
    std::swap(mFreeBytes, other.mFreeBytes);
    return *this;
  }

  std::size_t size() const { return mRows.size(); }
  /// Throws `std::out_of_range` past the end.
  std::string_view Row(std::size_t index) const;
  /// Adds a row.
  void Add(std::string_view bytes);
  /// Puts other bytes in the place of a row; those that it had stay in their block.
  void Replace(std::size_t index, std::string_view bytes);
  void Erase(std::size_t index);
  void ShrinkToFit() { mRows.shrink_to_fit(); }

 private:
  std::vector<std::shared_ptr<char[]>> mBlocks;
  /// Where the bytes go, and gives them their place.
  std::string_view Store(std::string_view bytes);

  std::vector<std::string_view> mRows;
  /// The part of the last block that no row has yet: a copy starts a block of its own.
  char* mFree = nullptr;
  std::size_t mFreeBytes = 0;
};

/// Rows of one record kept as packed bytes, for a list that the server may make as long as it likes while a
/// page shows a few rows of it: a row is a record again only when it is asked for, and a copy shares the
/// bytes. It travels as a list of records.
template <class Row>
class PackedList {
 public:
  PackedList() = default;
  template <class Iterator>
  PackedList(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }

  std::size_t size() const { return mRows.size(); }
  bool empty() const { return mRows.size() == 0; }
  /// Throws `std::out_of_range` past the end.
  Row at(std::size_t index) const {
    Row row;
    json::Unpack(mRows.Row(index), row);
    return row;
  }
  void push_back(const Row& row) { mRows.Add(Packed(row)); }
  /// Throws `std::out_of_range` past the end.
  void Replace(std::size_t index, const Row& row) { mRows.Replace(index, Packed(row)); }
  void erase(std::size_t index) { mRows.Erase(index); }
  void clear() { *this = PackedList(); }
  void ShrinkToFit() {
    mRows.ShrinkToFit();
    mScratch = {};
  }
  /// The last row for which `matches` holds.
  template <class Predicate>
  std::optional<std::size_t> FindLast(Predicate matches) const {
    for (std::size_t index = size(); index-- > 0;) {
      if (matches(at(index))) return index;
    }
    return std::nullopt;
  }

 private:
  std::string_view Packed(const Row& row) {
    mScratch.clear();
    json::Pack(const_cast<Row&>(row), mScratch);  // packing only reads
    return mScratch;
  }

  PackedRows mRows;
  std::string mScratch;
};

/// Reads and writes the list as a JSON list of rows. A row that cannot be read is left out.
template <class Row>
void VisitContainer(json::Codec& codec, PackedList<Row>& list) {
  if (!codec.IsReading()) {
    codec.BeginList(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
      Row row = list.at(index);
      codec.Item(row);
    }
    return;
  }
  list.clear();
  json::ReadItems<Row>(codec, [&list](Row&& row) { list.push_back(row); });
  list.ShrinkToFit();
}

}  // namespace ClientProto
}  // namespace quill
