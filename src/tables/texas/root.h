#pragma once

#include <array>
#include <vector>

#include "tables/common/game_routes.h"
#include "tables/common/table_root.h"
#include "tables/texas/board.h"
#include "tables/texas/player.h"
#include "tables/texas/pot_box.h"

namespace quill {

class UIGame4ResultPage;
class UISpriteAnimation;

/// The controller of the hold'em table, scene "4": blinds, hole cards, board, pot and showdown.
class UIGame4Root : public TableRoot {
 public:
  /// Row N marks the slots that a table of N seats uses.
  static constexpr std::array<std::array<int, 9>, 10> mSetOpenSet{{
      {0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 1, 0, 0, 0},
      {1, 0, 0, 0, 1, 1, 0, 0, 0},
      {1, 0, 1, 0, 1, 1, 0, 0, 0},
      {1, 0, 1, 0, 1, 1, 0, 1, 0},
      {1, 1, 1, 0, 1, 1, 0, 1, 0},
      {1, 1, 1, 0, 1, 1, 0, 1, 1},
      {1, 1, 1, 1, 1, 1, 0, 1, 1},
      {1, 1, 1, 1, 1, 1, 1, 1, 1},
  }};
  /// The same as lists of slots.
  static std::vector<std::vector<int>> SlotsBySize();

  UIGame4Root();

  using Routes = GameRoutes<UIGame4Root, kHoldEmKinds>;
  /// What the table does with each kind of game message.
  static const Routes& MessageRoutes();

 private:
  // root.cpp
  void BindGame(Binder& binder) override;
  void OnTableCreating() override;
  void HandleGameMessageEvent(const Game4_EventArgs_GameMsg& message);
  bool ShowsCountdown(double remaining) const override { return remaining <= mCheckCardCD / 1000.0; }
  void RememberRoomList() override;
  void OpenHistoryPage() override;
  void PrepareSeats(int maxMember) override;
  std::string BlindsText(const RoomSettings& settings) const override;
  void OnStoodUp() override;
  /// Empty for a spectator.
  Ref<UIGame4Player> MyPlayer() const;

  // root_dealing.cpp
  void ProcessGameStart(const TexaspokerProto::SC_SUBS_GAME_START& gameStart);
  void ProcessSendHandCard(const TexaspokerProto::SC_SUBS_SEND_HAND_CARD& sendHandCard);
  void ProcessSendPublicCard(const TexaspokerProto::SC_SUBS_SEND_PUBLIC_CARDS& sendPublicCard);
  /// Plays as much of the deal's end as fits into `leftSendCardTime` milliseconds.
  void SendCardAnimation(int leftSendCardTime);
  Sequence WaitAndShowCheckCard(float fDelay);
  /// Turns the own cards up without the page, if they were still waiting for it.
  void SkipCheckCard();
  void ShowHandLabel(float delay);
  bool HoldsCards() const { return mSendHandCard.size() >= 2; }
  void ShowShuffle(bool isShown) override;
  void ClearGame() override;

  // root_betting.cpp
  void ProcessNoticeBet(const TurnNotice& noticeBet) { mHand.ProcessNoticeBet(noticeBet); }
  void ProcessAddChips(const TexaspokerProto::SC_SUBS_ADD_CHIPS& addChips) {
    mHand.ProcessAddChips(addChips);
  }
  void ProcessSendBet(const TexaspokerProto::SC_SUBS_SEND_BET& sendBet) { mHand.ShowBet(sendBet, true); }
  void PostBlinds(const ChairStatusList& players);
  void ProcessUpdatePotList(const TexaspokerProto::SC_SUBS_UPDATE_POTLIST& updatePotlist);
  std::string BetSound(int betType) const override;

  // root_result.cpp
  void ProcessCompCardsRes(const SC_SUBS_COMP_CARDS_RES& compCardsRes);
  void AddWinHistory(const CmpPlayer& winner, enLanguage moveType);
  void ShowPot(const PotCmpRes& potCmpRes, bool isLastOne) override;
  void ShowJackPotWin(const JackpotRes& jackpotRes, std::int64_t finalJetton) override;

  // root_rebuild.cpp
  void StopPendingSteps() override;
  void ProcessGameStatus(const HandStatus& gameStatus) override;
  void ShowOtherPlayerCardImmediately(const HandStatus& gameStatus);
  void RestoreCards(const HandStatus& gameStatus);

  Ref<Board> mBoard;
  Ref<PotBox> mPot;
  Ref<UISpriteAnimation> mGame4CutdownRoot;
  Ref<UIGame4ResultPage> mGame4ResultPage;

  std::vector<int> mSendHandCard;  ///< the player's hole cards in the running hand
  int mCheckCardCD = 5000;         ///< milliseconds
  SequenceHandle mCheckCardCor;
};

}  // namespace quill
