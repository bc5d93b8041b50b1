#pragma once

// The payloads of EVENT_CMD_GAME_MSG, one type for each game: a table may still be sent another game's.
// `iCmd` is the sub-command, and the one field that belongs to it is set.

#include "net/protocol/domino_proto.h"
#include "net/protocol/poker7_proto.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill {

/// The messages that have the same form in hold'em and domino.
struct Table_EventArgs_GameMsg {
  int iCmd = 0;
  std::optional<TexaspokerProto::SC_SUBS_SEND_PUBLIC_CARDS> mSendPublicCard;
  std::optional<TexaspokerProto::SC_SUBS_SEND_BET> mSendBet;
  std::optional<TexaspokerProto::SC_SUBS_COMP_CARDS_RES> mCompCardsRes;
  std::optional<TexaspokerProto::SC_SUBS_PRE_SELECTION> mPreSelection;
  std::optional<TexaspokerProto::SC_SUBS_UPDATE_PRESELECTION> mUpdatePreSelection;
  std::optional<TexaspokerProto::SC_SUBS_ADD_CHIPS> mAddChips;
};

struct Game4_EventArgs_GameMsg : Table_EventArgs_GameMsg {
  std::optional<TexaspokerProto::SC_SUBS_SEND_HAND_CARD> mSendHandCard;
  std::optional<TexaspokerProto::SC_SUBS_NOTICE_BET> mNoticeBet;
  std::optional<TexaspokerProto::SC_SUBS_GAME_START> mGameStart;
  std::optional<TexaspokerProto::SC_SUBS_GAME_STATUS> mGameStatus;
  std::optional<TexaspokerProto::SC_SUBS_UPDATE_POTLIST> mUpdatePotlist;
};

struct Game5_EventArgs_GameMsg : Table_EventArgs_GameMsg {
  std::optional<DominoProto::SC_SUBS_SEND_HAND_CARD> mSendHandCard;
  std::optional<DominoProto::SC_SUBS_NOTICE_BET> mNoticeBet;
  std::optional<DominoProto::SC_SUBS_GAME_START> mGameStart;
  std::optional<DominoProto::SC_SUBS_GAME_STATUS> mGameStatus;
  std::optional<DominoProto::SC_SUBS_UPDATE_POTLIST> mUpdatePotlist;
  std::optional<DominoProto::SC_SUBS_SHOW_LAST_CARD> mShowLastCard;
};

struct Game6_EventArgs_GameMsg {
  int iCmd = 0;
  std::optional<Poker7Proto::SC_SUBS_SEND_HAND_CARD> mSendHandCard;       ///< SUBS_SEND_CARD
  std::optional<Poker7Proto::SC_SUBS_SEND_PUBLIC_CARDS> mSendPublicCard;  ///< no sub-command carries it
  std::optional<Poker7Proto::SC_SUBS_SEND_BET> mSendBet;                  ///< SUBS_BET and SUBS_FOLD
  std::optional<Poker7Proto::SC_SUBS_COMP_CARDS_RES> mCompCardsRes;       ///< SUBS_COMP_CARDS_RES
  std::optional<Poker7Proto::SC_SUBS_COMP_CARDS_RES> mCompCardsRes2;      ///< SUBS_COMP_SAVE_COIN
  std::optional<Poker7Proto::SC_SUBS_GAME_START> mGameStart;
  std::optional<Poker7Proto::SC_SUBS_GAME_STATUS> mGameStatus;  ///< arrives in the room's settings instead
  std::optional<Poker7Proto::SC_SUBS_SET_FULL> mSendFull;
  std::optional<Poker7Proto::SC_SUBS_CALL_IN> mCallIn;            ///< SUBS_CALL_IN and SUBS_CALL_OUT
  std::optional<Poker7Proto::SC_SUBS_ROOM_BACKLOBBY> mBackLobby;  ///< SUBS_LEAVE
  std::optional<Poker7Proto::SC_SUBS_REFRESH_BALANCE> mRefreshBalance;
};

}  // namespace quill
