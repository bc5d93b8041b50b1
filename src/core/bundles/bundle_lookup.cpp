#include <map>

#include "core/bundles/asset_bundle_manager.h"
#include "core/bundles/bundle_catalog.h"
#include "core/strings.h"
#include "engine/engine.h"
#include "platform/log.h"

namespace quill {
namespace {

/// Both maps also remember what could not be loaded.
struct Loaded {
  std::map<std::string, AssetObject> s_cachedObject;
  std::map<std::string, std::shared_ptr<const AssetBundle>> _cachedAssetBundleMap;
  std::shared_ptr<const AssetBundle> s_assetBundleScene;
};

Loaded& Cache() { return Engine::Get().State<Loaded>(); }

std::shared_ptr<const AssetBundle> createAssetBundle(const std::string& fileName) {
  auto& bundles = Cache()._cachedAssetBundleMap;
  if (const auto open = bundles.find(fileName); open != bundles.end()) return open->second;
  if (!BundleCatalog::Get().s_assetBundleList.contains(fileName)) {
    LogError("AssetBundle:{}不存在!!", fileName);
    return nullptr;
  }
  return bundles[fileName] = AssetBundle::LoadFromFile(BundleCatalog::PathOf(fileName));
}

AssetObject createAssetFromBundle(const std::string& fileName, const std::string& key) {
  const auto bundle = createAssetBundle(fileName);
  if (!bundle) return {};
  AssetObject& asset = Cache().s_cachedObject[key];
  if (auto bytes = bundle->LoadAsset(key)) asset.bytes = std::make_shared<std::string>(std::move(*bytes));
  return asset;
}

AssetObject OpenScene(const std::string& key) {
  const auto& list = BundleCatalog::Get().s_assetBundleListNew;
  const auto listed = list.find("asset_scene_" + key);
  if (listed == list.end()) return {};
  Cache().s_assetBundleScene = AssetBundle::LoadFromFile(BundleCatalog::PathOf(listed->second.fileName));
  return {.scene = Cache().s_assetBundleScene};
}

}  // namespace

AssetObject AssetBundleManager::GetAssetObject(enResType type, std::string_view assetName) {
  const std::string key = ToLower(assetName);
  if (type == enResType_Scene) return OpenScene(key);
  if (key.empty()) {
    LogWarning("strAsstName is null");
    return {};
  }
  const auto& cached = Cache().s_cachedObject;
  if (const auto known = cached.find(key); known != cached.end()) return known->second;
  const auto& index = BundleCatalog::Get().s_asset2BundleMap;
  if (const auto indexed = index.find(key); indexed != index.end()) {
    return createAssetFromBundle(indexed->second, key);
  }
  LogError("未找到[{}]依赖的strAsstName", key);
  return {};
}

}  // namespace quill
