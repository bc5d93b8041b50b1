#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/pages/tips_page.h"
#include "model/event_args.h"
#include "net/open_table.h"
#include "tables/common/dealer_figure.h"
#include "tables/common/jackpot_roll.h"
#include "tables/common/logic_sequence.h"
#include "tables/common/member_list.h"
#include "tables/common/result_sequencer.h"
#include "tables/common/room_record.h"
#include "tables/common/seating.h"
#include "tables/common/showdown.h"
#include "tables/common/table_hooks.h"
#include "tables/common/table_kind.h"
#include "tables/common/table_seat.h"

namespace quill {

class BuyJackpot;
class TurnBar;
class UserBar;

/// The controller of a table of several players, as far as hold'em and domino agree. Bars, seats and pages
/// reach the open table through it. The server decides everything; the table only shows it.
///
/// A game's root fills in `TableHooks`, routes its own EVENT_CMD_GAME_MSG (`GameRoutes`), and builds its
/// steps from the protected ones here. "Shared/Table/Surround" has the buttons and labels that this binds.
class TableRoot : public Component, public OpenTable, protected TableHooks {
 public:
  /// The open hold'em or domino table; empty when there is none.
  static Ref<TableRoot> GetInstance();

  const TableKind& Kind() const { return mKind; }
  const std::string& GetGameID() const { return mRecord.GameID(); }
  std::int64_t GetSmallBlind() const { return mRecord.SmallBlind(); }
  /// As of the last room data.
  const std::optional<RoomSettings>& Settings() const { return mRecord.Settings(); }
  const MoveHistory& GetMoveHistory() const { return mRecord.Moves(); }
  /// The tab on which the chat page opens next.
  void ChatPageIsChat(bool isChat) { mRecord.ChatPageIsChat(isChat); }
  /// An `enPreSelection`; -1 before the first hand.
  int GetPreSelectIndex() const { return mPreSelectIndex; }
  void SetPreSelectIndex(int index) { mPreSelectIndex = index; }
  bool IsDPlayer(int chair) const { return chair >= 0 && chair == mZhuangJiaChair; }
  /// The seat of that player; empty when there is none.
  Ref<TableSeat> GetRightGamePlayer(const std::string& playerId) const { return mSeating.Find(playerId); }

  /// Opens the buy-in dialog for `chair`, or -1 for any. False, with a toast, when the balance is too small.
  bool OfferSitDown(int chair);
  /// Opens the player's profile, or closes the profile that is open.
  void ToggleProfilePage(const RoomMember& member);

  int GetLogicSeq() const override { return mLogicSeq.Current(); }
  void AwaitNewRoom() override { mLogicSeq.AwaitState(); }
  void ShowChatMsg(const ClientProto::SC_CMD_CHAT& chat) override;
  bool IsHavePlayer(int chair) const override { return mSeating.IsHavePlayer(chair); }
  /// A toast of one second.
  void ShowTips(const std::string& text) override;

  void Bind(Binder& binder) final;

 protected:
  explicit TableRoot(TableKind (*describe)()) : mDescribe(describe) {}

  // table_root.cpp: life, buttons and leaving.

  /// Subscribes, wires the sequencer and runs the first `UpdateRoomInfo`.
  void OnCreated() final;
  /// Escape key, jackpot poll and countdown.
  void OnUpdate() final;

  // table_seating.cpp: room data, layout, sitting down and standing up.

  /// Builds the whole table from the room that `LobbyManager` holds.
  void UpdateRoomInfo();
  void InitMyChair(int maxMember, int farSlot) const { mSeating.InitMyChair(maxMember, farSlot); }
  Ref<TableSeat> SeatAt(int chair) const { return mSeating.SeatAt(chair); }
  Ref<TableSeat> MySeat() const { return mSeating.MySeat(); }
  void CloseTakeInCoinPage();

  // table_hand.cpp: the start of a hand.

  /// Clears the last hand with `ClearAll`, and shows the new one's number and players. The game's root then
  /// posts the blinds with `BlindOf`, and ends with `FinishHandStart`.
  void BeginHand(int gameUniqueId, int button, const ChairStatusList& players);
  static TexaspokerProto::SC_SUBS_SEND_BET BlindOf(const TexaspokerProto::ChairStatus& player);
  /// Shows the stacks, and moves the dealer mark.
  void FinishHandStart(const ChairStatusList& players);
  /// The game's `ClearGame`; then resets the seats, closes the pre-selection bar and hides the shuffle.
  void ClearAll();
  /// Closes the turn bar and the pre-selection bar.
  void CloseBars();

  // table_betting.cpp

