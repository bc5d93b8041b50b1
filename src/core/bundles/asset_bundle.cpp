/*
 * Reads and writes the bundle format and looks assets up by key. Reading works on a view that the
 * helpers shorten by what they took, so the order of the calls is the file's layout. One asset "a"
 * with the data "xyz" packs into 20 bytes: 4 of magic, 4 of count, then 4 + 1 and 4 + 3.
 */
#include "core/bundles/asset_bundle.h"

#include <cstdint>

#include "core/bundles/bundle_files.h"

namespace quill {
namespace {

constexpr std::string_view kMagic = "QBN1";
constexpr std::size_t kNumberSize = 4;

std::optional<std::uint32_t> TakeNumber(std::string_view& bytes) {
  if (bytes.size() < kNumberSize) return std::nullopt;
  std::uint32_t number = 0;
  // Goes from the highest byte down: 2C 01 00 00 gives 300. The cast to unsigned keeps a byte
  // above 7F from being sign-extended.
  for (std::size_t i = kNumberSize; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[i]);
  bytes.remove_prefix(kNumberSize);
  return number;
}

bool TakeText(std::string_view& bytes, std::string& text) {
  const std::optional<std::uint32_t> length = TakeNumber(bytes);
  // The length comes from the file, so it is held against what is left.
  if (!length || *length > bytes.size()) return false;
  text = bytes.substr(0, *length);
  bytes.remove_prefix(*length);
  return true;
}

void PutNumber(std::string& bytes, std::size_t number) {
  for (std::size_t i = 0; i < kNumberSize; ++i) bytes += static_cast<char>(number >> (8 * i));
}

void PutText(std::string& bytes, std::string_view text) {
  PutNumber(bytes, text.size());
  bytes += text;
}

}  // namespace

std::shared_ptr<const AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return nullptr;
  bytes.remove_prefix(kMagic.size());
  const std::optional<std::uint32_t> count = TakeNumber(bytes);
  if (!count) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  for (std::uint32_t i = 0; i < *count; ++i) {
    // Nothing is reserved from the count, so a huge one fails at the first missing record without
    // a large allocation.
    Asset& asset = bundle->mAssets.emplace_back();
    if (!TakeText(bytes, asset.name) || !TakeText(bytes, asset.data)) return nullptr;
  }
  // Bytes left over after the last asset make the whole bundle invalid.
  return bytes.empty() ? bundle : nullptr;
}

std::shared_ptr<const AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  return bytes ? LoadFromMemory(*bytes) : nullptr;
}

std::string AssetBundle::Pack(const std::vector<Asset>& assets) {
  std::string bytes(kMagic);
  PutNumber(bytes, assets.size());
  for (const Asset& asset : assets) {
    PutText(bytes, asset.name);
    PutText(bytes, asset.data);
  }
  return bytes;
}

std::string AssetBundle::KeyOf(std::string_view assetName) {
  // "ui/coin.big.png" gives "coin.big". Without a slash `rfind` gives npos, and npos + 1 wraps to
  // 0; without a dot the whole name remains.
  const std::string_view fileName = assetName.substr(assetName.rfind('/') + 1);
  return std::string(fileName.substr(0, fileName.rfind('.')));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const Asset& asset : mAssets) names.push_back(asset.name);
  return names;
}

std::optional<std::string> AssetBundle::LoadAsset(std::string_view key) const {
  for (const Asset& asset : mAssets) {
    if (KeyOf(asset.name) == key) return asset.data;
  }
  return std::nullopt;
}

}  // namespace quill
