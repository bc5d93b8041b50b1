#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/bundles/asset_bundle.h"

namespace quill {

enum class enResType {
  enResType_Default,
  enResType_Texture,
  enResType_Bytes,
  enResType_Prefab,
  enResType_Sound,
  enResType_Scene,
};
using enum enResType;

struct DownLoadProgress {
  int iFileIndex = 0;  ///< bundles handled before this one
  int iTotalFileCount = 0;
  std::int64_t fDownLoadBytes = 0;
  std::int64_t fTotalBytes = 0;
  double fProgress = 0;  ///< percent
  bool bDownloadFinsih = false;
  bool bDownload = false;  ///< false in the record that ends a run
  bool bCompressing = false;
  bool bCompressFinish = false;
};

/// What a lookup finds: an asset's bytes, a scene's bundle, or neither.
struct AssetObject {
  std::shared_ptr<const std::string> bytes;
  std::shared_ptr<const AssetBundle> scene;

  explicit operator bool() const { return bytes || scene; }
};

/// Brings the downloadable resource bundles into the data folder, and finds assets in them.
class AssetBundleManager {
 public:
  using AssetBundleInitFinish = std::function<void(bool ok, const std::string& error)>;
  using AssetBundleProgress = std::function<void(const DownLoadProgress& progress)>;

  static constexpr std::string_view s_strAssetBundleExt = ".bytes";
  static constexpr std::string_view s_StrAssetBundleDependFile = "assetBundleDepend.bytes";
  static constexpr std::string_view s_StrAssetBundleDescFile = "assetBundleManifest.bytes";

  /// Starts an update, which calls `initCb` exactly once. After one has succeeded, it reports success at
  /// once; while one is running, failure.
  static void InitlizeAssetBundle(const std::string& preUrlDirectory, const std::string& realUrlDirectory,
                                  AssetBundleInitFinish initCb, AssetBundleProgress progressCb);
  /// The name may be in any case.
  static AssetObject GetAssetObject(enResType type, std::string_view assetName);
};

}  // namespace quill
