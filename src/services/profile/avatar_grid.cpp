/*
 * Builds the cells of an avatar chooser and shows the account's current avatar. Each cell carries
 * its index as the avatar number and calls back here when tapped, which moves the selection and
 * sends the request.
 */
#include "services/profile/avatar_grid.h"

#include "core/ugui_tools.h"
#include "engine/templates.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "services/profile/profile_page_item.h"

namespace quill {
namespace {

void HandleHeadItemEvent(UIProfilePageItem& chosen) {
  // The former choice is not remembered, so all cells under the same parent are reset before the
  // chosen one is marked.
  for (const auto& cell : chosen.GetNode()->Parent()->GetComponentsInChildren<UIProfilePageItem>()) {
    cell->SetDefault();
  }
  chosen.SetMask();
  LobbyManager::GetInstance().SendChangeHead(std::to_string(chosen.GetHeadID()));
}

}  // namespace

// Adds cells without removing earlier ones, so it expects an empty grid.
void FillAvatarGrid(const Ref<Node>& grid, const Ref<Node>& cellTemplate) {
  const int own = LoginManager::GetInstance().MyAvatar();
  for (int id = 0; id < UGUITools::GetHeadCount(); ++id) {
    const Ref<UIProfilePageItem> cell = Clone(cellTemplate, grid)->GetComponent<UIProfilePageItem>();
    cell->GetNode()->SetName("Avatar" + std::to_string(id));
    cell->SetDisplay(UGUITools::GetHeadSprite(id), id, HandleHeadItemEvent);
    id == own ? cell->SetMask() : cell->SetDefault();
  }
}

void ShowOwnAvatar(const Ref<Image>& image) {
  if (Sprite avatar = UGUITools::GetHeadSprite(LoginManager::GetInstance().MyAvatar())) {
    image->SetSprite(std::move(avatar));
  }
}

}  // namespace quill
