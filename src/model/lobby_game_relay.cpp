// LobbyManager: the game messages, which the open table gets as EVENT_CMD_GAME_MSG.

#include "model/game_event_args.h"
#include "model/lobby_manager.h"
#include "model/relay.h"
#include "platform/log.h"

namespace quill {

/// Registers the sub-commands of one game.
template <class Payload>
class LobbyManager::GameRelay {
 public:
  GameRelay(LobbyManager& lobby, std::string gameId) : mLobby(&lobby), mGameId(std::move(gameId)) {}

  /// A step of the game, whose sequence number is recorded.
  template <class Record, class Holder>
  void Step(int subCmd, std::optional<Record> Holder::*field) const {
    Add(subCmd, field, [lobby = mLobby](const Record& record) { lobby->ProcessLogicSeq(record.logicSeq); });
  }
  /// A message outside the sequence.
  template <class Record, class Holder>
  void Aside(int subCmd, std::optional<Record> Holder::*field) const {
    Add(subCmd, field, [](const Record&) {});
  }
  template <class Record, class Holder, class Prelude>
  void Add(int subCmd, std::optional<Record> Holder::*field, Prelude prelude) const {
    NetworkManager::ListenGame<Record>(mGameId, subCmd, mLobby, [subCmd, field, prelude](Record record) {
      prelude(record);
      Payload payload;
      payload.iCmd = subCmd;
      payload.*field = std::move(record);
      RaiseEvent(EVENT_CMD_GAME_MSG, std::move(payload));
    });
  }

  /// What hold'em and domino have in common, under the same numbers.
  void AddTableMessages() const {
    using namespace TexaspokerProto;
    Step(SUBS_SEND_HAND_CARD, &Payload::mSendHandCard);
    Step(SUBS_SEND_PUBLIC_CARDS, &Payload::mSendPublicCard);
    Step(SUBS_NOTICE_BET, &Payload::mNoticeBet);
    Step(SUBS_SEND_BET, &Payload::mSendBet);
    Step(SUBS_COMP_CARDS_RES, &Payload::mCompCardsRes);
    Step(SUBS_GAME_START, &Payload::mGameStart);
    Aside(SUBS_GAME_STATUS, &Payload::mGameStatus);
    Aside(SUBS_PRE_SELECTION, &Payload::mPreSelection);
    Aside(SUBS_UPDATE_PRESELECTION, &Payload::mUpdatePreSelection);
    Step(SUBS_UPDATE_POTLIST, &Payload::mUpdatePotlist);
    Step(SUBS_ADD_CHIPS, &Payload::mAddChips);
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
  GameRelay<Game4_EventArgs_GameMsg>(*this, kTexasGameId).AddTableMessages();

  const GameRelay<Game5_EventArgs_GameMsg> domino(*this, kDominoGameId);
  domino.AddTableMessages();
  domino.Add(DominoProto::SUBS_SHOW_LAST_CARD, &Game5_EventArgs_GameMsg::mShowLastCard,
             [](const auto&) { LogInfo("--------get from message last card------------"); });

  using namespace Poker7Proto;
  using Payload = Game6_EventArgs_GameMsg;
  const GameRelay<Payload> machine(*this, kSevenPokerGameId);
  machine.Step(SUBS_CALL_IN, &Payload::mCallIn);
  machine.Step(SUBS_CALL_OUT, &Payload::mCallIn);
  machine.Step(SUBS_SET_FULL, &Payload::mSendFull);
  machine.Step(SUBS_BET, &Payload::mSendBet);
  machine.Step(SUBS_FOLD, &Payload::mSendBet);
  machine.Step(SUBS_SEND_CARD, &Payload::mSendHandCard);
  machine.Step(SUBS_COMP_CARDS_RES, &Payload::mCompCardsRes);
  machine.Step(SUBS_COMP_SAVE_COIN, &Payload::mCompCardsRes2);
  machine.Step(SUBS_GAME_START, &Payload::mGameStart);
  machine.Aside(SUBS_LEAVE, &Payload::mBackLobby);
  machine.Aside(SUBS_REFRESH_BALANCE, &Payload::mRefreshBalance);
}

}  // namespace quill
