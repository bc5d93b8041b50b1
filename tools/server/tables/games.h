/*
 * Makes a table for either card game and hands it to the caller as an owned CardTable.
 */
#pragma once

#include <memory>

#include "server/tables/card_table.h"

namespace quill::server {

[[nodiscard]] std::unique_ptr<CardTable> MakeHoldemTable(Floor& floor, const RoomPlan& plan, Random random);
[[nodiscard]] std::unique_ptr<CardTable> MakeDominoTable(Floor& floor, const RoomPlan& plan, Random random);

}  // namespace quill::server
