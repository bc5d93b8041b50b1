/*
 * Defines what happens on entering and leaving each application state, mostly loading a scene and
 * releasing unused resources. The state machine receives the objects as shared pointers to their
 * base; they hold no data, so what a state needs comes from the managers.
 */
#include "app/states.h"

#include "engine/engine.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "platform/log.h"

namespace quill {
namespace {

void LoadScene(std::string name) { Engine::Get().LoadScene(std::move(name)); }
void ReleaseIdleResources() { Engine::Get().ReleaseUnusedResources(); }

class CStateLaunch : public IState {
  // Launch loads no scene; entering it moves straight on to the logo.
  void OnStateEnter() override { CStateMachine::ChangeState(kStateLogo); }
  void OnStateLeave() override { ReleaseIdleResources(); }
};

class CStateLogo : public IState {
  void OnStateEnter() override { LoadScene("Logo"); }
  void OnStateLeave() override { ReleaseIdleResources(); }
};

class CStateDownload : public IState {
  void OnStateEnter() override { LoadScene("Download"); }
};

class CStateLogin : public IState {
  void OnStateEnter() override {
    // The old session ends before the login scene is requested, so the scene starts without it.
    LoginManager::GetInstance().EndSession();
    LoadScene("Login");
  }
};

class CStateLobby : public IState {
  void OnStateEnter() override {
    ReleaseIdleResources();
    LoadScene("Lobby");
  }
};

/// The table of the room held. A room of another game than the open table's restarts this state.
class CStateGame : public IState {
  void OnStateEnter() override {
    ReleaseIdleResources();
    const auto& room = LobbyManager::GetInstance().roomEnterBody;
    // The id came over the wire, and must not name any other template.
    if (!room || !IsKnownGame(room->gameid)) return LogError("Invalid roomEnterBody");
    // The game id doubles as the scene's name; without a known one this line is not reached and no
    // scene is requested.
    LoadScene(room->gameid);
  }
  void OnStateLeave() override { ReleaseIdleResources(); }
};

}  // namespace

std::vector<CStateMachine::NamedState> MakeStates() {
  return {
      {kStateLaunch, std::make_shared<CStateLaunch>()},     {kStateLogo, std::make_shared<CStateLogo>()},
      {kStateDownload, std::make_shared<CStateDownload>()}, {kStateLogin, std::make_shared<CStateLogin>()},
      {kStateHome, std::make_shared<CStateLobby>()},        {kStateGame, std::make_shared<CStateGame>()},
  };
}

}  // namespace quill
