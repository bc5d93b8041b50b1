// UIGame6Root: building the table from a snapshot, and resetting it between games.

#include "core/page.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "net/protocol/json.h"
#include "tables/sevenpoker/game6_chips.h"
#include "tables/sevenpoker/game6_poker.h"
#include "tables/sevenpoker/game6_result_control.h"
#include "tables/sevenpoker/game6_root.h"
#include "tables/sevenpoker/game6_user_bar.h"

namespace quill {
namespace {

using namespace Poker7Proto;
using enum enLanguage_7Poker;
using CoinLayout = UIGame6UserBar::CoinLayout;

constexpr std::array kAttractHand{66, 1, 65, 2, 13, 61, 45};
constexpr float kAttractStep = 1;

// An empty field and one that yields no room are logged alike and give an empty result, which
// callers must test.
std::optional<PveRoomPoker7Info> ReadRoom(const ClientProto::SC_CMD_ROOM_ENTER_body& body) {
  const std::string& json = body.roomInfo.fixRoomPrivate;
  auto room = json.empty() ? std::nullopt : FromJson<PveRoomPoker7Info>(json);
  if (!room) LogError("fixRoomPrivate is null !!");
  return room;
}

/// The cards, bets and credit of a result that the snapshot holds, before the result is shown again.
void LayResultAgain(const SC_SUBS_GAME_STATUS& status, UIGame6Poker& poker, UIGame6UserBar& bar,
                    UIGame6Chips& chips, MachineMoney& money) {
  const SC_SUBS_COMP_CARDS_RES& result = status.gameResult;
  poker.SetHandCard(result.cardList);
  bar.ShowCoinButton(false, CoinLayout::InOnly);
  chips.SetChipsCount(enGameState_waitBet_3, false, status.nowPlayer.betLists);
  money.SetCredit(result.nowPlayer.totalJetton, MachineMoney::Show::AtOnce);
}

}  // namespace

// Rebuilds the whole table from the last room-enter body. When that body is absent or holds no
// readable room, it returns before it changes anything. The common state comes first, then the
// buttons for the stage of the game, because `Init` of the bar only shows and hides them and
// leaves lighting them to the switch.
void UIGame6Root::SetRoomInfo() {
  const auto body = LobbyManager::GetInstance().roomEnterBody;
  const auto room = body ? ReadRoom(*body) : std::nullopt;
  if (!room) return;
  const SC_SUBS_GAME_STATUS& status = room->gameStatus;
  const ChairStatus& player = status.nowPlayer;
  mRoom.Enter(*body, *room);
  mLogicSeq.Reset(status.logicSeq);
  // The snapshot stands in for an answer that was still awaited.
  mAnswer.Came();
  CurCard = player.holeCards;

  mStopWinButoon->SetActive(false);
  mRoom.ShowLabels();
  // A snapshot without a player id means that nobody holds the machine, and this comes before the
  // role that `mRoom` would give.
  mCurGameState = player.playerid.empty() ? GameState::NoPlayer : mRoom.Role();
  mTishiText->SetActive(mCurGameState == GameState::NoPlayer);
  mViewModeText->SetActive(mCurGameState == GameState::Watcher);
  if (mCurGameState == GameState::Watcher) ShowTips(MachineText(KEY_GAME6_INFO_PALYING));
  mGamePoker->Init(CurCard, false);
  mGameChips->Init(true);
  mGameChips->SetChipsInfo(status);
  // An empty list leaves the bets that `mMoney` already holds.
  if (!player.betLists.empty()) mMoney.SetBets(player.betLists);
  mMoney.SetCredit(player.totalJetton, MachineMoney::Show::AtOnce);
  // A cash of 0 in the snapshot counts as not given, and the account's own coins are shown in its
  // place.
  if (player.allPacketJetton != 0) {
    mMoney.TakeCash(player.allPacketJetton, MachineMoney::Show::AtOnce, IsOwnCash());
  } else {
    mMoney.SetCash(LoginManager::GetInstance().MyCoin(), MachineMoney::Show::AtOnce);
  }
  mGameChips->SetTFBetValue(std::to_string(mRoom.CoinToCash()));
  mUserBar->Init(mCurGameState);
  mMoney.ShowCash(mCurGameState != GameState::Watcher);

  // The game goes on from where the snapshot stands.
  IsStart = status.gameStatus != enGameState_noStart;
  switch (status.gameStatus) {
    case enGameState_noStart:
      mMoney.ShowCash(false);
      WaitAniCor = StartSequence(PlayWaitAnimation());
      mUserBar->OfferCoinIn();
      break;
    case enGameState_waitBet_1:
      mUserBar->OfferFirstBet();
      mGamePoker->ShowLogo(true);
      break;
    case enGameState_CompareCard:
    case enGameState_CompareCard_2:
      // `ProcessCompCardsRes` lays `CurCard` again, so the result's cards must replace the hole
      // cards before it is called.
      CurCard = status.gameResult.cardList;
      LayResultAgain(status, *mGamePoker, *mUserBar, *mGameChips, mMoney);
      status.gameStatus == enGameState_CompareCard ? ProcessCompCardsRes(status.gameResult, true)
                                                   : ProcessSaveEvent(status.gameResult);
      break;
    default:
      // In the remaining stages a hand is under way: BET and FOLD are both open, while coin-out
      // and the full-house choice are closed.
      mUserBar->ShowCoinButton(false, CoinLayout::InOnly);
      mUserBar->ShowBetFoldButton(true, true);
      mUserBar->ShowFulButton(false);
  }

  // The flag is cleared as it is read, so a later rebuild from the same body does not show the tip
  // again.
  if (std::exchange(body->isReconnect, false)) ShowTips(MachineText(KEY_GAME6_REVERT_OVER));
  // With nobody at the machine the table's own setting applies, otherwise the player's.
  SetFulValue(player.playerid.empty() ? status.fullSet : player.fullSet);
}

// Everything that still runs is stopped before the rebuild, or an old sequence would go on drawing
// over the new table. The wait animation that `SetRoomInfo` may start also has to come after
// `StopAnimation`.
void UIGame6Root::UpdateRoom() {
  mGameResulet->Stop();
  StopAnimation();
  PopAllPage();
  SetRoomInfo();
}

void UIGame6Root::HandleUpdateRoomDataEvent() {
  LogInfo("==========HandleUpdateRoomDataEvent=========");
  UpdateRoom();
}

// Skips the rebuild after a reconnect that missed nothing. With the table at step 12, a snapshot
// at 12 leaves it alone and one at 14 rebuilds it. A number of 0 proves nothing and rebuilds, as
// does a body that is not from a reconnect.
void UIGame6Root::HandleRoomRevertEvent() {
  const auto body = LobbyManager::GetInstance().roomEnterBody;
  if (!body) return;
  if (const auto room = body->isReconnect ? ReadRoom(*body) : std::nullopt) {
    const int seq = room->gameStatus.logicSeq;
    // A tap whose answer is awaited has counted a step that the table may never have shown.
    if (seq != 0 && seq == mLogicSeq.Current() && !mAnswer.IsAwaited()) return;
  }
  UpdateRoom();
}

// Resets the table for a new game from what `mRoom` holds, so `mRoom.StartGame` must have run
// before. Unlike `SetRoomInfo` it reads no snapshot and leaves the sequence number alone.
void UIGame6Root::InitRoom() {
  // The last game's result must not lay its cards on this one.
  mGameResulet->Stop();
  StopAnimation();
  PopAllPage();
  IsCountWin = false;
  mAnswer.Came();
  CurCard = mRoom.Player().holeCards;
  mCurGameState = mRoom.Role();
  mStopWinButoon->SetActive(false);
  mTishiText->SetActive(false);
  mViewModeText->SetActive(mCurGameState == GameState::Watcher);
  mRoom.ShowLabels();
  mGameChips->SetJappyValue(mRoom.BasePay());
  mGamePoker->Init(CurCard, false);
  mGameChips->Init(true);
  mUserBar->Init(mCurGameState);
  mMoney.ShowCash(mCurGameState != GameState::Watcher);
  SetFulValue(mRoom.Player().fullSet);
}

void UIGame6Root::HandleGameStart() {
  SoundManager::GetInstance().StopSound();
  InitRoom();
  // The credit was only held by `ProcessGameStart`. It is shown here, after `InitRoom` has settled
  // any count of the last game.
  mMoney.ShowCredit();
  mUserBar->OfferFirstBet();
  mGamePoker->ShowLogo(true);
}

void UIGame6Root::HandleGameWaite() {
  SoundManager::GetInstance().StopSound();
  InitRoom();
  // Started after `InitRoom`, whose `StopAnimation` would end it at once.
  WaitAniCor = StartSequence(PlayWaitAnimation());
  mUserBar->OfferCoinIn();
}

void UIGame6Root::SetFulValue(int val) {
  // A setting of 0 becomes 1, so the chooser never opens on 0; any other value is kept.
  CurFulVal = val == 0 ? 1 : val;
  mGameChips->SetFulShow(CurFulVal);
}

void UIGame6Root::StopAnimation() {
  // Stops both the attract loop and the deal, whichever of them is running.
  for (SequenceHandle* sequence : {&WaitAniCor, &ShowCardCor}) sequence->Stop();
  mWins.Stop();
  // A count into the credit that is cut short leaves no prize behind on the label.
  mMoney.Settle();
  mGameChips->SetShadowBonusValue(0);
}

// Shows one card more each second, after a first second's wait. The count runs from 1 to 7, then
// (7 + 1) % 8 gives 0, an empty table for one step, and the hand builds up anew. The loop has no
// end of its own and runs until `StopAnimation` stops `WaitAniCor`.
Sequence UIGame6Root::PlayWaitAnimation() {
  for (std::size_t count = 1;; count = (count + 1) % (kAttractHand.size() + 1)) {
    co_await Seconds{kAttractStep};
    mGamePoker->ShowPokerAni({kAttractHand.begin(), kAttractHand.begin() + count});
  }
}

}  // namespace quill
