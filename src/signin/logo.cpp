/*
 * Gets the boot configuration by download or from a local resource, as NetworkConfig says, and
 * brings both ways together in SaveJsonData. That parses the text, stores the result in
 * NetworkConfig, and only then switches the state machine to the download state, which therefore
 * finds the configuration in place.
 */
#include "signin/logo.h"

#include "core/boot_config.h"
#include "core/calendar.h"
#include "core/state_machine.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "net/protocol/json.h"
#include "platform/log.h"

namespace quill {

QUILL_SCRIPT(UILogo)

void UILogo::OnStart() {
  if (NetworkConfig::Get().UN_LOCAL_NET) {
    StartSequence(FetchConfig());
    return;
  }
  const auto text =
      Engine::Get().ReadResource(fmt::format("config/{}.json", NetworkConfig::LOCAL_JSON_CONFIG));
  if (!text) return LogInfo(" Local data is null !!! ");
  SaveJsonData(*text);
}

Sequence UILogo::FetchConfig() {
  Download config(NetworkConfig::Get().JSON_CONFIG + CacheBuster(Time::LocalUnix()));
  co_await config;
  if (config.Error().empty()) {
    SaveJsonData(config.Body());
  } else {
    LogError("{}", config.Error());
  }
}

void UILogo::SaveJsonData(std::string_view text) {
  if (text.empty()) return LogError(" postData.text is null !!! ");
  std::optional<JosnConfigData> data = FromJson<JosnConfigData>(text);
  if (!data || data->ip_data.empty()) return LogError(" JosnConfigData parse error !!! ");
  NetworkConfig& config = NetworkConfig::Get();
  // The override replaces the first server alone and leaves the others as delivered; the check
  // above guarantees that there is a first one.
  if (config.serverOverride) data->ip_data.front() = *config.serverOverride;
  config.josnConfigData = std::move(data);
  CStateMachine::ChangeState(kStateDownload);
}

}  // namespace quill
