#pragma once

#include <cstdint>
#include <string>

#include "tables/common/table_records.h"

namespace quill {

class Binder;

/// What one game adds to the shared table. The shared table calls these at fixed points of its own steps, so
/// that none of them has anything to call back up: those with a body here do nothing.
class TableHooks {
 public:
  // Life.

  /// The game's own fields of the scene.
  virtual void BindGame(Binder& binder) = 0;
  /// Before the shared table subscribes and draws the room.
  virtual void OnTableCreating() {}
  /// After the shared table's frame.
  virtual void OnTableUpdate() {}
  /// Whether the countdown shows with so many seconds left.
  virtual bool ShowsCountdown(double remaining) const = 0;
  /// Tells `GameManager` which room list the lobby is to reopen.
  virtual void RememberRoomList() = 0;
  virtual void OpenHistoryPage() = 0;

  // The room and its seats, in the order of `UpdateRoomInfo`.

  /// Its first step: places the seats of a table of that size, and calls `InitMyChair`.
  virtual void PrepareSeats(int maxMember) = 0;
  /// Stops and hides what the game has under way.
  virtual void StopPendingSteps() = 0;
  virtual std::string BlindsText(const RoomSettings& settings) const = 0;
  virtual void ShowShuffle(bool isShown) = 0;
  /// Its last step but the buttons: restores the running hand.
  virtual void ProcessGameStatus(const HandStatus& gameStatus) = 0;
  /// A reconnect that finds the hand where it was rebuilds nothing, but may have missed what the game pushes
  /// without a number: this shows it from the room's record.
  virtual void RestoreUnnumbered() {}
  /// The server has refused a seat, before the box that says so.
  virtual void OnSitDownRefused() {}
  /// The player has left the own seat, after the shared table has closed the turn.
  virtual void OnStoodUp() {}

  // The hand and its result.

  /// Before the shared table resets the seats for the next hand.
  virtual void ClearGame() {}
  /// The clip of an action; empty for none.
  virtual std::string BetSound(int betType) const = 0;
  /// After each seat whose cards the showdown has turned.
  virtual void OnRevealed() {}
  virtual void ShowPot(const PotCmpRes& potCmpRes, bool isLastOne) = 0;
  virtual void ShowJackPotWin(const JackpotRes& jackpotRes, std::int64_t finalJetton) = 0;

 protected:
  ~TableHooks() = default;
};

}  // namespace quill
