/*
 * Starts the managers, turns the server's reason codes into text and shows them as a box or a
 * toast. ShowReasonType resolves the reason first, then clears a message of the same kind from the
 * top before showing the new one.
 */
#include "model/game_manager.h"

#include "core/page.h"
#include "core/pages/tips_page.h"
#include "core/strings.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"

namespace quill {

void GameManager::Init() {
  LocManager::GetInstance().Init();
  LoginManager::GetInstance().Init();
  LobbyManager::GetInstance().Init();
}

std::string GameManager::GetLocalTextByReason(std::string_view reason) {
  // Tested before parsing, or "0" would be looked up as a language id. A reason such as "12" is
  // looked up as id 12, while one that does not parse is shown as written.
  if (reason == "0") return {};
  const std::optional<int> id = ParseInt(reason);
  return id ? LocManager::GetInstance().GetText(static_cast<enLanguage>(*id)) : std::string(reason);
}

void GameManager::ShowReasonType(std::string_view reason, enMessageType messageType,
                                 std::string_view prefix) {
  const std::string shown = GetLocalTextByReason(reason);
  const std::string content = prefix.empty() ? shown : std::string(prefix) + Isolate(shown);
  if (messageType == enType_Box) {
    UGUITools::PopIfTop(UGUITools::S_MESSAGEBOX());
    ShowNotice(content);
  } else {
    // Within a burst the toast joins the one that stands for the burst, and replaces none.
    if (!UITipsPage::InBurst()) UGUITools::PopIfTop(UGUITools::S_TIPSPAGE());
    ShowTips(content);
  }
}

void GameManager::ShowNotice(std::string content, std::function<void()> onOk) {
  ShowClosingBox(enMessageBoxType_OK, LocManager::GetInstance().GetText(enLanguage::KEY_NOTICE_TITLE),
                 std::move(content), std::move(onOk));
}

const IPData* GameManager::FirstServer() {
  // Bound by reference because the returned pointer leads into the stored configuration; it would
  // dangle if this were a local copy.
  const std::optional<JosnConfigData>& config = josnConfigData();
  return config && !config->ip_data.empty() ? &config->ip_data.front() : nullptr;
}

}  // namespace quill
