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
#include "tables/common/table_hand.h"
#include "tables/common/table_hooks.h"
#include "tables/common/table_kind.h"
#include "tables/common/table_seat.h"

namespace quill {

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
  int GetPreSelectIndex() const { return mHand.GetPreSelectIndex(); }
  void SetPreSelectIndex(int index) { mHand.SetPreSelectIndex(index); }
  bool IsDPlayer(int chair) const { return chair >= 0 && chair == mHand.DealerChair(); }
  /// The seat of that player; empty when there is none.
  Ref<TableSeat> GetRightGamePlayer(const std::string& playerId) const { return mSeating.Find(playerId); }

  /// What the seats show of a result, which a chat bubble at any of them must leave in view.
  std::vector<Ref<Node>> ResultParts() const;

  /// Opens the buy-in dialog for `chair`, or -1 for any. False, with a toast, when the balance is too small.
  bool OfferSitDown(int chair);
  /// Opens the player's profile, or closes the profile that is open.
  void ToggleProfilePage(const RoomMember& member);

  int GetLogicSeq() const override { return mLogicSeq.Current(); }
  /// True when a message of that number must be dropped; the table's whole state has then been asked for.
  [[nodiscard]] bool ProcessNeedRevertGame(int iLogicSeq) {
    return mLogicSeq.ProcessNeedRevertGame(iLogicSeq);
  }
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
  /// The whole layout: the seats take their modes with their chairs.
  void ProcessPlayerLayout() { SetChair(); }
  void SetChair() { mSeating.SetChair(); }

  // The dealer and the hand.

  /// Listens to the dealer's clips.
  void TrackEntryComplete() { mGrilAni->TrackEntryComplete(); }
  void ClearAll() { mHand.ClearAll(); }

  // What the result sequencer calls; table_result.cpp wires it.

  void ShowPlayerCard(const SC_SUBS_COMP_CARDS_RES& compCardsRes) {
    mShowdown.ShowPlayerCard(compCardsRes, [this] { OnRevealed(); });
  }
  /// Clears the table, unless the next hand has cleared it already.
  void EndShow() {
    if (mShowdown.IsShowing()) ClearAll();
  }
  void SetResultFinalJetton(const std::vector<CmpPlayer>& allPlayerCmpRes, bool didShowMeBecauseJackpot) {
    mShowdown.SetResultFinalJetton(allPlayerCmpRes, didShowMeBecauseJackpot);
  }

  Seating mSeating;
  Showdown mShowdown{mSeating};
  Ref<ResultSequencer> mGameResultControl;
  Ref<DealerFigure> mGrilAni;
  RoomRecord mRecord;
  LogicSequence mLogicSeq;
  TableHand mHand{mSeating, mRecord, mShowdown, mGameResultControl, mGrilAni, mKind, *this};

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

  void ShowRoomHeader(const ClientProto::FixRoomInfo& roomInfo, const RoomSettings& settings);
  void HandleUpdateSitdownEvent(const EventArgs_SitDown& sitDown);
  void HandleUpdateStandUpEvent(const EventArgs_StandUp& standUp);
  void Vacate(TableSeat& seat);
  void UpdateChatButton();
  void WireSequencer();

  Ref<Button> mBackButton;
  Ref<Button> mChatButton;
  Ref<Button> mJackpotButton;
  Ref<Button> mHistoryButton;
  Ref<Animator> mBackAnimator;
  Ref<Animator> mChatAnimator;
  Ref<Animator> mHisdtoryAnimator;
  Ref<Text> mTypeText;
  Ref<Text> mChipsText;
  Ref<JackpotRoll> mJackpotRoll;

  TableKind (*mDescribe)();
  TableKind mKind;
  Ref<Node> mEscapeMessageBox;
  double mNextQueryJeackPotTime = -1;
};

}  // namespace quill
