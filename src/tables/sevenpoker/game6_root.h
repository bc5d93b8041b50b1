#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/pages/message_box_page.h"
#include "model/game_event_args.h"
#include "net/open_table.h"
#include "net/protocol/poker7_proto.h"
#include "tables/common/logic_sequence.h"
#include "tables/sevenpoker/answer_watch.h"
#include "tables/sevenpoker/machine_money.h"
#include "tables/sevenpoker/machine_room.h"
#include "tables/sevenpoker/machine_wins.h"

namespace quill {

class UIGame6Chips;
class UIGame6Poker;
class UIGame6ResultControl;
class UIGame6UserBar;

/// The controller of the seven-card machine. One account plays it against the house, and others may watch.
class UIGame6Root : public Component, public OpenTable {
 public:
  using GameState = MachineRole;

  /// Empty while the machine's scene is not loaded.
  static Ref<UIGame6Root> GetInstance();

  int GetLogicSeq() const override { return mLogicSeq.Current(); }
  /// The sequence test: true when the message was refused and the table asked for again.
  bool ProcessNeedRevertGame(int iLogicSeq) { return mLogicSeq.ProcessNeedRevertGame(iLogicSeq); }
  void AwaitNewRoom() override { mLogicSeq.AwaitState(); }
  /// The cards of the game as last dealt; a result deals those that it has beyond them.
  const std::vector<int>& CurrentCards() const { return CurCard; }

  // Offered to the machine's pages and bars.

  /// Replaces the tip that is showing.
  void ShowTips(const std::string& strContent) override;
  void ShowTishiPage(enMessageBoxType type, std::string title, std::string content,
                     HandleMessageBoxDelegate delage);
  void PopAllPage();
  /// Stops the attract loop, the deal, the highlight and the count into credit.
  void StopAnimation();

  // Requests (game6_root_requests.cpp).

  /// False, and nothing is sent, when the credit does not cover a bet.
  [[nodiscard]] bool SendBet(int betType);
  void SendFold(int betType);
  void SendSave();
  /// Each moves so many of the machine's units between cash and credit.
  void SendCoinIn(std::int64_t beishu);
  void SendCoinOut(std::int64_t beishu);
  /// The control bar's coin buttons: 2 takes one unit out, anything else calls one in.
  void BuyChips(int isBuyChips);
  /// Opens the full-house chooser, which answers with `SendFulText`.
  void FullHose();
  void SendFulText(int card);
  void SendRefreshEvent();

  // The server's messages, taken by the routes of machine_routes.h.

  void ProcessCallInChips(const Poker7Proto::SC_SUBS_CALL_IN& callIn);
  void ProcessSetFull(const Poker7Proto::SC_SUBS_SET_FULL& setFul);
  void ProcessBet(const Poker7Proto::SC_SUBS_SEND_BET& bet);
  void ProcessSendCard(const Poker7Proto::SC_SUBS_SEND_HAND_CARD& cards);
  void ProcessGameStart(const Poker7Proto::SC_SUBS_GAME_START& start);
  void ProcessBackLobby(const Poker7Proto::SC_SUBS_ROOM_BACKLOBBY& backLobby);
  /// Tests the number, and leaves it where it stood.
  void ProcessRefeshBanlace(const Poker7Proto::SC_SUBS_REFRESH_BALANCE& refb);
  void ProcessCompCardsRes(const Poker7Proto::SC_SUBS_COMP_CARDS_RES& res, bool isShowCard);
  void ProcessSaveEvent(const Poker7Proto::SC_SUBS_COMP_CARDS_RES& res);

  // For the result's presentation.

  /// Deals those of `cardShow` that are not yet on the table, `speed` a second.
  void ShowCardAnimation(float speed, const std::vector<int>& cardShow);
  void ShowSave();
  /// Greys all but the key cards, a moment from now.
  void SetSelectCard(const std::vector<int>& keyCard) { mWins.HighlightKeyCards(keyCard); }
  static void PlayWinSound(std::int64_t value);
  void ShowRulerPage();

  void Bind(Binder& binder) override;

 private:
  // game6_root.cpp: the scene, its buttons and its pages.
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void ShowTuiChuBox();
  void SendBackMsg(enBoxType eType);
  void HandleCashierEvent();

  // game6_root_room.cpp: building the table from a snapshot, and resetting it between games.
  void SetRoomInfo();
  void UpdateRoom();
  void HandleUpdateRoomDataEvent();
  void HandleRoomRevertEvent();
  void InitRoom();
  void HandleGameStart();
  void HandleGameWaite();
  void SetFulValue(int val);
  Sequence PlayWaitAnimation();

  // game6_root_messages.cpp
  void HandleGameMessageEvent(const Game6_EventArgs_GameMsg& message);
  /// Whether the machine's cash is the account's: it is not while the account watches another's game.
  bool IsOwnCash() const { return mCurGameState != GameState::Watcher; }

  // game6_root_requests.cpp
  void AfterPlayerClick();
  void StopWin();

  // game6_root_result.cpp: the result sequencer's callbacks.
  void SetAllCardShow(const std::vector<int>& card, const std::vector<int>& keyCard);
  void SetJappyValueJump(int cardType, int jpCardType, std::int64_t winValue);
  void SetFulWin(std::int64_t value);
  void SetMurniWin(std::int64_t value, int cardType, std::int64_t totalWin);
  void SetOnluWin(std::int64_t value, int cardType);

  Ref<Button> mRulerButton;
  Ref<Button> mExitButton;
  Ref<Button> mCashierButton;
  Ref<Button> mStopWinButoon;
  Ref<Text> mRoomIdText;
  Ref<Text> mPlayerNameText;
  Ref<Text> mUniqueIdText;
  Ref<Node> mTishiText;     ///< the notice of a free machine
  Ref<Node> mViewModeText;  ///< the notice to a watcher
  Ref<UIGame6Poker> mGamePoker;
  Ref<UIGame6Chips> mGameChips;
  Ref<UIGame6UserBar> mUserBar;
  Ref<UIGame6ResultControl> mGameResulet;

  MachineRoom mRoom;  ///< the ids, settings, game and player of the last snapshot or game start
  LogicSequence mLogicSeq;
  GameState mCurGameState = GameState::Player;
  MachineMoney mMoney;  ///< the credit, the cash and the bets
  MachineWins mWins;    ///< the key cards' highlight and the count into credit
  std::vector<int> CurCard;
  int CurFulVal = 1;
  bool IsCountWin = false;  ///< STOP may skip the count
  bool IsStart = true;      ///< a coin-in switches BET on
  /// A control that has sent waits for its answer. When it is lost the table is rebuilt from the server's
  /// state, which brings the control back.
  AnswerWatch mAnswer;

  SequenceHandle WaitAniCor;
  SequenceHandle ShowCardCor;
};

}  // namespace quill
