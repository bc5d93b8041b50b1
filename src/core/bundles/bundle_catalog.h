#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace quill {

/// What the last update learnt about the bundles: the update fills it, and the lookup reads it.
struct BundleCatalog {
  struct Entry {
    std::string fileName;  ///< without its extension; always a plain name
    std::int64_t size = 0;
  };

  static BundleCatalog& Get();
  /// Where the bundle of that file name is kept.
  static std::filesystem::path PathOf(const std::string& fileName);

  /// Reads a bundle list. Gives what is wrong with it; empty when nothing is.
  [[nodiscard]] std::string CacheXml(const std::filesystem::path& file);
  /// Indexes the assets of a stored bundle; a key stays with the first bundle that claims it.
  void AddAsset2BundleMap(const std::string& fileName);

  std::map<std::string, Entry, std::less<>> s_assetBundleListNew;  ///< by bundle name
  std::set<std::string> s_assetBundleList;                         ///< the file names of the current bundles
  std::map<std::string, std::string> s_asset2BundleMap;            ///< asset key to file name
};

}  // namespace quill
