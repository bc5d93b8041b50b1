/*
 * Defines the number codes and plain records that a domino table exchanges as JSON, and borrows
 * from hold'em those whose form is the same. A record has no logic of its own: its QUILL_FIELDS
 * list hands the fields to a codec, which reads or writes them under their C++ names. Renaming a
 * field therefore renames its JSON member, and a field left off the list does not travel. A member
 * that is absent or null leaves its field untouched, so the defaults here show through only in a
 * freshly made record.
 */
#pragma once

// The domino table's messages. A domino is 10 * one half + the other half.

#include "net/protocol/fix_room_settings.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill::DominoProto {

// The enumerators are unscoped and share the namespace with those that the `using enum` lines
// bring in, so a new name must differ from all of them.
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
  SUBS_SHOW_LAST_CARD = 16,
};

enum enTPCardType : int {
  CT_INVALID = 0,
  CT_SINGLE = 1,
  CT_BIG_CARDS = 2,
  CT_SMALL_CARDS = 3,
  CT_TWIN_CARDS = 4,
  CT_SIX_DEVIL = 5,
};

// The numbers start at 1, so the 0 that an int field holds by default matches none of these
// states.
enum enTPBetState : int {
  enTPBetState_FOLD = 1,
  enTPBetState_CHECK = 2,
  enTPBetState_ALLIN = 3,
  enTPBetState_CALL = 4,
  enTPBetState_BET = 5,
  enTPBetState_BIGBLIND = 6,
  enTPBetState_SMALLBLIND = 7,
  enTPBetState_RAISE = 8,
};

// What has the same form as in hold'em is the same type, so that the two tables can share their code.
using TexaspokerProto::enGameState;
using enum TexaspokerProto::enGameState;
using TexaspokerProto::enChgGoldReason;
using enum TexaspokerProto::enChgGoldReason;
using TexaspokerProto::enwinNoticeType;
using enum TexaspokerProto::enwinNoticeType;
using TexaspokerProto::enPreSelection;
using enum TexaspokerProto::enPreSelection;

using TexaspokerProto::CmpPlayer;
using TexaspokerProto::CS_SUBS_ADD_CHIPS;
using TexaspokerProto::CS_SUBS_BUY_JACKPOT;
using TexaspokerProto::CS_SUBS_IS_ONLINE;
using TexaspokerProto::CS_SUBS_OPEN_RAISE;
using TexaspokerProto::CS_SUBS_PRE_SELECTION;
using TexaspokerProto::CS_SUBS_SEND_BET;
using TexaspokerProto::hisMemberInfo;
using TexaspokerProto::JackpotRes;
using TexaspokerProto::PotCmpRes;
using TexaspokerProto::SC_SUBS_ADD_CHIPS;
using TexaspokerProto::SC_SUBS_BUY_JACKPOT;
using TexaspokerProto::SC_SUBS_COMP_CARDS_RES;
using TexaspokerProto::SC_SUBS_IS_ONLINE;
using TexaspokerProto::SC_SUBS_OPEN_RAISE;
using TexaspokerProto::SC_SUBS_PRE_SELECTION;
using TexaspokerProto::SC_SUBS_SEND_BET;
using TexaspokerProto::SC_SUBS_SEND_PUBLIC_CARDS;
using TexaspokerProto::SC_SUBS_UPDATE_PRESELECTION;
using TexaspokerProto::SC_SUBS_WIN_JACKPOT;
using TexaspokerProto::SetPlayerinfo;

// Carries nothing, yet needs the empty field list to count as a record; it is written as {}.
struct CS_SUBS_SHOW_LAST_CARD {
  QUILL_FIELDS()
};

struct SC_SUBS_SEND_HAND_CARD {
  bool isFirstTurn = false;  ///< the first dealing of the hand
  // A domino of 3 and 6 may be 36, and 5 is a blank half with a 5. A null item reads as 0, the
  // same number as the double blank.
  std::vector<int> cardList;
  int logicSeq = 0;
  QUILL_FIELDS(isFirstTurn, cardList, logicSeq)
};

struct SC_SUBS_NOTICE_BET {
  int iCharId = 0;     ///< the seat to act
  int remaindSec = 0;  ///< milliseconds
  bool bShowCheck = false;
  bool bShowBet = false;  ///< a bet, not a raise
  std::int64_t callValue = 0;
  std::int64_t iAllInVal = 0;
  bool bCanPot1 = false;
  bool bCanPot3 = false;
  bool bCanPot5 = false;
  std::int64_t iPot = 0;
  std::int64_t iCurTurnMaxJetton = 0;
  std::int64_t iRaiseLeast = 0;
  std::int64_t iTurnJetton = 0;  ///< already put in during this round
  std::int64_t iAllInMost = 0;
  std::int64_t iMyJetton = 0;
  int logicSeq = 0;
  // The names are split at commas and spaces, so the list may wrap over lines. A reader takes at
  // most 64 fields in one record.
  QUILL_FIELDS(iCharId, remaindSec, bShowCheck, bShowBet, callValue, iAllInVal, bCanPot1, bCanPot3, bCanPot5,
               iPot, iCurTurnMaxJetton, iRaiseLeast, iTurnJetton, iAllInMost, iMyJetton, logicSeq)
};

