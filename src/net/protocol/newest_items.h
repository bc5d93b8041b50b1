#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "net/protocol/fields.h"

namespace quill::ClientProto {

/// Which items of a longer list a `BoundedList` keeps.
enum class Keeping { First, Newest };

/// At most `N` items of a list, for a list that no page shows more of: a longer list loses the others as it
/// is read, before they take any memory. It is written whole.
template <class T, std::size_t N, Keeping kKeeps>
class BoundedList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  BoundedList(std::vector<T> items) : std::vector<T>(std::move(items)) {}  // implicit: it is such a list
};

/// The last `N` items of a list whose newest items come last.
template <class T, std::size_t N>
using NewestItems = BoundedList<T, N, Keeping::Newest>;
/// The first `N` items, such as the chairs of a table.
template <class T, std::size_t N>
using FirstItems = BoundedList<T, N, Keeping::First>;

/// More rows than any table has chairs: a list of a room's seated players, or of what happened to them in a
/// hand, keeps no more.
constexpr std::size_t kMostChairRows = 16;
template <class T>
using ChairRows = FirstItems<T, kMostChairRows>;

template <class T, std::size_t N, Keeping kKeeps>
void VisitContainer(json::Codec& codec, BoundedList<T, N, kKeeps>& list) {
  std::vector<T>& items = list;
  if (!codec.IsReading()) {
    codec.BeginList(items.size());
    for (T& item : items) codec.Item(item);
    return;
  }
  items.clear();
  // The newest are kept in a ring, put in order at the end.
  std::size_t next = 0;
  codec.ReadItems(json::IsRecord<T>, [&](json::Codec& item) {
    if (kKeeps == Keeping::First && items.size() == N) return item.LeaveOut();
    if (kKeeps == Keeping::First && !item.TakeItem()) return;
    T value{};
    json::Visit(item, value);
    if (item.Failed()) return;
    if (items.size() < N) return items.push_back(std::move(value));
    // The oldest goes.
    item.LeaveOut();
    items[next] = std::move(value);
    next = (next + 1) % N;
  });
  std::rotate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(next), items.end());
}

}  // namespace quill::ClientProto
