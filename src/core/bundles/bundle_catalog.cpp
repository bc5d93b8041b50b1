/*
 * Checks a bundle list and indexes the assets of stored bundles by key. The catalog is kept in the
 * engine's state, so the update and the lookup share one. File names from the list are admitted
 * only in plain form, since `PathOf` joins them to the data folder.
 */
#include "core/bundles/bundle_catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "core/bundles/asset_bundle_manager.h"
#include "core/strings.h"
#include "engine/engine.h"

namespace quill {
namespace {

constexpr std::size_t kLongestFileName = 200;

/// The name becomes part of a path and of an address, and must mean nothing more in either.
bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
  // With no slash and no leading dot, "../x" and ".." are refused, while "ui-01.v2" passes.
  return !name.empty() && name.size() <= kLongestFileName && !name.starts_with('.') &&
         name.find_first_not_of(kAllowed) == name.npos;
}

}  // namespace

BundleCatalog& BundleCatalog::Get() { return Engine::Get().State<BundleCatalog>(); }

std::filesystem::path BundleCatalog::PathOf(const std::string& fileName) {
  return GetPlatform().dataDir / (fileName + std::string(AssetBundleManager::s_strAssetBundleExt));
}

std::string BundleCatalog::CacheXml(const std::filesystem::path& file) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) return "the bundle list is not XML";
  const pugi::xml_node root = document.child("AssetBundleDepend");
  if (!root) return "the bundle list has no root element";

  // Entries gather here and replace the stored list only when all have passed, so a bad list
  // leaves the former one in place.
  decltype(s_assetBundleListNew) entries;
  for (const pugi::xml_node bundle : root.children()) {
    const std::string name = bundle.attribute("NAME").value();
    const std::string fileName = bundle.child_value("VALUE");
    if (!IsPlainFileName(fileName)) return fmt::format("the VALUE of \"{}\" is not a plain file name", name);
    // The size serves only the progress figures, so a bundle does without it.
    const std::int64_t size = std::max<std::int64_t>(0, ParseInt64(bundle.child_value("SIZE")).value_or(0));
    // `emplace` refuses a name already present; two bundles without a NAME clash as well, both
    // being empty.
    if (!entries.emplace(name, Entry{fileName, size}).second)
      return fmt::format("\"{}\" is listed twice", name);
  }
  s_assetBundleListNew = std::move(entries);
  return {};
}

void BundleCatalog::AddAsset2BundleMap(const std::string& fileName) {
  const auto bundle = AssetBundle::LoadFromFile(PathOf(fileName));
  if (!bundle) return;
  for (const std::string& assetName : bundle->GetAllAssetNames()) {
    const std::string key = AssetBundle::KeyOf(assetName);
    // `emplace` leaves an existing key alone, so the order of calls decides which bundle owns a
    // shared key. A name such as "ui/.png" has an empty key and is passed over.
    if (!key.empty()) s_asset2BundleMap.emplace(key, fileName);
  }
}

}  // namespace quill
