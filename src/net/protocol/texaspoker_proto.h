/*
 * Plain data for the hold'em table: numbers for commands, hands, bets and notices, then the
 * structs that are exchanged. Each struct names its members again in QUILL_FIELDS, so a new member
 * has to be added in both places. The large messages are built from smaller ones: a showdown holds
 * pots that hold players, and a status holds the seats and a bet notice. Enum values are carried
 * as plain int, so a reader must cope with a number that no enum names.
 */
#pragma once

// The hold'em table's messages. A card is 16 * suit + rank: diamonds, hearts, clubs, spades; ace 1 to
// king 13. totalJetton is a seat's chips and allPacketJetton the player's balance.

#include "net/protocol/fields.h"
#include "net/protocol/newest_items.h"

namespace quill::TexaspokerProto {

using ClientProto::ChairRows;

// These numbers mean something only within this game: 1 is SUBS_SEND_HAND_CARD here but
// SUBS_CALL_IN in Poker7Proto. SUBS_SEND_BET and some others have both a CS_ and an SC_ struct, so
// the number alone does not tell which one to read.
enum command : int {
  SUBS_SEND_HAND_CARD = 1,
  SUBS_SEND_PUBLIC_CARDS = 2,
  SUBS_NOTICE_BET = 3,
  SUBS_SEND_BET = 4,
  SUBS_COMP_CARDS_RES = 5,
  SUBS_BUY_JACKPOT = 6,
  SUBS_GAME_START = 7,
  SUBS_GAME_STATUS = 8,
  SUBS_PRE_SELECTION = 9,
  SUBS_UPDATE_PRESELECTION = 10,
  SUBS_OPEN_RAISE = 11,
  SUBS_UPDATE_POTLIST = 12,
  SUBS_WIN_JACKPOT = 13,
  SUBS_ADD_CHIPS = 14,
  SUBS_IS_ONLINE = 15,
};

// Not interchangeable with Poker7Proto's enum of the same name: CT_5STRAIGHT is 5 here and 4
// there. Nor is a larger number always a better hand, since the two pair values 11 and 12 lie
// above CT_5STRAIGHT_FLUSH_RROYAL.
enum enTPCardType : int {
  CT_INVALID = 0,
  CT_SINGLE = 1,
  CT_1DOUBLE = 2,
  CT_2DOUBLE = 3,
  CT_3T = 4,
  CT_5STRAIGHT = 5,
  CT_5FLUSH = 6,
  CT_3T_1DOUBLE = 7,
  CT_4T_SINGLE = 8,
  CT_5STRAIGHT_FLUSH = 9,
  CT_5STRAIGHT_FLUSH_RROYAL = 10,
  CT_1DOUBLE_WIN = 11,
  CT_2DOUBLE_WIN = 12,
};

// No state has the value 0, which is what a betType starts with, so 0 means that no action is
// named.
enum enTPBetState : int {
  enTPBetState_FOLD = 1,
  enTPBetState_CHECK = 2,
  enTPBetState_ALLIN = 3,
  enTPBetState_CALL = 4,
  enTPBetState_BET = 5,
  enTPBetState_BIGBLIND = 6,
  enTPBetState_SMALLBLIND = 7,
  enTPBetState_RAISE = 8,
  enTPBetState_BIGBLIND_NEWPLAYER = 9,
};

enum enGameState : int {
  enGameState_normal = 1,
  enGameState_playing = 2,
};

// Values 3, 4, 6 and 7 agree with enTPBetState, but 5 covers both bet and raise, and 8 is a win
// here while it is a raise there. Convert by name, never by a cast.
enum enChgGoldReason : int {
  enChgGoldReason_ALLIN = 3,
  enChgGoldReason_CALL = 4,
  enChgGoldReason_BETORRAISE = 5,
  enChgGoldReason_BIGBLIND = 6,
  enChgGoldReason_SMALLBLIND = 7,
  enChgGoldReason_WIN = 8,
  enChgGoldReason_JACKPOT = 9,
};

enum enwinNoticeType : int {
  enwinNoticeType_NoSidePotWin = 1,
  enwinNoticeType_NoSidePotSplitWin = 2,
  enwinNoticeType_BigChipWin = 3,
  enwinNoticeType_SidePotWin = 4,
  enwinNoticeType_SldePotSplitWin = 5,
  enwinNoticeType_HaveSidePotWin = 6,
  enwinNoticeType_HaveSidePotSplitMainWin = 7,
  enwinNoticeType_SidePotOnlyOne = 8,
};

// Needs a mapping to become an enTPBetState: enCheck is 3, which is an all-in there. The default 0
// of selectRes is enSelectNull, so an unfilled message selects nothing.
enum enPreSelection : int {
  enSelectNull = 0,
  enFold = 1,
  enCheckAndFold = 2,
  enCheck = 3,
  enCallAny = 4,
  enCall = 5,
  enAllIn = 6,
};

struct CS_SUBS_SEND_BET {
  int betType = 0;            ///< an enTPBetState
  std::int64_t betCount = 0;  ///< what the action adds; 0 for fold, check and all-in
  QUILL_FIELDS(betType, betCount)
};

struct CS_SUBS_BUY_JACKPOT {
  std::int64_t jackpotVal = 0;
  QUILL_FIELDS(jackpotVal)
};

struct CS_SUBS_PRE_SELECTION {
  int selectRes = 0;
  QUILL_FIELDS(selectRes)
};

struct CS_SUBS_OPEN_RAISE {
  QUILL_FIELDS()
};

struct CS_SUBS_ADD_CHIPS {
  std::int64_t addToJetton = 0;
  QUILL_FIELDS(addToJetton)
};

struct CS_SUBS_IS_ONLINE {
  std::int64_t uniqueId = 0;
  QUILL_FIELDS(uniqueId)
};

struct SC_SUBS_SEND_HAND_CARD {
  // A rank is at most 13, so card % 16 gives back the rank and card / 16 the suit: 29 is 16 * 1 +
  // 13, the king of suit 1.
  std::vector<int> cardList;
  int logicSeq = 0;
  QUILL_FIELDS(cardList, logicSeq)
};

struct SC_SUBS_SEND_PUBLIC_CARDS {
  std::vector<int> publicCardList;
  int logicSeq = 0;
  QUILL_FIELDS(publicCardList, logicSeq)
};

// Also embedded in SC_SUBS_GAME_STATUS, where it brings its own logicSeq beside the outer one. A
// change here alters both messages.
struct SC_SUBS_NOTICE_BET {
  int iCharId = 0;     ///< the seat to act
  int remaindSec = 0;  ///< milliseconds
  bool bShowCheck = false;
  bool bShowBet = false;  ///< a bet, not a raise
  std::int64_t callValue = 0;
  std::int64_t iAllInVal = 0;
  bool bCanFullPot = false;
  bool bCanHalfPot = false;
  std::int64_t iFullPot = 0;
  std::int64_t iHalfPot = 0;
  std::int64_t iCurTurnMaxJetton = 0;
  std::int64_t iRaiseLeast = 0;
  std::int64_t iTurnJetton = 0;  ///< already put in during this round
  std::int64_t iAllInMost = 0;
  std::int64_t iMyJetton = 0;
  int logicSeq = 0;
  QUILL_FIELDS(iCharId, remaindSec, bShowCheck, bShowBet, callValue, iAllInVal, bCanFullPot, bCanHalfPot,
               iFullPot, iHalfPot, iCurTurnMaxJetton, iRaiseLeast, iTurnJetton, iAllInMost, iMyJetton,
               logicSeq)
};

struct SC_SUBS_SEND_BET {
  int iCharId = 0;
  int betType = 0;
  std::int64_t betCount = 0;
  std::int64_t totalJetton = 0;
  // Optional because 0 is a genuine balance. Test it before overwriting a balance that is already
  // known.
  std::optional<std::int64_t> allPacketJetton;  ///< the balance; empty when the message carries none
  int logicSeq = 0;
  QUILL_FIELDS(iCharId, betType, betCount, totalJetton, allPacketJetton, logicSeq)
};

// Used for the players of one pot and for the list of all players, so the same player can occur
// several times in one SC_SUBS_COMP_CARDS_RES.
struct CmpPlayer {
  int CharId = 0;
  std::string playerid;
  std::string nickName;
  bool directOver = false;
  std::int64_t winJetton = 0;
  std::int64_t feeJetton = 0;
  int cardType = 0;  ///< the game's enTPCardType
  std::vector<int> cardList;
  std::vector<int> holeCards;
  std::int64_t totalJetton = 0;
  std::optional<std::int64_t> allPacketJetton;  ///< the balance; empty when the message carries none
  QUILL_FIELDS(CharId, playerid, nickName, directOver, winJetton, feeJetton, cardType, cardList, holeCards,
               totalJetton, allPacketJetton)
};

/// The outcome of one pot.
struct PotCmpRes {
  ChairRows<CmpPlayer> CmpPlayerList;
  // To be matched with CmpPlayer::CharId, not used as indexes into CmpPlayerList: the winner in
  // seat 5 may be the first entry of two.
  std::vector<int> WinnerList;  ///< seats
  std::vector<int> ShowKeyCard;
  int winNoticeType = 0;  ///< an enwinNoticeType; 0 announces nothing
  QUILL_FIELDS(CmpPlayerList, WinnerList, ShowKeyCard, winNoticeType)
};

struct JackpotRes {
  int CharId = 0;
  std::int64_t winJetton = 0;
  QUILL_FIELDS(CharId, winJetton)
};

struct SC_SUBS_COMP_CARDS_RES {
  ChairRows<PotCmpRes> GameResult;
  ChairRows<CmpPlayer> AllPlayerCmpRes;
  ChairRows<JackpotRes> AllJackpotWinRes;
  int logicSeq = 0;
  QUILL_FIELDS(GameResult, AllPlayerCmpRes, AllJackpotWinRes, logicSeq)
};

struct SC_SUBS_BUY_JACKPOT {
  bool result = false;
  std::int64_t jackpotVal = 0;
  QUILL_FIELDS(result, jackpotVal)
};

struct ChairStatus {
  int charId = 0;
  std::string playerid;
  std::string playerNickName;
  bool bIsSet = false;
  std::int64_t iTurnJetton = 0;
  std::int64_t totalJetton = 0;
  std::optional<std::int64_t> allPacketJetton;  ///< the balance; empty when the message carries none
  int betType = 0;
  bool isPlaying = false;
  std::vector<int> holeCards;
  std::int64_t thisTurnBuyJackpot = 0;
  std::int64_t lastTurnBuyJackpot = 0;
  QUILL_FIELDS(charId, playerid, playerNickName, bIsSet, iTurnJetton, totalJetton, allPacketJetton, betType,
               isPlaying, holeCards, thisTurnBuyJackpot, lastTurnBuyJackpot)
};

struct SC_SUBS_GAME_START {
  ChairRows<ChairStatus> playerIdList;
  int checkCardCD = 0;
  int gameUniqueId = 0;
  int button = 0;
  std::int64_t smallBlind = 0;
  int logicSeq = 0;
  QUILL_FIELDS(playerIdList, checkCardCD, gameUniqueId, button, smallBlind, logicSeq)
};

// Gathers in one message what others bring piece by piece: the seats, the pots, the public cards
// and the bet notice.
struct SC_SUBS_GAME_STATUS {
  int gameUniqueId = 0;
  // On another scale than gamePlayingStatus: 2 means playing here, but dealt there.
  int gameStatus = 0;  ///< an enGameState
  int logicSeq = 0;
  int button = 0;
  ChairRows<ChairStatus> chairStatusList;
  std::vector<std::int64_t> potList;
  std::vector<int> publicCardList;
  int curOpChair = 0;
  // Over curOpAllSce this gives the share of the turn that is left: 5000 of 20000 is a quarter.
  // Both start at 0, so check the divisor first.
  int curOpRemainSec = 0;  ///< milliseconds
  int curOpAllSce = 0;     ///< milliseconds of a whole turn
  SC_SUBS_NOTICE_BET noticeBet;
  int leftSendCardTime = 0;
  int leftCheckCardTime = 0;
  int gamePlayingStatus = 0;               ///< 1 count-down, 2 dealt, 3 checking cards
  // Uses a negative number where the other balances use an empty optional. Test for less than 0
  // rather than for -1000; 0 is a real balance.
  std::int64_t myAllPackageMoney = -1000;  ///< a spectator's balance; negative for none
  QUILL_FIELDS(gameUniqueId, gameStatus, logicSeq, button, chairStatusList, potList, publicCardList,
               curOpChair, curOpRemainSec, curOpAllSce, noticeBet, leftSendCardTime, leftCheckCardTime,
               gamePlayingStatus, myAllPackageMoney)
};

struct SC_SUBS_PRE_SELECTION {
  int selectRes = 0;  ///< an enPreSelection
  QUILL_FIELDS(selectRes)
};

struct SC_SUBS_UPDATE_PRESELECTION {
  int canSelect = 0;
  int selectRes = 0;
  QUILL_FIELDS(canSelect, selectRes)
};

struct SC_SUBS_OPEN_RAISE {
  bool result = false;
  int logicSeq = 0;
  QUILL_FIELDS(result, logicSeq)
};

struct SC_SUBS_UPDATE_POTLIST {
  std::vector<std::int64_t> potList;
  int logicSeq = 0;
  QUILL_FIELDS(potList, logicSeq)
};

struct SC_SUBS_WIN_JACKPOT {
  std::int64_t val = 0;
  QUILL_FIELDS(val)
};

// Brings the amount added but, unlike SC_SUBS_SEND_BET, no totalJetton: 200 on top of a seat's 500
// makes 700.
struct SC_SUBS_ADD_CHIPS {
  int iCharId = 0;
  std::int64_t addToJetton = 0;
  std::optional<std::int64_t> allPacketJetton;  ///< the balance; empty when the message carries none
  int logicSeq = 0;
  QUILL_FIELDS(iCharId, addToJetton, allPacketJetton, logicSeq)
};

struct SC_SUBS_IS_ONLINE {
  std::int64_t uniqueId = 0;
  QUILL_FIELDS(uniqueId)
};

struct hisMemberInfo {
  bool bIsSet = false;
  bool bIsPlay = false;
  std::string name;
  int iChairId = 0;
  std::int64_t winJetton = 0;
  std::int64_t feeJetton = 0;
  std::int64_t totalJetton = 0;
  std::string icon;
  std::vector<int> handCards;
  int betState = 0;
  QUILL_FIELDS(bIsSet, bIsPlay, name, iChairId, winJetton, feeJetton, totalJetton, icon, handCards, betState)
};

struct GameHistory {
  int uniqueId = 0;
  int roomType = 0;
  int roomId = 0;
  int mxPlayer = 0;
  int time = 0;  ///< seconds since 1970
  int selfChair = 0;
  int Button = 0;
  std::int64_t JackPot = 0;
  std::vector<int> ShowKeyCard;
  std::vector<int> publicCardList;
  std::int64_t smallBlind = 0;
  std::int64_t bigBlind = 0;
  ChairRows<hisMemberInfo> memList;
  std::int64_t smallBlindCount = 0;
  std::int64_t bigBlindCount = 0;
  QUILL_FIELDS(uniqueId, roomType, roomId, mxPlayer, time, selfChair, Button, JackPot, ShowKeyCard,
               publicCardList, smallBlind, bigBlind, memList, smallBlindCount, bigBlindCount)
};

struct SetPlayerinfo {
  std::string Id;
  std::int64_t totalJetton = 0;
  int chairId = 0;
  QUILL_FIELDS(Id, totalJetton, chairId)
};

}  // namespace quill::TexaspokerProto
