/*
 * Rebuilds the table when the player enters a room, from the game status inside the room's
 * settings. The piles are restored even between hands; the rest follows only when a hand is being
 * played. Dominoes that have been dealt are laid at once, what is left of a running deal is
 * played, and the fourths already thrown are shown last.
 */
#include "engine/engine.h"
#include "model/lobby_manager.h"
#include "net/protocol/json.h"
#include "tables/domino/root.h"

namespace quill::Game5 {

using namespace DominoProto;

namespace {

// Of `gamePlayingStatus`.
constexpr int kShuffling = 1;
constexpr int kFirstDeal = 2;
constexpr int kFirstBetting = 3;
constexpr int kFourthDeal = 4;
constexpr int kLastBetting = 9;

// A phase not named here, 5 to 8 included, counts as no dominoes.
int DominoesIn(int phase) {
  if (phase == kFirstDeal || phase == kFirstBetting) return kFirstDominoes;
  return phase == kFourthDeal || phase == kLastBetting ? kAllDominoes : 0;
}

bool IsDealRunning(const SC_SUBS_GAME_STATUS& gameStatus) {
  return gameStatus.leftSendCardTime > 0 && gameStatus.gamePlayingStatus >= kFirstDeal;
}

/// With what only a domino room has.
FixRoomTexasInfo ReadDominoRoom() {
  const std::string& settings = LobbyManager::GetInstance().roomEnterBody->roomInfo.fixRoomPrivate;
  // Settings that can't be parsed give a default room instead of an error. The text is parsed anew
  // on each call.
  return FromJson<FixRoomTexasInfo>(settings).value_or(FixRoomTexasInfo{});
}

}  // namespace

void UIGame5Root::StopPendingSteps() {
  StopPkCor();
  mCheckCardCor.Stop();
}

void UIGame5Root::ProcessGameStatus(const HandStatus& shared) {
  const FixRoomTexasInfo room = ReadDominoRoom();
  const GameStatus& gameStatus = room.gameStatus;
  mHand.BeginRebuild(shared);
  mIsGrilRandomDo = false;
  mPots->SetMaxGold(room.maxGold);
  mPots->Restore(gameStatus.potShow);
  if (gameStatus.gameStatus != enGameState_playing) return;

  mHand.RestoreSeats(shared, true);
  if (gameStatus.gamePlayingStatus == kShuffling) ShowShuffle(true);
  if (gameStatus.gamePlayingStatus >= kFirstBetting && gameStatus.leftCheckCardTime4 > 0) {
    // Whole seconds only: 7,900 ms left become 7. If the fourth deal is still running,
    // SendCardAnimation replaces this end time with its own.
    const int wholeSeconds = gameStatus.leftCheckCardTime4 / 1000;
    mHand.SetCheckCardEndTime(Time::Real() + wholeSeconds);
  }
  RestoreDominoes(shared, gameStatus);
  // Goes through the same handler as a live notice, which also ends open peeks. It therefore has
  // to come after the dominoes have been restored.
  if (mHand.IsMyTurn(shared)) ProcessNoticeBet(gameStatus.noticeBet);
  mHand.RestoreTurn(shared);
}

void UIGame5Root::RestoreDominoes(const HandStatus& shared, const GameStatus& gameStatus) {
  const int dealt = DominoesIn(gameStatus.gamePlayingStatus);
  for (const Ref<TableSeat>& seat : mHand.OthersInHand(shared))
    seat->GetSendAnimation()->ShowImmediately(dealt);
  const int ownCards = RestoreMyDominoes(shared, gameStatus);
  if (IsDealRunning(gameStatus))
    SendCardAnimation(ownCards, gameStatus.leftSendCardTime, gameStatus.gamePlayingStatus < kFourthDeal);
  // Must follow SendCardAnimation, because it may stop the sequence that turns the player's
  // dominoes up, which is started there.
  ShowThrows(gameStatus);
}

void UIGame5Root::RestoreUnnumbered() {
  // The reference to a member keeps the whole temporary room alive to the end of the function.
  const GameStatus& gameStatus = ReadDominoRoom().gameStatus;
  if (gameStatus.gameStatus == enGameState_playing) ShowThrows(gameStatus);
}

void UIGame5Root::ShowThrows(const GameStatus& gameStatus) {
  if (DominoesIn(gameStatus.gamePlayingStatus) != kAllDominoes) return;
  for (const ChairStatus& entry : gameStatus.chairStatusList) {
    // A seat that has folded since has no dominoes on the table.
    if (!entry.isPlaying || entry.throughCardShow == kNoDomino || entry.betType == enTPBetState_FOLD)
      continue;
    const Ref<UIGame5Player> seat = AsDomino(SeatAt(entry.charId));
    if (!seat) continue;
    // Of another seat only the thrown domino is known. The player's own seat needs the full hand
    // of four, and is left alone without it.
    if (entry.charId != MemberList::MyChair()) {
      seat->SetLastCard(entry.throughCardShow);
    } else if (!seat->IsPlayerFold() && entry.holeCards.size() == kAllDominoes) {
      // The server takes one throw only, so a second peek could not end.
      mCheckCardCor.Stop();
      seat->StopShowCard();
      seat->SetHandCard(entry.holeCards, true, true);
    }
  }
}

int UIGame5Root::RestoreMyDominoes(const HandStatus& shared, const GameStatus& gameStatus) {
  const auto* entry = mHand.RestoreMyEntry(shared);
  if (!entry || entry->holeCards.size() < 2 || gameStatus.gamePlayingStatus == kShuffling) return 0;
  const Ref<UIGame5Player> mine = AsDomino(MySeat());
  // While the deal runs, the dominoes stay hidden and their number goes back to the caller, so
  // that SendCardAnimation turns them up. After the deal, or when the player has folded, they are
  // shown here and 0 is returned, which keeps them from being turned up twice.
  const bool isShow = !IsDealRunning(gameStatus) || mine->IsPlayerFold();
  mine->SetHandCard(entry->holeCards, isShow, true);
  return isShow ? 0 : static_cast<int>(entry->holeCards.size());
}

}  // namespace quill::Game5
