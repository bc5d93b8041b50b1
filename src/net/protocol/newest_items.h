#pragma once

#include <cstddef>
#include <vector>

#include "net/protocol/fields.h"

namespace quill::ClientProto {

/// The last `N` items of a list whose newest items come last, for a list that no page shows more of: a longer
/// list loses its oldest items as it is read, before they take any memory. It is written whole.
template <class T, std::size_t N>
class NewestItems : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  NewestItems(std::vector<T> items) : std::vector<T>(std::move(items)) {}  // implicit: it is such a list
};

template <class T, std::size_t N>
void VisitContainer(json::Codec& codec, NewestItems<T, N>& list) {
  std::vector<T>& items = list;
  const std::size_t size = codec.BeginList(items.size());
  if (!codec.IsReading()) {
    for (std::size_t index = 0; index < size; ++index) codec.Item(index, items[index]);
    return;
  }
  const std::size_t first = size > N ? size - N : 0;
  items.assign(size - first, T{});
  for (std::size_t index = first; index < size; ++index) codec.Item(index, items[index - first]);
}

}  // namespace quill::ClientProto
