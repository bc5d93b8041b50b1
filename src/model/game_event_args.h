#pragma once

// The payloads of EVENT_CMD_GAME_MSG, one type for each game: a table may still be sent another game's.
// `iCmd` is the sub-command, and the one field that belongs to it is set.
//
// Each game's kinds are listed here once, as `GameKind` rows: the lobby relays them (lobby_game_relay.cpp),
// and the table routes them (tables/common/game_routes.h), both from these lists.

#include <optional>
#include <stdexcept>
#include <tuple>

#include "net/protocol/domino_proto.h"
#include "net/protocol/poker7_proto.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill {

/// A record that carries the table's sequence number.
template <class Record>
concept Numbered = requires(const Record& record) {
  record.logicSeq;
};

/// Whether the lobby records a kind's sequence number (`LobbyManager::ProcessLogicSeq`) as it arrives.
enum class Recorded : bool { No, Yes };

/// One kind of game message: its sub-command, and the field of `Payload` that its record fills.
template <class Payload, class Record>
struct GameKind {
  using Message = Payload;
  using Body = Record;
  int subCmd = 0;
  std::optional<Record> Payload::*field = nullptr;
  Recorded recorded = Recorded::No;
  const char* note = nullptr;  ///< logged as it arrives
};

/// `Kind<Game4_EventArgs_GameMsg>(SUBS_SEND_BET, &Game4_EventArgs_GameMsg::mSendBet, Recorded::Yes)`; the
/// field may be declared in a base of `Payload`.
template <class Payload, class Record, class Holder>
constexpr GameKind<Payload, Record> Kind(int subCmd, std::optional<Record> Holder::*field, Recorded recorded,
                                         const char* note = nullptr) {
  if constexpr (!Numbered<Record>) {
    if (recorded == Recorded::Yes)
      throw std::logic_error("a record without a sequence number cannot be recorded");
  }
  return {subCmd, field, recorded, note};
}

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

/// What hold'em and domino have in common, under the same numbers. Sub-command 15 is answered by the lobby.
template <class Payload>
constexpr auto TableKinds() {
  using namespace TexaspokerProto;
  using enum Recorded;
  return std::tuple{Kind<Payload>(SUBS_SEND_HAND_CARD, &Payload::mSendHandCard, Yes),
                    Kind<Payload>(SUBS_SEND_PUBLIC_CARDS, &Payload::mSendPublicCard, Yes),
                    Kind<Payload>(SUBS_NOTICE_BET, &Payload::mNoticeBet, Yes),
                    Kind<Payload>(SUBS_SEND_BET, &Payload::mSendBet, Yes),
                    Kind<Payload>(SUBS_COMP_CARDS_RES, &Payload::mCompCardsRes, Yes),
                    Kind<Payload>(SUBS_GAME_START, &Payload::mGameStart, Yes),
                    Kind<Payload>(SUBS_GAME_STATUS, &Payload::mGameStatus, No),
                    Kind<Payload>(SUBS_PRE_SELECTION, &Payload::mPreSelection, No),
                    Kind<Payload>(SUBS_UPDATE_PRESELECTION, &Payload::mUpdatePreSelection, No),
                    Kind<Payload>(SUBS_UPDATE_POTLIST, &Payload::mUpdatePotlist, Yes),
                    Kind<Payload>(SUBS_ADD_CHIPS, &Payload::mAddChips, Yes)};
}

/// The messages of game "4".
inline constexpr auto kHoldEmKinds = TableKinds<Game4_EventArgs_GameMsg>();

struct Game5_EventArgs_GameMsg : Table_EventArgs_GameMsg {
  std::optional<DominoProto::SC_SUBS_SEND_HAND_CARD> mSendHandCard;
  std::optional<DominoProto::SC_SUBS_NOTICE_BET> mNoticeBet;
  std::optional<DominoProto::SC_SUBS_GAME_START> mGameStart;
  std::optional<DominoProto::SC_SUBS_GAME_STATUS> mGameStatus;
  std::optional<DominoProto::SC_SUBS_UPDATE_POTLIST> mUpdatePotlist;
  std::optional<DominoProto::SC_SUBS_SHOW_LAST_CARD> mShowLastCard;
};

/// The messages of game "5": hold'em's, and the fourth domino.
inline constexpr auto kDominoKinds =
    std::tuple_cat(TableKinds<Game5_EventArgs_GameMsg>(),
                   std::tuple{Kind<Game5_EventArgs_GameMsg>(
                       DominoProto::SUBS_SHOW_LAST_CARD, &Game5_EventArgs_GameMsg::mShowLastCard,
                       Recorded::No, "--------get from message last card------------")});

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

/// The messages of game "6". Sub-commands 10, 11, 12 and 14 are not relayed.
inline constexpr auto kMachineKinds = [] {
  using namespace Poker7Proto;
  using Payload = Game6_EventArgs_GameMsg;
  using enum Recorded;
  return std::tuple{Kind<Payload>(SUBS_CALL_IN, &Payload::mCallIn, Yes),
                    Kind<Payload>(SUBS_CALL_OUT, &Payload::mCallIn, Yes),
                    Kind<Payload>(SUBS_SET_FULL, &Payload::mSendFull, Yes),
                    Kind<Payload>(SUBS_BET, &Payload::mSendBet, Yes),
                    Kind<Payload>(SUBS_FOLD, &Payload::mSendBet, Yes),
                    Kind<Payload>(SUBS_SEND_CARD, &Payload::mSendHandCard, Yes),
                    Kind<Payload>(SUBS_COMP_CARDS_RES, &Payload::mCompCardsRes, Yes),
                    Kind<Payload>(SUBS_COMP_SAVE_COIN, &Payload::mCompCardsRes2, Yes),
                    Kind<Payload>(SUBS_GAME_START, &Payload::mGameStart, Yes),
                    Kind<Payload>(SUBS_LEAVE, &Payload::mBackLobby, No),
                    Kind<Payload>(SUBS_REFRESH_BALANCE, &Payload::mRefreshBalance, No)};
}();

}  // namespace quill
