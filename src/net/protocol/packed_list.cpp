/*
 * Turns a record into plain bytes and back by passing it through two codecs, and stores such bytes
 * as the rows of a list. No names or types are written, so unpacking works only when the record
 * visits the same fields in the same order as in packing. The bytes of a stored row are not
 * overwritten, which lets copies of a list share the blocks; a changed row gets new room instead.
 */
#include "net/protocol/packed_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quill::json {
namespace {

// An `int` 7 followed by the text "ab" becomes 14 bytes where `int` has 4 and `std::size_t` has 8:
// the number, the length 2, then the two characters.
class Packer final : public Codec {
 public:
  explicit Packer(std::string& bytes) : mBytes(bytes) {}

  bool IsReading() const override { return false; }
  void Scalar(int& value) override { Put(value); }
  void Scalar(std::int64_t& value) override { Put(value); }
  void Scalar(bool& value) override { Put(value); }
  void Scalar(std::string& value) override {
    Put(value.size());
    mBytes += value;
  }
  void Record(std::string_view, std::initializer_list<Field> fields) override {
    for (const Field& field : fields) field.Accept(*this);
  }
  void BeginList(std::size_t size) override { Put(size); }
  void Item(Field item) override { item.Accept(*this); }
  void ReadItems(bool, FunctionRef<void(Codec&)>) override { throw std::logic_error("packing only writes"); }

 private:
  template <class T>
  void Put(T value) {
    mBytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  std::string& mBytes;
};

// Each read takes its bytes off the front of `mBytes`, so what is left begins with the next field.
class Unpacker final : public Codec {
 public:
  explicit Unpacker(std::string_view bytes) : mBytes(bytes) {}

  bool IsReading() const override { return true; }
  void Scalar(int& value) override { Take(value); }
  void Scalar(std::int64_t& value) override { Take(value); }
  void Scalar(bool& value) override { Take(value); }
  void Scalar(std::string& value) override {
    std::size_t size = 0;
    Take(size);
    // Without this `substr` would quietly give a shorter text, and `remove_prefix` past the end is
    // undefined.
    if (mBytes.size() < size) throw std::out_of_range("a packed row ends early");
    value.assign(mBytes.substr(0, size));
    mBytes.remove_prefix(size);
  }
  void Record(std::string_view, std::initializer_list<Field> fields) override {
    for (const Field& field : fields) field.Accept(*this);
  }
  void BeginList(std::size_t) override { throw std::logic_error("unpacking only reads"); }
  void Item(Field) override { throw std::logic_error("unpacking only reads"); }
  /// The rows were packed as they were read: each is there, and none takes room again.
  void ReadItems(bool, FunctionRef<void(Codec&)> each) override {
    std::size_t size = 0;
    Take(size);
    // Nothing marks where an item ends, so `each` has to read exactly one whole item per call.
    for (std::size_t index = 0; index < size; ++index) each(*this);
  }

 private:
  template <class T>
  void Take(T& value) {
    if (mBytes.size() < sizeof value) throw std::out_of_range("a packed row ends early");
    // The value may lie at an unaligned address, so its bytes are copied out.
    std::memcpy(&value, mBytes.data(), sizeof value);
    mBytes.remove_prefix(sizeof value);
  }

  std::string_view mBytes;
};

}  // namespace

}  // namespace quill::json

namespace quill::ClientProto {
namespace {

/// Small enough to come from the heap, large enough that a long list needs few.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

std::string_view PackedRows::Row(std::size_t index) const {
  if (index >= mRows.size()) throw std::out_of_range("no such row");
  return mRows[index];
}

std::string_view PackedRows::Store(std::string_view bytes) {
  if (bytes.size() > kBlockBytes / 4) {
    // A large row has a block of its own, and the shared block stays open.
    char* const start = mBlocks.emplace_back(std::make_shared_for_overwrite<char[]>(bytes.size())).get();
    std::ranges::copy(bytes, start);
    return {start, bytes.size()};
  }
  // A new or copied list has no free bytes, so its first small row that is not empty opens a
  // block: a copy does not write into the block that the original is still filling.
  if (bytes.size() > mFreeBytes) {
    mFree = mBlocks.emplace_back(std::make_shared_for_overwrite<char[]>(kBlockBytes)).get();
    mFreeBytes = kBlockBytes;
  }
  char* const start = mFree;
  std::ranges::copy(bytes, start);
  mFree += bytes.size();
  mFreeBytes -= bytes.size();
  return {start, bytes.size()};
}

void PackedRows::Add(std::string_view bytes) { mRows.push_back(Store(bytes)); }

void PackedRows::Replace(std::size_t index, std::string_view bytes) {
  Row(index);
  // Copies of the list may still show the old bytes, so the new ones go elsewhere and only this
  // list's view changes.
  mRows[index] = Store(bytes);
}

void PackedRows::Erase(std::size_t index) {
  Row(index);
  mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace quill::ClientProto

namespace quill::json {

void Pack(Field record, std::string& bytes) {
  Packer packer(bytes);
  record.Accept(packer);
}

// Throws `std::out_of_range` when the bytes run out, with the fields before that already filled.
void Unpack(std::string_view bytes, Field record) {
  Unpacker unpacker(bytes);
  record.Accept(unpacker);
}

}  // namespace quill::json
