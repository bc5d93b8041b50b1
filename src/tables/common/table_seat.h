#pragma once

#include <string>
#include <vector>

#include "tables/common/chat_bubble.h"
#include "tables/common/empty_chair.h"
#include "tables/common/seat_view.h"

namespace quill {

class TableRoot;

enum class enPlayerMode {
  enPlayerMode_Default,  ///< the slot is not in use
  enPlayerMode_Watch,    ///< the player watches: empty chairs offer to sit down
  enPlayerMode_Game,     ///< the player is seated
};
using enum enPlayerMode;

/// One place at a table of either game: a player, or an empty chair with its offer (`EmptyChair`). It keeps
/// the player's part in the hand, and passes the rest on to the view of its mode; without one that does
/// nothing.
class TableSeat : public Component {
 public:
  void InitMode(enPlayerMode mode, bool bShow);
  /// Shows a player, or with null an empty chair.
  virtual void SetDisplay(const RoomMember* roomMember, int iChairID);
  /// Clears the seat for a new hand.
  virtual void InitStatus();
  void InitPlayerWin();
  /// Empties the chair; what its player had bet in this round stays on the table.
  void InitStandUp(std::int64_t lTurnJetton);
  void UpdateSitdownShow(bool isShowSitDown) { mEmptyChair.UpdateSitdownShow(isShowSitDown); }
  /// The table whose chair this is, for the offers and the views; a seat of a past hand has none.
  void SetTable(const Ref<TableRoot>& table);
  /// Hides the start-up chip: the marker that holds the bet of a player who has left.
  virtual void ClearStartUpChip() = 0;

  int GetChairId() const { return mChairID; }
  const std::string& GetPlayerId() const { return mID; }
  const std::string& GetPlayerName() const { return mName; }
  /// Whether this is the slot of the player's own seat, which alone has two views.
  bool IsZeroPlayer() const { return mUIGame4PlayerPokerGame != mUIGame4PlayerPokerWatch; }
  bool IsInGamePlayer() const { return IsActive() && mIsPlaying; }
  bool GetIsPlaying() const { return mIsPlaying; }
  void SetIsPlaying(bool isPlaying) { mIsPlaying = isPlaying; }
  /// What the player has put in during this round.
  std::int64_t GetTurnBet() const { return mTurnAllChip; }
  void SetTurnChip(std::int64_t iChip) { mTurnAllChip = iChip; }
  /// The last action, an `enTPBetState`; 0 for none.
  int GetBetState() const { return mBetState; }
  void SetBetState(int iBetState) { mBetState = iBetState; }
  /// Adds a bet to the round's, and shows the sum.
  void UserHeadShow(int betState, std::int64_t iChip, bool isImmediately = false);

  /// The view of the present mode; empty in the default mode.
  Ref<SeatView> View() const;
  std::int64_t GetPlayerJetton() const { return View() ? View()->GetPlayerJetton() : 0; }
  Ref<DealWidget> GetSendAnimation() const { return View() ? View()->GetSendCardAni() : nullptr; }
  Ref<Node> FindActiveDTransform() const { return View() ? View()->FindActiveDTransform() : nullptr; }
  /// Hiding the mark hides it in both views.
  void SetDPlayer(bool isDPlayer, const Ref<Node>& oldDTra = {}, bool isImmediately = false);
  /// Only the own seat shows a hand type.
  void SetCardTypeShow(const std::string& cardTypeShowStr, float delayTime);
  void FoldHandCardAnimation();
  /// What a chat bubble must leave in view; its bubble leaves these of every seat at its table.
  std::vector<Ref<Node>> ResultParts() const {
    return View() ? View()->ResultParts() : std::vector<Ref<Node>>{};
  }
  void SetChatShow(bool isEmotion, const std::string& showContent) { mTalk->SetShow(isEmotion, showContent); }

  void SetChips(std::int64_t iChips) { Forward(&SeatView::SetChips, iChips, true); }
  void SetGoldDisplay(std::int64_t iTotalGold, bool isPlayAni = false) {
    Forward(&SeatView::SetGoldDisplay, iTotalGold, mIsPlaying, isPlayAni);
  }
  virtual void SetShowHeadMaskShow() { Forward(&SeatView::MakeHeadGray, true); }
  virtual void FoldHandCard() { Forward(&SeatView::FoldHandCard); }
  void SetWaitGameNext(bool isWait) { Forward(&SeatView::WaitNextGame, isWait); }
  void PlayTimeCutDown(int iCurTime, int iTotalTime) {
    Forward(&SeatView::PlayTimeCutDown, iCurTime, iTotalTime);
  }
  void CloseTimeCutDownAnimation() { Forward(&SeatView::CloseTimeCutDownAnimation); }
  /// Runs a step of `SeatView` on the view of the present mode; in the default mode, nothing.
  template <class Operation, class... Args>
  void Forward(Operation operation, const Args&... args) {
    if (const Ref<SeatView> view = View()) (*view.*operation)(args...);
  }

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;
  /// Shows `iChips` on the start-up chip, as folded.
  virtual void OpenStartUpChip(std::int64_t iChips, bool isImmediately) = 0;
  /// The sit-down offer was tapped, and the buy-in dialog has opened.
  virtual void OnSitDownOffered() {}
  /// For a past hand: shows the game view, or an empty chair.
  void ShowHistoryChair(bool isTaken);

  Ref<SeatView> mUIGame4PlayerPokerGame;
  Ref<SeatView> mUIGame4PlayerPokerWatch;
  enPlayerMode mMode = enPlayerMode_Default;

 private:
  void InitData();
  void InitViews();
  void ShowEmptyChair();
  void SetSitDownButtonShow() { mEmptyChair.ShowSitDown(); }

  EmptyChair mEmptyChair;
  Ref<TableRoot> mTable;
  Ref<ChatBubble> mTalk;  ///< "Shared/Table/ChatBubble"
  int mChairID = -1;
  std::string mID;
  std::string mName;
  std::int64_t mTurnAllChip = 0;
  int mBetState = 0;
  bool mIsPlaying = false;
};

}  // namespace quill
