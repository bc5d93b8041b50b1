#pragma once

#include <string>

#include "engine/ref.h"
#include "net/protocol/client_rooms.h"

namespace quill {

/// What the layers below the tables need of the one that is open. A table's root derives from this and calls
/// `OpenTable::Register(this)` when it is created.
class OpenTable {
 public:
  /// The table that registered last, while it lives; else null.
  static OpenTable* Get();
  template <class Table>
  static void Register(Table* table) {
    Register(table, table);
  }

  /// For the heartbeat; -1 while a revert is awaited.
  virtual int GetLogicSeq() const = 0;
  virtual void ShowChatMsg(const ClientProto::SC_CMD_CHAT& /*chat*/) {}
  /// The server has granted a new table, whose room follows. What comes before it is of that table.
  virtual void AwaitNewRoom() {}

  // For the buy-in dialog.

  virtual bool IsHavePlayer(int /*chair*/) const { return false; }
  virtual void ShowTips(const std::string& /*text*/) {}
  /// The dialog is about to send a sit-down request.
  virtual void NoteSitDownRequested() {}

 protected:
  virtual ~OpenTable() = default;

 private:
  static void Register(OpenTable* table, const Object* life);
};

}  // namespace quill