struct ChairStatus {
  int charId = 0;
  std::string playerid;
  std::string playerNickName;
  bool bIsSet = false;
  std::int64_t iTurnJetton = 0;
  std::int64_t totalJetton = 0;
  // Filled only when the member is present and not null, so a balance of 0 stays distinct from no
  // balance.
  std::optional<std::int64_t> allPacketJetton;  ///< the balance; empty when the message carries none
  int betType = 0;
  bool isPlaying = false;
  std::vector<int> holeCards;
  // 0 is a domino too, the double blank, so "none" needs a negative number.
  int throughCardShow = 0;  ///< the last domino, when shown; -1 for none
  std::int64_t thisTurnBuyJackpot = 0;
  std::int64_t lastTurnBuyJackpot = 0;
  QUILL_FIELDS(charId, playerid, playerNickName, bIsSet, iTurnJetton, totalJetton, allPacketJetton, betType,
               isPlaying, holeCards, throughCardShow, thisTurnBuyJackpot, lastTurnBuyJackpot)
};

struct SC_SUBS_GAME_START {
  // The rows have the same type as in SC_SUBS_GAME_STATUS, so a field added to ChairStatus enters
  // both messages.
  TexaspokerProto::ChairRows<ChairStatus> playerIdList;
  int checkCardCD = 0;
  int gameUniqueId = 0;
  int button = 0;
  int logicSeq = 0;
  QUILL_FIELDS(playerIdList, checkCardCD, gameUniqueId, button, logicSeq)
};

struct SC_SUBS_GAME_STATUS {
  int gameUniqueId = 0;
  int gameStatus = 0;  ///< an enGameState
  int logicSeq = 0;
  int button = 0;
  TexaspokerProto::ChairRows<ChairStatus> chairStatusList;
  std::vector<std::int64_t> potList;
  std::vector<std::int64_t> potShow;  ///< the piles on the table
  int curOpChair = 0;
  int curOpRemainSec = 0;  ///< milliseconds
  int curOpAllSce = 0;     ///< milliseconds of a whole turn
  // Held by value as a nested object. It shares the error of the record around it, so one
  // unreadable member in it fails the whole status.
  SC_SUBS_NOTICE_BET noticeBet;
  int leftSendCardTime = 0;
  int leftCheckCardTime = 0;
  int leftCheckCardTime4 = 0;              ///< milliseconds left to check the fourth domino
  int gamePlayingStatus = 0;               ///< 1 count-down, 2 dealt, 3 checking cards
  // Test for a negative number, not for 0: 0 is a real, empty balance, and an absent member leaves
  // -1000 in a new record.
  std::int64_t myAllPackageMoney = -1000;  ///< a spectator's balance; negative for none
  QUILL_FIELDS(gameUniqueId, gameStatus, logicSeq, button, chairStatusList, potList, potShow, curOpChair,
               curOpRemainSec, curOpAllSce, noticeBet, leftSendCardTime, leftCheckCardTime,
               leftCheckCardTime4, gamePlayingStatus, myAllPackageMoney)
};

struct SC_SUBS_UPDATE_POTLIST {
  // A list that arrives replaces the old items and is not added to them; [] empties it.
  std::vector<std::int64_t> potList;
  std::vector<std::int64_t> potShow;
  int logicSeq = 0;
  QUILL_FIELDS(potList, potShow, logicSeq)
};

struct SC_SUBS_SHOW_LAST_CARD {
  int iCharId = 0;
  int card = 0;
  QUILL_FIELDS(iCharId, card)
};

/// The settings of a domino room.
using FixRoomTexasInfo = ClientProto::FixRoomSettings<SC_SUBS_GAME_STATUS>;

struct GameHistory {
  int uniqueId = 0;
  int roomType = 0;
  int roomId = 0;
  int mxPlayer = 0;
  int time = 0;  ///< seconds since 1970
  int selfChair = 0;
  int Button = 0;
  // Amounts need 64 bits: 3,000,000,000 is beyond an int's 2,147,483,647, and reading it into one
  // fails the record.
  std::int64_t JackPot = 0;
  std::vector<int> ShowKeyCard;
  TexaspokerProto::ChairRows<hisMemberInfo> memList;
  std::int64_t smallBlindCount = 0;
  QUILL_FIELDS(uniqueId, roomType, roomId, mxPlayer, time, selfChair, Button, JackPot, ShowKeyCard, memList,
               smallBlindCount)
};

}  // namespace quill::DominoProto
