// LobbyManager: the game messages, which the open table gets as EVENT_CMD_GAME_MSG.

#include "model/game_event_args.h"
#include "model/lobby_manager.h"
#include "model/relay.h"
#include "platform/log.h"

namespace quill {

/// Registers the kinds of one game, each as it is listed in model/game_event_args.h.
template <class Payload>
class LobbyManager::GameRelay {
 public:
  GameRelay(LobbyManager& lobby, std::string gameId) : mLobby(&lobby), mGameId(std::move(gameId)) {}

  /// Makes each kind raise EVENT_CMD_GAME_MSG with its record in its field.
  template <class... Records>
  void Add(const std::tuple<GameKind<Payload, Records>...>& kinds) const {
    std::apply([this](const auto&... kind) { (Add(kind), ...); }, kinds);
  }
  template <class Record>
  void Add(const GameKind<Payload, Record>& kind) const {
    NetworkManager::ListenGame<Record>(mGameId, kind.subCmd, mLobby, [lobby = mLobby, kind](Record record) {
      if (kind.note) LogInfo("{}", kind.note);
      if constexpr (Numbered<Record>) {
        if (kind.recorded == Recorded::Yes) lobby->ProcessLogicSeq(record.logicSeq);
      }
      Payload payload;
      payload.iCmd = kind.subCmd;
      payload.*kind.field = std::move(record);
      RaiseEvent(EVENT_CMD_GAME_MSG, std::move(payload));
    });
  }

  /// Hold'em and domino: the server's probe is answered here, and raises nothing.
  void AnswerProbes() const {
    using namespace TexaspokerProto;
    NetworkManager::ListenGame<SC_SUBS_IS_ONLINE>(
        mGameId, SUBS_IS_ONLINE, mLobby, [gameId = mGameId](const SC_SUBS_IS_ONLINE& probe) {
          NetworkManager::SendGameRecord(gameId, SUBS_IS_ONLINE, CS_SUBS_IS_ONLINE{probe.uniqueId});
        });
  }

 private:
  LobbyManager* mLobby;
  std::string mGameId;
};

void LobbyManager::AddGameListeners() {
  const GameRelay<Game4_EventArgs_GameMsg> holdEm(*this, kTexasGameId);
  holdEm.Add(kHoldEmKinds);
  holdEm.AnswerProbes();

  const GameRelay<Game5_EventArgs_GameMsg> domino(*this, kDominoGameId);
  domino.Add(kDominoKinds);
  domino.AnswerProbes();

  GameRelay<Game6_EventArgs_GameMsg>(*this, kSevenPokerGameId).Add(kMachineKinds);
}

}  // namespace quill
