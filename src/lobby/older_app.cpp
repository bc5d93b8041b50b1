/*
 * Finds one fixed entry in the game list, splits its name into an app identifier and a link, and
 * offers a message box for it. OK launches the app when it is installed and opens the link
 * otherwise. The identifier is kept in the engine's state, so Offer can still look for the app
 * when the list is missing.
 */
#include "lobby/older_app.h"

#include <algorithm>

#include "core/page.h"
#include "model/login_manager.h"
#include "platform/browser.h"

namespace quill::older_app {
namespace {

constexpr std::string_view kGameId = "1000";

// The default holds until Offer first finds a listing and overwrites it.
struct Remembered {
  /// The last identifier that a game list gave.
  std::string oldApkPackageName = "org.example.classic";
};

struct Listing {
  std::string identifier;
  std::string link;
};

/// The entry's name is the identifier, a colon and the link; without a colon there is no link.
std::optional<Listing> FindListing() {
  const auto* list = LoginManager::GetInstance().GetGameListBody();
  if (!list) return std::nullopt;
  const auto entry = std::ranges::find(list->gamelist, kGameId, &ClientProto::GameDefineInfo::gameid);
  if (entry == list->gamelist.end()) return std::nullopt;
  // Only the first colon splits, so the link may have colons of its own: "app.one:scheme:rest"
  // gives "app.one" and "scheme:rest".
  const std::size_t colon = entry->name.find(':');
  if (colon == std::string::npos) return Listing{entry->name, {}};
  return Listing{entry->name.substr(0, colon), entry->name.substr(colon + 1)};
}

std::string& Identifier() { return Engine::Get().State<Remembered>().oldApkPackageName; }

bool IsInstallApp(const std::string& identifier) {
  return GetPlatform().device.installedApps.contains(identifier);
}

void StartOpenLink(enBoxType pressed) {
  // The list is searched again at the press, so a listing that is gone by then opens nothing.
  const std::optional<Listing> listing = FindListing();
  if (pressed == enBoxType::OK && listing) GetPlatform().browser->Open(listing->link);
}

void StartOpenApp(enBoxType pressed) {
  if (pressed == enBoxType::OK) GetPlatform().device.LaunchApp(Identifier());
}

}  // namespace

bool IsListed() { return FindListing().has_value(); }

void Offer() {
  std::string link;
  if (const std::optional<Listing> listing = FindListing()) {
    Identifier() = listing->identifier;
    link = listing->link;
    LogError("DOwnLinK:{}:{}", Identifier(), link);
  }
  LogError("appId:{}:LINK:{}", Identifier(), link);

  const auto box = UGUITools::Push<UIMessageBoxPage>(UGUITools::S_MESSAGEBOX());
  if (!box) return;
  using enum enLanguage;
  const LocManager& texts = LocManager::GetInstance();
  // Asked once, so that the notice, the caption and the action behind OK agree.
  const bool isInstalled = IsInstallApp(Identifier());
  const enLanguage notice = isInstalled ? KEY_DOWNLOAD_OLD_LINK_OPEN_NOTICE : KEY_DOWNLOAD_OLD_LINK_NOTICE;
  box->SetSingleOkCaption(isInstalled ? KEY_DOWNLOAD_OLD_LINK_OPEN_BUTTON_TEXT
                                      : KEY_DOWNLOAD_OLD_LINK_BUTTON_TEXT);
  box->OpenMessageBox(enMessageBoxType_OK, texts.GetText(KEY_NOTICE_TITLE),
                      texts.GetText(notice, {{"{LINK}", Outside{link}}}),
                      isInstalled ? StartOpenApp : StartOpenLink);
}

}  // namespace quill::older_app
