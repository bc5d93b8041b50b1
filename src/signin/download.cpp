/*
 * Prepares the game resources and moves on to the login state, either straight from OnStart or
 * after DoDownload has updated the bundles.
 */
#include "signin/download.h"

#include "core/bundles/asset_bundle_manager.h"
#include "core/state_machine.h"
#include "core/text/game_res.h"
#include "engine/templates.h"
#include "model/game_manager.h"
#include "platform/log.h"

namespace quill {

QUILL_SCRIPT(UIDownload)

void UIDownload::Bind(Binder& binder) { QUILL_BIND(binder, mDownloadImage, mDownloadText); }

void UIDownload::PassOn() {
  // The resources come first, so that they are ready when the login state begins.
  GameRes::Init();
  CStateMachine::ChangeState(kStateLogin);
}

void UIDownload::DoDownload() {
  const std::optional<JosnConfigData>& config = GameManager::josnConfigData();
  // Without a configuration there are no addresses to load from, so nothing starts.
  if (!config) return;
  AssetBundleManager::InitlizeAssetBundle(config->manifest_url, config->asserts_url, OnAssetBundleInitFinish,
                                          [](const DownLoadProgress&) {});
}

void UIDownload::OnAssetBundleInitFinish(bool ok, const std::string& error) {
  // A failure is logged and the state stays as it is.
  if (!ok) return LogInfo("OnAssetBundleInitFinish Failed : {}", error);
  PassOn();
}

}  // namespace quill
