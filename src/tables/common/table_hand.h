#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/pages/tips_page.h"
#include "tables/common/dealer_figure.h"
#include "tables/common/member_list.h"
#include "tables/common/result_sequencer.h"
#include "tables/common/room_record.h"
#include "tables/common/seating.h"
#include "tables/common/showdown.h"
#include "tables/common/table_hooks.h"
#include "tables/common/table_kind.h"

namespace quill {

class BuyJackpot;
class TurnBar;
class UserBar;

/// The running hand, from its start to its result: the button, the turn and its bars, the bets, the player's
/// balance and jackpot stake from them, the countdown to the end of a look at the cards, and the rebuild of
/// a hand in progress. "Shared/Table/Surround" has the bars and labels that this binds.
class TableHand {
 public:
  /// The parts of the table that the hand reads and moves on. They belong to the table; the hand keeps
  /// references to them.
  TableHand(Seating& seating, RoomRecord& record, Showdown& showdown, const Ref<ResultSequencer>& sequencer,
            const Ref<DealerFigure>& dealer, const TableKind& kind, TableHooks& hooks)
      : mSeating(seating),
        mRecord(record),
        mShowdown(showdown),
        mGameResultControl(sequencer),
        mGrilAni(dealer),
        mKind(kind),
        mHooks(hooks) {}

  void Bind(Binder& binder);
  /// Wires the add-chips button, and hands the two bars the pre-selection; `owner` ends the subscription.
  void Wire(Component& owner);
  /// The turn's toast, if it waited for a page to close, and the countdown.
  void Update();

  /// The chair of the button; -1 before the first hand.
  int DealerChair() const { return mZhuangJiaChair; }
  bool IsGameStart() const { return mIsGameStart; }
  /// Real time; 0 or less for none.
  void SetCheckCardEndTime(double endTime) { mCheckCardEndTime = endTime; }
  /// An `enPreSelection`; -1 before the first hand.
  int GetPreSelectIndex() const { return mPreSelectIndex; }
  void SetPreSelectIndex(int index) { mPreSelectIndex = index; }
  TurnBar& Turn() const { return *mTurnBar; }
  UserBar& PreSelection() const { return *mUserBar; }
  BuyJackpot& Jackpot() const { return *mGame4BuyJackpot; }

  /// A toast at the table's `TipPoint`.
  void ShowToast(const std::string& text, float closeDelay,
                 UITipsPage::Burst burst = UITipsPage::Burst::Joins) const;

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
  void MoveDealerMark(bool isImmediately);
  void ShowBoughtJackpot(std::int64_t stake);
  /// The player has left the own seat: the turn closes, and so does the add-chips offer.
  void CloseMyTurn();
  void CloseAddChips();
  void CloseTakeInCoinPage() const;

  // table_betting.cpp

  void ProcessNoticeBet(const TurnNotice& noticeBet);
  /// `isAddHistory` is false for a bet that has its line already.
  void ShowBet(const TexaspokerProto::SC_SUBS_SEND_BET& sendBet, bool isAddHistory);
  /// Offers the pre-selections that fit the round's bets, while the player is in the hand.
  void ProcessOpenUserBar();
  void ProcessAddChips(const TexaspokerProto::SC_SUBS_ADD_CHIPS& addChips);
  /// Ends the betting, and takes the balance from the result.
  void BeginResult(const SC_SUBS_COMP_CARDS_RES& compCardsRes);

  // table_rebuild.cpp: the steps of a game's `ProcessGameStatus`, in their order.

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

 private:
  /// At once, or once no page covers the table, if the turn is still the player's.
  void ShowTurnTip(std::string text);
  void ShowHandNumber(int gameUniqueId);
  void OfferAddChips(std::int64_t stack);
  void HandleAddChipsEvent();
  void RestoreAccount(const HandStatus& gameStatus);

  Seating& mSeating;
  RoomRecord& mRecord;
  Showdown& mShowdown;
  const Ref<ResultSequencer>& mGameResultControl;
  const Ref<DealerFigure>& mGrilAni;
  const TableKind& mKind;
  TableHooks& mHooks;

  Ref<TurnBar> mTurnBar;
  Ref<UserBar> mUserBar;
  Ref<Button> mAddChipsButton;
  Ref<Text> mRoomUniqueId;
  Ref<Text> mCheckCardTimeText;
  Ref<Text> mLastTurnBuyJackPotValue;
  Ref<Node> mTipPoint;  ///< optional: where toasts go, so that they hide no card
  Ref<BuyJackpot> mGame4BuyJackpot;

  int mZhuangJiaChair = -1;
  double mCheckCardEndTime = 0;  ///< real time
  bool mIsGameStart = false;
  int mPreSelectIndex = -1;
  /// The turn's toast, while a page over the table would hide it.
  std::optional<std::string> mWaitingTurnTip;
};

}  // namespace quill
