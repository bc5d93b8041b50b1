#pragma once

#include <optional>
#include <string>

#include "tables/common/move_history.h"
#include "tables/common/table_records.h"

namespace quill {

/// What a table keeps of its room between messages: the ids and settings of the last room data, the moves of
/// the hands played there, and how the player last left the chat page.
class RoomRecord {
 public:
  explicit RoomRecord(const MoveHistory::Wording& wording = {}) : moveHistory(wording) {}

  void TakeRoom(std::string gameId, std::string roomId, const RoomSettings& settings);
  const std::string& GameID() const { return mGameID; }
  const std::string& RoomID() const { return mRoomID; }
  const std::optional<RoomSettings>& Settings() const { return mFixRoomTexasInfoCache; }
  std::int64_t SmallBlind() const { return mFixRoomTexasInfoCache ? mFixRoomTexasInfoCache->smallStake : 0; }
  /// Whether a stack may still grow by added chips.
  bool IsBelowMaxGold(std::int64_t stack) const;

  MoveHistory& Moves() { return moveHistory; }
  const MoveHistory& Moves() const { return moveHistory; }

  bool ChatPageIsChat() const { return mChatPageIsChat; }
  void ChatPageIsChat(bool isChat) { mChatPageIsChat = isChat; }
  /// True the first time only.
  bool CountHistoryOpening() { return mOpenHistoryPageTimes++ == 0; }

 private:
  MoveHistory moveHistory;
  std::optional<RoomSettings> mFixRoomTexasInfoCache;
  std::string mGameID;
  std::string mRoomID;
  bool mChatPageIsChat = true;
  int mOpenHistoryPageTimes = 0;
};

}  // namespace quill
