#include "core/page.h"

namespace quill {

/// Puts the edition's lobby page into the lobby scene.
class LobbyScene : public Component {
  void OnCreated() override {
    Instantiate(Editions::IsSkin12() ? "Prefabs/Lobby/LobbyPageVertical" : "Prefabs/Lobby/LobbyPage",
                GetNode()->Find("Canvas"));
  }
};

QUILL_SCRIPT(LobbyScene)

}  // namespace quill
