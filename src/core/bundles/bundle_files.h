#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Both refuse what is no whole zlib stream, and one that inflates to an absurd size.
[[nodiscard]] std::optional<std::string> DeCompressBuff(std::string_view bytes);
/// The file appears whole or not at all.
[[nodiscard]] bool DeCompressBuffToFile(std::string_view bytes, const std::filesystem::path& outFile);

}  // namespace quill
