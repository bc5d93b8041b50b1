/*
 * Copies what the server says of the room and its current game, and writes it to three labels on
 * request. Enter replaces the settings and the game together, while StartGame replaces only the
 * player and the game's number. Neither touches the labels, so ShowLabels has to follow them, and
 * Attach has to precede it.
 */
#include "tables/sevenpoker/machine_room.h"

#include "core/strings.h"
#include "model/login_manager.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill {

void MachineRoom::Attach(Ref<Text> roomId, Ref<Text> playerName, Ref<Text> gameNumber) {
  mRoomIdText = std::move(roomId);
  mPlayerNameText = std::move(playerName);
  mUniqueIdText = std::move(gameNumber);
}

void MachineRoom::Enter(const ClientProto::SC_CMD_ROOM_ENTER_body& body,
                        const Poker7Proto::PveRoomPoker7Info& room) {
  mGameId = body.gameid;
  mRoomId = body.roomid;
  mBlind = room.blind;
  mCoinToCash = room.coinToCash;
  mUniqueId = room.gameStatus.gameUniqueId;
  mBasePay = room.gameStatus.mWinGet;
  mPlayer = room.gameStatus.nowPlayer;
}

void MachineRoom::StartGame(const Poker7Proto::ChairStatus& player, int gameUniqueId) {
  mPlayer = player;
  mUniqueId = gameUniqueId;
}

void MachineRoom::ShowLabels() const {
  mRoomIdText->SetText(MachineText(enLanguage_7Poker::KEY_GAME6_INFO_ROOM) + " " + Isolate(mRoomId));
  mPlayerNameText->SetText(mPlayer.playerNickName);
  mUniqueIdText->SetText("P: " + std::to_string(mUniqueId));
}

MachineRole MachineRoom::Role() const {
  // An empty player id means a free machine. It is tested first so that it can't match a local id
  // that is empty too.
  const std::string& owner = mPlayer.playerid;
  return !owner.empty() && owner == LoginManager::GetInstance().MyId() ? MachineRole::Player
                                                                       : MachineRole::Watcher;
}

}  // namespace quill
