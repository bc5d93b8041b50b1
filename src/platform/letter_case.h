#pragma once

#include <string>
#include <string_view>

namespace quill {

/// Lower-cases the letters of every script, the same in every locale. Bytes that are no UTF-8 stay.
[[nodiscard]] std::string ToLowerUnicode(std::string_view text);

}  // namespace quill