  void ProcessNoticeBet(const TurnNotice& noticeBet);
  /// `isAddHistory` is false for a bet that has its line already.
  void ShowBet(const TexaspokerProto::SC_SUBS_SEND_BET& sendBet, bool isAddHistory);
  /// Offers the pre-selections that fit the round's bets, while the player is in the hand.
  void ProcessOpenUserBar();
  void ProcessAddChips(const TexaspokerProto::SC_SUBS_ADD_CHIPS& addChips);

  // table_result.cpp: the result, whose seat steps `mShowdown` shows.

  /// Ends the betting, and takes the balance from the result.
  void BeginResult(const SC_SUBS_COMP_CARDS_RES& compCardsRes);

  // table_rebuild.cpp: the steps of `ProcessGameStatus`, in their order.

  /// Forgets the hand on show; restores hand number, dealer mark, jackpot stake and balance.
  void BeginRebuild(const HandStatus& gameStatus);
  /// Stacks, bets, folds and who waits for the next hand.
  void RestoreSeats(const HandStatus& gameStatus, bool isImmediately);
  /// The player's own entry when in the hand, after restoring its add-chips offer and jackpot label; or null.
  const TexaspokerProto::ChairStatus* RestoreMyEntry(const HandStatus& gameStatus);
  /// The seats of the other players who still hold cards.
  std::vector<Ref<TableSeat>> OthersInHand(const HandStatus& gameStatus) const;
  /// When it is, the game's root runs the status's turn notice before `RestoreTurn`.
  static bool IsMyTurn(const HandStatus& gameStatus);
  /// Runs the timer on, and opens the pre-selection bar while another seat acts.
  void RestoreTurn(const HandStatus& gameStatus);

  Seating mSeating;
  Showdown mShowdown{mSeating};
  Ref<TurnBar> mTurnBar;
  Ref<UserBar> mUserBar;
  Ref<ResultSequencer> mGameResultControl;
  Ref<DealerFigure> mGrilAni;

  RoomRecord mRecord;
  LogicSequence mLogicSeq;
  int mZhuangJiaChair = -1;
  double mCheckCardEndTime = 0;  ///< real time
  bool mIsGameStart = false;

 private:
  void WireEvents();
  void WireButtons();
  void HandleJackpotPushEvent(const EventArgs_JackpotPush& push);
  void HandleRoomRevertEvent();
  void HandleBackEvent();
  void HandleChatEvent();
  void HandleJackpotEvent();
  void HandleHistoryEvent();
  void ShowTuiChuBox();
  void SendBackMsg();
  void ShowCountdown();
  void ShowToast(const std::string& text, float closeDelay,
                 UITipsPage::Burst burst = UITipsPage::Burst::Joins);
  /// At once, or once no page covers the table, if the turn is still the player's.
  void ShowTurnTip(std::string text);

  void ShowRoomHeader(const ClientProto::FixRoomInfo& roomInfo, const RoomSettings& settings);
  void HandleAddChipsEvent();
  void HandleUpdateSitdownEvent(const EventArgs_SitDown& sitDown);
  void HandleUpdateStandUpEvent(const EventArgs_StandUp& standUp);
  /// The shared part of leaving the own seat.
  void CloseMyTurn();
  void Vacate(TableSeat& seat);
  void UpdateChatButton();

  void MoveDealerMark(bool isImmediately);
  void ShowHandNumber(int gameUniqueId);
  void ShowBoughtJackpot(std::int64_t stake);
  std::string GetTipsContent(const TurnNotice& noticeBet) const;
  void OfferAddChips(std::int64_t stack);
  void WireSequencer();
  void RestoreAccount(const HandStatus& gameStatus);

  Ref<Button> mBackButton;
  Ref<Button> mChatButton;
  Ref<Button> mJackpotButton;
  Ref<Button> mHistoryButton;
  Ref<Button> mAddChipsButton;
  Ref<Animator> mBackAnimator;
  Ref<Animator> mChatAnimator;
  Ref<Animator> mHisdtoryAnimator;
  Ref<Text> mTypeText;
  Ref<Text> mChipsText;
  Ref<Text> mRoomUniqueId;
  Ref<Text> mCheckCardTimeText;
  Ref<Text> mLastTurnBuyJackPotValue;
  Ref<Node> mTipPoint;  ///< optional: where toasts go, so that they hide no card
  /// The turn's toast, while a page over the table would hide it.
  std::optional<std::string> mWaitingTurnTip;
  Ref<JackpotRoll> mJackpotRoll;
  Ref<BuyJackpot> mGame4BuyJackpot;

  TableKind (*mDescribe)();
  TableKind mKind;
  Ref<Node> mEscapeMessageBox;
  double mNextQueryJeackPotTime = -1;
  int mPreSelectIndex = -1;
};

}  // namespace quill
