#include "core/bundles/bundle_files.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/private_files.h"

namespace quill {
namespace {

constexpr std::size_t kChunkSize = 10240;
constexpr std::size_t kMaxInMemory = 16 << 20;
constexpr std::size_t kMaxOnDisk = 256 << 20;

bool Inflate(std::string_view bytes, std::size_t limit, std::ostream& out) {
  z_stream stream{};
  if (bytes.size() > limit || inflateInit(&stream) != Z_OK) return false;
  const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::array<char, kChunkSize> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    if (stream.total_out > limit) return false;
    if (!out.write(chunk.data(), static_cast<std::streamsize>(chunk.size() - stream.avail_out))) return false;
  }
  return status == Z_STREAM_END;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kMaxOnDisk) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::optional<std::string> DeCompressBuff(std::string_view bytes) {
  std::ostringstream out;
  if (!Inflate(bytes, kMaxInMemory, out)) return std::nullopt;
  return std::move(out).str();
}

bool DeCompressBuffToFile(std::string_view bytes, const std::filesystem::path& outFile) {
  // A file under its final name counts as current, so it gets that name last.
  const std::filesystem::path partial = outFile.string() + ".part";
  std::error_code error;
  MakePrivateFolder(outFile.parent_path());
  if (MakePrivateFile(partial)) return false;
  std::ofstream out(partial, std::ios::binary);
  const bool inflated = Inflate(bytes, kMaxOnDisk, out);
  out.close();
  if (inflated && out) {
    std::filesystem::rename(partial, outFile, error);
    if (!error) return true;
  }
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace quill
