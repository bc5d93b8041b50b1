#include "core/game_config.h"
#include "core/page.h"
#include "core/seams.h"
#include "model/game_manager.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "platform/settings.h"

namespace quill {

/// The login scene: it starts the music and the connection.
class UILogin : public Component {
 public:
  void Bind(Binder& binder) override { QUILL_BIND(binder, showTestWord, mLobbyBGMClip, mGameBGMClip); }

 private:
  // The portrait edition may come back here held upright.
  void OnCreated() override { Screen::Allow(Screen::Orientations::Landscape); }

  void OnStart() override {
    LoginManager::GetInstance().SetGameBGM(mLobbyBGMClip, mGameBGMClip);
    if (GetPlatform().settings->GetInt(GameConfig::SETTING_MUSIC) == 0) {
      SoundManager::GetInstance().PlayBG(SoundConfig::BGM, false);
    }
    if (const IPData* server = GameManager::FirstServer()) Connect(*server);
  }

  void Connect(const IPData& server) {
    showTestWord->SetText(server.ip.empty() ? "" : "Test Mode");
    UGUITools::Push(UGUITools::S_NETWORKPAGE);
    if (server.ip.empty()) {
      // Looks the address up only the first time: a later answer would be ignored, and nothing would connect.
      NetworkManager::Connect({}, 0);
    } else {
      BootSeam::Get().connect(server.ip, server.port);
    }
  }

  Ref<Text> showTestWord;
  std::string mLobbyBGMClip;
  std::string mGameBGMClip;
};

QUILL_SCRIPT(UILogin)

}  // namespace quill
