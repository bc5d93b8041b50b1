#pragma once

#include <vector>

#include "tables/common/game_routes.h"
#include "tables/common/table_root.h"
#include "tables/domino/player.h"
#include "tables/domino/pot_piles.h"
#include "tables/domino/seat_ring.h"
#include "tables/domino/showdown_banner.h"

namespace quill {
class UISpriteAnimation;
}

namespace quill::Game5 {

/// The controller of the domino table, scene "5": antes, two deals, piles of chips, banner and showdown.
class UIGame5Root : public TableRoot {
 public:
  UIGame5Root();

  using Routes = GameRoutes<UIGame5Root, kDominoKinds>;
  /// What the table does with each kind of game message.
  static const Routes& MessageRoutes();

  /// Empty while no domino table is open.
  static Ref<UIGame5Root> GetInstance();

  const PotPiles& Pots() const { return *mPots; }
  /// A turn is running out: the dealer slaps the table.
  void GirlShootingTable();
  /// The player has tapped the offer of that slot, from where the seats will turn.
  void NoteSeatTapped(int slot) { mCurSitNum = slot; }
  void NoteSitDownRequested() override { mIsSitDown = true; }

 private:
  using GameStatus = DominoProto::SC_SUBS_GAME_STATUS;

  /// Seconds that the countdown shows after the fourth deal.
  static constexpr double mCountTableTime = 8;

  // root.cpp
  void BindGame(Binder& binder) override;
  void OnTableCreating() override;
  /// The dealer's idle gesture, now and then.
  void OnTableUpdate() override;
  void HandleGameMessageEvent(const Game5_EventArgs_GameMsg& message);
  bool ShowsCountdown(double remaining) const override { return remaining <= mCountTableTime; }
  void RememberRoomList() override;
  void OpenHistoryPage() override;

  // root_seating.cpp
  void PrepareSeats(int maxMember) override;
  std::string BlindsText(const RoomSettings& settings) const override;
  void OnSitDownRefused() override { mIsSitDown = false; }

  // root_dealer.cpp
  void ShowShuffle(bool isShown) override;

  // root_dealing.cpp
  void ProcessGameStart(const DominoProto::SC_SUBS_GAME_START& gameStart);
  void ProcessSendHandCard(const DominoProto::SC_SUBS_SEND_HAND_CARD& sendHandCard);
  /// Plays as much of the deal's end as fits into `leftSendCardTime` milliseconds, and turns `ownCards` of
  /// the player's dominoes up meanwhile.
  void SendCardAnimation(int ownCards, int leftSendCardTime, bool isFirstTurn);
  Sequence WaitAndShowCheckCard(int count, float fDelay);
  void ProcessCardFly(const DominoProto::SC_SUBS_SHOW_LAST_CARD& cardFly);
  void ClearGame() override;

  // root_betting.cpp
  void PostAntes(const ChairStatusList& players);
  void ProcessNoticeBet(const TurnNotice& noticeBet);
  void ProcessSendBet(const DominoProto::SC_SUBS_SEND_BET& sendBet);
  void ProcessUpdatePotList(const DominoProto::SC_SUBS_UPDATE_POTLIST& updatePotlist);
  void ProcessAddChips(const DominoProto::SC_SUBS_ADD_CHIPS& addChips);
  std::string BetSound(int betType) const override;

  // root_result.cpp
  void ProcessCompCardsRes(const SC_SUBS_COMP_CARDS_RES& compCardsRes);
  Sequence WaitTimeShowPK(bool isShowdown, std::vector<CmpPlayer> players);
  /// Ends the banner and the result, with every seat's final stack.
  void StopPkCor();
  void OnRevealed() override;
  void ShowPot(const PotCmpRes& potCmpRes, bool isLastOne) override;
  void ShowJackPotWin(const JackpotRes& jackpotRes, std::int64_t finalJetton) override;
  void AddPlayCardHistory(const CmpPlayer& player);
  void AddWinHistory(const CmpPlayer& winner, enLanguage_Domino moveType);

  // root_rebuild.cpp
  void StopPendingSteps() override;
  void ProcessGameStatus(const HandStatus& shared) override;
  void RestoreDominoes(const HandStatus& shared, const GameStatus& gameStatus);
  void RestoreUnnumbered() override;
  /// Thrown dominoes are public: every seat that has shown its fourth shows it again.
  void ShowThrows(const GameStatus& gameStatus);
  /// How many of the player's dominoes are still to be turned up.
  int RestoreMyDominoes(const HandStatus& shared, const GameStatus& gameStatus);

  Ref<SeatRing> mRing;
  Ref<PotPiles> mPots;
  Ref<ShowdownBanner> mBanner;
  Ref<UISpriteAnimation> mGame4CutdownRoot;

  int mCurSitNum = -1;
  bool mIsSitDown = false;  ///< from the request for a seat until the room that answers it
  bool mIsGrilRandomDo = true;
  double mCurRandomDoStartTime = 0;  ///< real time
  SequenceHandle xipaiCoroutine;
  SequenceHandle mCheckCardCor;
  SequenceHandle pkCoroutine;
};

}  // namespace quill::Game5
