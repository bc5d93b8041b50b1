// LobbyManager: the requests that the screens send.

#include "core/ugui_tools.h"
#include "model/lobby_manager.h"
#include "net/network_manager.h"
#include "net/protocol/domino_proto.h"
#include "platform/log.h"

namespace quill {
namespace {

using namespace ClientProto;

// The page goes up before the request leaves, so that it is there before an answer can try to
// close it. The page named here has to suit whoever handles the answer, because nothing in this
// helper takes it down again.
template <class Record>
void SendAndWait(const Record& request, std::string_view busyPage = UGUITools::S_WAITPAGE) {
  UGUITools::Push(busyPage);
  NetworkManager::SendRecord(request);
}

}  // namespace

// Pushes no page, in step with HandCheckBalanceEvent, which pops none.
void LobbyManager::SendCheckBalance() { NetworkManager::SendRecord(CS_CMD_CHECK_BALANCE{}); }

void LobbyManager::SendLoginOut() { NetworkManager::SendRecord(CS_CMD_LOGIN_OUT{}); }

void LobbyManager::SendQueryPlayerCountAndJackPot(const std::string& strGameID, int roomType) {
  NetworkManager::SendRecord(CS_CMD_QUERY_ROOM_PLAYER_COUNT{.body = {strGameID, roomType}});
}

// Leaves mQuickSeatInfo alone, so the previous answer stays readable until the new one replaces
// it. A reader that needs fresh data has to wait for the event.
void LobbyManager::SendQueryQuickSeatInfo(const std::string& gameId) {
  NetworkManager::SendRecord(CS_CMD_QUICKSEAT_INFO{.body = {gameId}});
}

// The answer passes through HandJackpotQueryEvent, which gives it the shape of a jackpot push.
void LobbyManager::SendQueryJackPot() { NetworkManager::SendRecord(CS_CMD_QUERY_JACKPOT{}); }

void LobbyManager::SendQueryJackpotWinlist(const std::string& gameId) {
  NetworkManager::SendRecord(CS_CMD_QUERY_JACKPOT_WINLIST{.body = {gameId}});
}

void LobbyManager::SendQueryMailIsRead() { NetworkManager::SendRecord(CS_SUBS_QUERY_MAIL_ISREAD{}); }

void LobbyManager::SendChat(bool isEmotion, const std::string& content) {
  NetworkManager::SendRecord(
      CS_CMD_CHAT{.body = {{isEmotion ? enChatType_Image : enChatType_Text, content}}});
}

// The game id, the sub-command and the record have to come from the same game. The domino twin
// below looks alike but takes its sub-command and record from DominoProto.
void LobbyManager::SendSendBet_Game4(int iType, std::int64_t iBetCount) {
  NetworkManager::SendGameRecord(kTexasGameId, TexaspokerProto::SUBS_SEND_BET,
                                 TexaspokerProto::CS_SUBS_SEND_BET{iType, iBetCount});
}

void LobbyManager::SendSendBet_Game5(int iType, std::int64_t iBetCount) {
  NetworkManager::SendGameRecord(kDominoGameId, DominoProto::SUBS_SEND_BET,
                                 DominoProto::CS_SUBS_SEND_BET{iType, iBetCount});
}

void LobbyManager::SendAddChips(const std::string& gameId, std::int64_t lAddToJetton) {
  // Both games have this record, under the same sub-command.
  NetworkManager::SendGameRecord(gameId, TexaspokerProto::SUBS_ADD_CHIPS,
                                 TexaspokerProto::CS_SUBS_ADD_CHIPS{lAddToJetton});
}

// The wait page is closed by HandQueryRoomListEvent or, for seven-card poker, by
// HandQueryRoomListEvent_Game6.
void LobbyManager::SendQueryRoomList(const std::string& strGameID, int roomType) {
  SendAndWait(CS_CMD_QUERY_ROOMLIST{.body = {strGameID, roomType}});
}

// Only a refusal closes the wait page in HandAutoSitdownEvent; a granted seat leaves it up there,
// because a room entry is still to come.
void LobbyManager::SendAutoSeat(const std::string& strGameID, int roomType, int playerCount, int isFast) {
  LogError("AutoSeat:{}", roomType);
  SendAndWait(CS_CMD_AUTO_SITDOWN{.body = {strGameID, roomType, playerCount, isFast}});
}

void LobbyManager::SendRoomEnter(const std::string& strGameID, const std::string& strRoomID,
                                 std::int64_t lTakeInMoney) {
  SendAndWait(CS_CMD_ROOM_ENTER{.body = {strGameID, strRoomID, lTakeInMoney}});
}

void LobbyManager::SendChangeHead(const std::string& headIcon) {
  // Names the network page instead of the default, because HandChangeHeadEvent pops that one.
  SendAndWait(CS_CMD_CHANGE_HEAD{.body = {headIcon}}, UGUITools::S_NETWORKPAGE);
}

// The account is not touched here. Its name changes in HandChangeNickNameEvent, once the server
// has accepted it, and is then the name the server sent back.
void LobbyManager::SendChangeName(const std::string& strName) {
  SendAndWait(CS_CMD_CHANGE_NICKNAME{.body = {strName}});
}

void LobbyManager::SendModidyPassword(const std::string& strOldPwd, const std::string& strNewPwd) {
  // Both values are strings, so the compiler would not notice a swap; the field names keep old and
  // new apart.
  SendAndWait(CS_CMD_CHANGE_PASSWD{.body = {.oldpasswd = strOldPwd, .newpasswd = strNewPwd}});
}

void LobbyManager::SendOneMail(const std::string& title, const std::string& message) {
  SendAndWait(CS_CMD_SEND_MAIL{.body = {title, message}});
}

void LobbyManager::SendQueryBank(int queryType, bool isLobby, const std::string& tbcode) {
  SendAndWait(CS_CMD_QUERY_BANK{.body = {queryType, isLobby, tbcode}});
}

void LobbyManager::SendInsertBank(const bankInfo& bank) { SendAndWait(CS_CMD_INSERT_BANK{.body = {bank}}); }

void LobbyManager::SendDoingDeposit(std::int64_t amount, const std::string& date) {
  // The body declares date before depositAmount, the reverse of the parameters, and designated
  // initializers have to follow the declared order.
  SendAndWait(CS_CMD_DOING_BANK_DEPOSIT{.body = {.date = date, .depositAmount = amount}});
}

void LobbyManager::SendDoingWithdraw(std::int64_t amount) {
  LogError("SendDoingWithdraw:{}", amount);
  SendAndWait(CS_CMD_DOING_BANK_WITHDRAW{.body = {.withdrawAmount = amount}});
}

void LobbyManager::SendQueryTrans() { SendAndWait(CS_CMD_QUERY_TRANS_ALL{}); }

void LobbyManager::SendQueryTransWl(const std::string& date, int page) {
  // The page number travels in the field hal.
  SendAndWait(CS_CMD_QUERY_TRANS_WINLOSE{.body = {.queryDate = date, .hal = page}});
}

}  // namespace quill
