// LobbyManager: its start, the own chair and the chat tables.

#include "model/lobby_manager.h"

#include <algorithm>

#include "core/strings.h"
#include "core/text/game_res.h"
#include "model/login_manager.h"
#include "platform/log.h"

namespace quill {
namespace {

/// One row for each `mID`: a later row takes the place of an earlier one.
template <class Item>
std::vector<Item> LoadChatTable(std::string_view name) {
  GameRes& tables = GameRes::GetInstance();
  std::vector<Item> rows;
  // A table that fails to load gives an empty list, so later lookups find nothing instead of
  // failing.
  if (!tables.LoadData<QuillGame::Table<Item>, Item>(name)) return rows;
  for (const Item& row : *tables.GetData<Item>()) {
    // The search covers only the rows taken so far. Rows with mID 1, 2, 1 give two rows: the third
    // overwrites the first in its old position, so the order is that of first appearance.
    const auto earlier = std::ranges::find(rows, row.mID, &Item::mID);
    (earlier == rows.end() ? rows.emplace_back() : *earlier) = row;
  }
  return rows;
}

template <class Item>
std::vector<Item> RowsOfGame(std::vector<Item> rows, std::string_view gameId) {
  // Works on the caller's copy, so the stored tables stay whole. The id is parsed once, in the
  // capture.
  std::erase_if(rows, [game = ParseInt(gameId)](const Item& row) { return row.mGameID != game; });
  return rows;
}

template <class Item>
const Item* RowOfId(const std::vector<Item>& rows, int id) {
  const auto row = std::ranges::find(rows, id, &Item::mID);
  // Points into the stored vector, so it is valid only until InitUserData fills the tables again.
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

void LobbyManager::Init() {
  Reset();
  AddListerner();
  InitUserData();
}

// The stored chair, the sequence number and the quick-seat answer survive a reset.
void LobbyManager::Reset() {
  msgQueue.clear();
  roomEnterBody.reset();
}

void LobbyManager::AddListerner() {
  AddRoomListeners();
  AddAccountListeners();
  AddGameListeners();
}

void LobbyManager::InitUserData() {
  mChatCommonDic = LoadChatTable<QuillGame::ChatCommonItem>("ChatCommon");
  mChatEmojDic = LoadChatTable<QuillGame::ChatEmojItem>("ChatEmoj");
}

std::vector<QuillGame::ChatCommonItem> LobbyManager::GetAllChatCommonList(std::string_view strGameID) const {
  return RowsOfGame(mChatCommonDic, strGameID);
}

std::vector<QuillGame::ChatEmojItem> LobbyManager::GetAllChatEmojList(std::string_view strGameID) const {
  return RowsOfGame(mChatEmojDic, strGameID);
}

const QuillGame::ChatCommonItem* LobbyManager::GetChatCommonItem(int id) const {
  return RowOfId(mChatCommonDic, id);
}

const QuillGame::ChatEmojItem* LobbyManager::GetChatEmojItem(int id) const {
  return RowOfId(mChatEmojDic, id);
}

int LobbyManager::GetMasterChairIDReal() const {
  if (!roomEnterBody) return -1;
  const auto& members = roomEnterBody->memberlist;
  const auto own =
      std::ranges::find(members, LoginManager::GetInstance().MyId(), &ClientProto::RoomMember::id);
  return own == members.end() ? -1 : own->chair;
}

int LobbyManager::GetMasterChair() {
  // A stored chair 6 in a room with maxmember 6 becomes 0, since chairs count from 0.
  if (!roomEnterBody || mChairId >= roomEnterBody->roomInfo.maxmember) mChairId = 0;
  const int own = GetMasterChairIDReal();
  // The max catches a negative stored chair, which passes the check above: own -1 with stored -1
  // gives 0, while own 3 gives 3.
  mChairId = own >= 0 ? own : std::max(mChairId, 0);
  return mChairId;
}

void LobbyManager::ProcessLogicSeq(int iLogicSeq) {
  LogError("LogicSeq:{}:{}", iLogicSeq, mLogicSeq);
  // Widened to 64 bits, so that adding 2 cannot overflow. After 10, a 12 passes quietly and an 11
  // is logged, but either is stored.
  if (iLogicSeq != std::int64_t{mLogicSeq} + 2) LogError("===========:{}:{}", iLogicSeq, mLogicSeq);
  mLogicSeq = iLogicSeq;
}

}  // namespace quill
