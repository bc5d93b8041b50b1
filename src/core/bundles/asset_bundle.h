#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// Named pieces of data in one file. Nothing in it is ever run.
///
/// The file is "QBN1", the number of assets, and for each its name and its data, both led by their length.
/// Numbers are 32 bits, lowest byte first.
class AssetBundle {
 public:
  struct Asset {
    std::string name;
    std::string data;
  };

  // Null unless the whole of it is one bundle.
  static std::shared_ptr<const AssetBundle> LoadFromMemory(std::string_view bytes);
  static std::shared_ptr<const AssetBundle> LoadFromFile(const std::filesystem::path& file);
  static std::string Pack(const std::vector<Asset>& assets);

  /// What an asset is asked for by: its file name, without folders or extension.
  static std::string KeyOf(std::string_view assetName);
  std::vector<std::string> GetAllAssetNames() const;
  /// The data of the first asset with that key.
  std::optional<std::string> LoadAsset(std::string_view key) const;

 private:
  std::vector<Asset> mAssets;
};

}  // namespace quill
