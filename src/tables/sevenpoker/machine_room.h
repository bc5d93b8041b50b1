#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text.h"
#include "net/protocol/client_rooms.h"
#include "net/protocol/poker7_proto.h"

namespace quill {

/// Who stands at the machine, as the local account sees it.
enum class MachineRole { NoPlayer, Player, Watcher };

/// What the room-enter answer says of the machine: its ids and settings, the game and its player, and the
/// labels that show them.
class MachineRoom {
 public:
  /// The labels of the room, of the player's name and of the game's number.
  void Attach(Ref<Text> roomId, Ref<Text> playerName, Ref<Text> gameNumber);

  /// At entry and in each rebuild.
  void Enter(const ClientProto::SC_CMD_ROOM_ENTER_body& body, const Poker7Proto::PveRoomPoker7Info& room);
  void StartGame(const Poker7Proto::ChairStatus& player, int gameUniqueId);
  void ShowLabels() const;

  const std::string& GameId() const { return mGameId; }
  const std::string& RoomId() const { return mRoomId; }
  /// The least credit for a bet.
  std::int64_t Blind() const { return mBlind; }
  std::int64_t CoinToCash() const { return mCoinToCash; }
  /// The base pay, by hand type.
  const std::vector<std::int64_t>& BasePay() const { return mBasePay; }
  const Poker7Proto::ChairStatus& Player() const { return mPlayer; }
  /// Player for the account's own machine; a free machine counts as another's.
  MachineRole Role() const;

 private:
  Ref<Text> mRoomIdText;
  Ref<Text> mPlayerNameText;
  Ref<Text> mUniqueIdText;

  std::string mGameId;
  std::string mRoomId;
  std::int64_t mBlind = 0;
  std::int64_t mCoinToCash = 0;
  int mUniqueId = 0;
  std::vector<std::int64_t> mBasePay;
  Poker7Proto::ChairStatus mPlayer;
};

}  // namespace quill
