/*
 * Keeps the last registered table in the engine's state beside a reference to its life, so that a
 * dead table reads as null.
 */
#include "net/open_table.h"

#include "engine/engine.h"

namespace quill {
namespace {

struct RegisteredTable {
  OpenTable* table = nullptr;
  Ref<const Object> life;
};

}  // namespace

OpenTable* OpenTable::Get() {
  const auto& registered = Engine::Get().State<RegisteredTable>();
  return registered.life ? registered.table : nullptr;
}

void OpenTable::Register(OpenTable* table, const Object* life) {
  Engine::Get().State<RegisteredTable>() = {table, life};
}

}  // namespace quill
