#pragma once

// The seven-card poker machine's messages. Cards are hold'em's, and 65 and 66 are the jokers.
// totalJetton and nowCoin are the credit, allPacketJetton is the cash.

#include "net/protocol/fields.h"

namespace quill::Poker7Proto {

enum command : int {
  SUBS_CALL_IN = 1,
  SUBS_CALL_OUT = 2,
  SUBS_SET_FULL = 3,
  SUBS_BET = 4,
  SUBS_FOLD = 5,
  SUBS_SEND_CARD = 6,
  SUBS_COMP_CARDS_RES = 7,
  SUBS_COMP_SAVE_COIN = 8,
  SUBS_GAME_START = 9,
  SUBS_GAME_STATUS = 10,
  SUBS_IS_ONLINE = 11,
  SUBS_QUERY_ROOMLISTS = 12,
  SUBS_LEAVE = 13,
  SUBS_JUMP_ANI = 14,
  SUBS_REFRESH_BALANCE = 15,
};

enum enTPCardType : int {
  CT_NORMAL = 0,
  CT_ACE_PAIR = 1,
  CT_TWO_PAIR = 2,
  CT_3T = 3,
  CT_5STRAIGHT = 4,
  CT_5FLUSH = 5,
  CT_3T_1DOUBLE = 6,
  CT_4T_SINGLE = 7,
  CT_5STRAIGHT_FLUSH = 8,
  CT_5T_SINGLE = 9,
  CT_5STRAIGHT_FLUSH_RROYAL = 10,
};

enum enCardShortStr : int {
  enShort_royal_fold = 0,
  enShort_5K_fold = 1,
  enShort_staight_flush_fold = 2,
  enShort_4K_fold = 3,
  enShort_royal_4bet = 4,
  enShort_5K_4bet = 5,
  enShort_staight_flush_4bet = 6,
  enShort_4K_4bet = 7,
  enShort_royal_fold_joker = 8,
  enShort_5K_fold_joker = 9,
  enShort_staight_flush_fold_joker = 10,
  enShort_4K_fold_joker = 11,
  enShort_royal_4bet_joker = 12,
  enShort_5K_4bet_joker = 13,
  enShort_staight_flush_4bet_joker = 14,
  enShort_4K_4bet_joker = 15,
  enShort_FULL_HOUSE = 16,
  enShort_JP_JP4K = 17,
  enShort_JP_JP4Kf = 18,
  enShort_JP_JPSTR = 19,
  enShort_JP_JPSTRF = 20,
  enShort_JP_JP5K = 21,
  enShort_JP_JP5KF = 22,
  enShort_JP_JPROYAL = 23,
  enShort_JP_JPROYALf = 24,
};

enum enTPBetState : int {
  enTPBetState_FOLD = 1,
  enTPBetState_BET = 5,
};

enum enGameState : int {
  enGameState_noStart = 0,
  enGameState_waitBet_1 = 1,
  enGameState_sendCard_1 = 2,
  enGameState_waitBet_2 = 3,
  enGameState_sendCard_2 = 4,
  enGameState_waitBet_3 = 5,
  enGameState_sendCard_3 = 6,
  enGameState_waitBet_4 = 7,
  enGameState_sendCard_4 = 8,
  enGameState_waitCompareCard = 9,
  enGameState_CompareCard = 10,
  enGameState_CompareCard_2 = 11,
};

enum enRoomType : int {
  enRoomType_x10 = 2,
  enRoomType_x5 = 3,
  enRoomType_double = 4,
  enRoomType_50c = 5,
  enRoomType_20c = 6,
  enRoomType_10c = 7,
};

enum enChgGoldReason : int {};

struct CS_SUBS_CALL_IN {
  std::int64_t nowCoin = 0;
  std::int64_t callCoinCount = 0;
  QUILL_FIELDS(nowCoin, callCoinCount)
};

struct CS_SUBS_SET_FULL {
  int card = 0;  ///< the full-house rank
  QUILL_FIELDS(card)
};

struct CS_SUBS_SEND_BET {
  int betType = 0;  ///< an enTPBetState; 0 with a save
  QUILL_FIELDS(betType)
};

/// The credit and the cash: after chips are called in or out, and when asked for.
struct SC_SUBS_CALL_IN {
  std::int64_t nowCoin = 0;
  std::optional<std::int64_t> allPacketJetton;  ///< the cash; empty when the message carries none
  int logicSeq = 0;
  QUILL_FIELDS(nowCoin, allPacketJetton, logicSeq)
};

struct SC_SUBS_SET_FULL {
  int card = 0;
  int logicSeq = 0;
  QUILL_FIELDS(card, logicSeq)
};

struct SC_SUBS_SEND_BET {
  int iCharId = 0;
  int betType = 0;
  std::int64_t betCount = 0;
  std::vector<std::int64_t> betLists;  ///< the bet of each dealing step so far
  std::int64_t totalJetton = 0;
  std::optional<std::int64_t> allPacketJetton;  ///< the cash; empty when the message carries none
  int mGameState = 0;                           ///< an enGameState
  std::vector<std::int64_t> murniWinGet;        ///< the prize table
  int logicSeq = 0;
  QUILL_FIELDS(iCharId, betType, betCount, betLists, totalJetton, allPacketJetton, mGameState, murniWinGet,
               logicSeq)
};

struct SC_SUBS_SEND_HAND_CARD {
  int cardLength = 0;
  std::vector<int> cardList;  ///< all cards dealt so far
  int logicSeq = 0;
  QUILL_FIELDS(cardLength, cardList, logicSeq)
};

struct SC_SUBS_SEND_PUBLIC_CARDS {
  std::vector<int> publicCardList;
  int logicSeq = 0;
  QUILL_FIELDS(publicCardList, logicSeq)
};

struct CmpPlayer {
  std::string playerid;
  std::string nickName;
  std::int64_t bet = 0;
  std::int64_t winJetton = 0;
  std::int64_t fullWin = 0;
  std::int64_t jpWin = 0;
  std::int64_t murniWin = 0;
  std::int64_t shadowWin = 0;
  std::int64_t totalJetton = 0;
  std::int64_t allPacketJetton = 0;
  QUILL_FIELDS(playerid, nickName, bet, winJetton, fullWin, jpWin, murniWin, shadowWin, totalJetton,
               allPacketJetton)
};

struct SC_SUBS_COMP_CARDS_RES {
  CmpPlayer nowPlayer;
  std::vector<int> cardList;
  std::vector<int> ShowKeyCard;
  int cardType = 0;    ///< an enTPCardType
  int jPCardType = 0;  ///< the jackpot's enTPCardType
  int logicSeq = 0;
  QUILL_FIELDS(nowPlayer, cardList, ShowKeyCard, cardType, jPCardType, logicSeq)
};

struct ChairStatus {
  std::string playerid;  ///< empty when the machine is free
  std::string playerNickName;
  std::int64_t betJetton = 0;
  std::vector<std::int64_t> betLists;
  std::int64_t totalJetton = 0;
  std::int64_t allPacketJetton = 0;
  int betType = 0;
  std::vector<int> holeCards;
  int fullSet = 0;
  QUILL_FIELDS(playerid, playerNickName, betJetton, betLists, totalJetton, allPacketJetton, betType,
               holeCards, fullSet)
};

struct SC_SUBS_GAME_START {
  ChairStatus nowPlayer;
  enGameState gameStatus{};
  int gameUniqueId = 0;
  std::vector<std::int64_t> murniWinGet;
  int logicSeq = 0;
  QUILL_FIELDS(nowPlayer, gameStatus, gameUniqueId, murniWinGet, logicSeq)
};

struct SC_SUBS_GAME_STATUS {
  int gameUniqueId = 0;
  enGameState gameStatus{};
  int logicSeq = 0;
  ChairStatus nowPlayer;
  int curOpRemainSec = 0;
  int curOpAllSce = 0;
  std::vector<std::int64_t> mWinGet;  ///< the prize table
  std::vector<std::int64_t> bBet;
  int fullSet = 0;
  SC_SUBS_COMP_CARDS_RES gameResult;
  QUILL_FIELDS(gameUniqueId, gameStatus, logicSeq, nowPlayer, curOpRemainSec, curOpAllSce, mWinGet, bBet,
               fullSet, gameResult)
};

/// The settings of a machine.
struct PveRoomPoker7Info {
  std::int64_t blind = 0;       ///< the credit that one bet costs
  std::int64_t coinToCash = 0;  ///< the cash value of one credit
  std::int64_t callInCoin = 0;
  SC_SUBS_GAME_STATUS gameStatus;
  QUILL_FIELDS(blind, coinToCash, callInCoin, gameStatus)
};

struct SC_SUBS_ROOM_BACKLOBBY {
  bool result = false;
  std::string levelPlayerId;  ///< who left
  std::optional<std::int64_t>
      jetton;  ///< the balance, or ClientProto::kNoBalance; empty when it carries none
  std::string reason;
  QUILL_FIELDS(result, levelPlayerId, jetton, reason)
};

using SC_SUBS_REFRESH_BALANCE = SC_SUBS_CALL_IN;

/// A machine's big hands of one day, as `enCardShortStr` values of one byte each, so that a long history
/// stays small. It travels as a list of numbers; a code that names no hand is kept as `kNoHand`.
struct HandCodes {
  static constexpr char kNoHand = enShort_JP_JPROYALf + 1;
  std::string codes;
};

inline void VisitContainer(json::Codec& codec, HandCodes& list) {
  if (!codec.IsReading()) {
    codec.BeginList(list.codes.size());
    for (const char letter : list.codes) {
      int code = static_cast<unsigned char>(letter);
      codec.Item(code);
    }
    return;
  }
  // A code costs a byte, so that these take no room of the message's kept items.
  list.codes.clear();
  codec.ReadItems(false, [&list](json::Codec& item) {
    int code = 0;
    json::Visit(item, code);
    list.codes += code >= 0 && code < HandCodes::kNoHand ? static_cast<char>(code) : HandCodes::kNoHand;
  });
}

/// One machine of the list.
struct oneRoom {
  int roomId = 0;
  std::string nowName;  ///< empty when free
  std::int64_t royal = 0;
  std::int64_t k5 = 0;
  std::int64_t str = 0;
  std::int64_t k4 = 0;
  HandCodes hisToday;
  HandCodes hisYesterday;
  QUILL_FIELDS(roomId, nowName, royal, k5, str, k4, hisToday, hisYesterday)
};

struct SC_SUBS_QUERY_ROOMLIST {
  int roomType = 0;
  std::optional<std::vector<oneRoom>> roomList;
  std::string willShowMessage;
  std::vector<int> roomTypeList;
  QUILL_FIELDS(roomType, roomList, willShowMessage, roomTypeList)
};

struct GameHistory {
  int uniqueId = 0;
  int roomId = 0;
  int time = 0;  ///< seconds since 1970
  enCardShortStr type{};
  std::string tipe;
  std::string name;
  std::int64_t bet = 0;
  std::int64_t score = 0;
  std::vector<int> cardList;
  std::vector<int> ShowKeyCard;
  QUILL_FIELDS(uniqueId, roomId, time, type, tipe, name, bet, score, cardList, ShowKeyCard)
};

struct SetPlayerinfo {
  std::string Id;
  std::int64_t totalJetton = 0;
  int chairId = 0;
  QUILL_FIELDS(Id, totalJetton, chairId)
};

}  // namespace quill::Poker7Proto
