/*
 * Fetches a table's bytes for `LoadData`, from the engine's resources or the resource bundles, and
 * logs a table that is absent or cannot be decoded; decoding and keeping the rows is left to the
 * header.
 */
#include "core/text/game_res.h"

#include "core/bundles/asset_bundle_manager.h"
#include "core/text/loc_manager.h"
#include "platform/log.h"

namespace quill {

void GameRes::Initlize() { LocManager::GetInstance().Init(); }

std::optional<std::string> GameRes::ReadTable(std::string_view name, bool fromBundles) {
  std::optional<std::string> bytes;
  if (!fromBundles) {
    bytes = Engine::Get().ReadResource(fmt::format("CsvBin/{}.bytes", name));
  } else if (const auto asset = AssetBundleManager::GetAssetObject(enResType_Bytes, name).bytes) {
    bytes = *asset;
  }
  // Reached from both sources, so a missing table is logged once, whichever was asked.
  if (!bytes) LogError("{} is not exist !!!", name);
  return bytes;
}

void GameRes::ReportUnreadable(std::string_view name) {
  LogWarning("LoadData {} Error !!!  Please Check FileName!!!", name);
}

}  // namespace quill
