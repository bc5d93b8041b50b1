#pragma once

#include <array>
#include <vector>

#include "engine/node.h"
#include "tables/common/table_layout.h"

namespace quill::Game5 {

class UIGame5Player;

/// The two tables, of five and of seven seats: their pictures, and their places clockwise from the player's
/// own. Below each place, markers say where a seat's parts go. "Shared/Domino/Table" has it all.
class SeatRing : public Component {
 public:
  /// Row N marks the slots that a table of N seats uses.
  static constexpr std::array<std::array<int, 7>, 8> mSetOpenSet{{
      {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 1, 0, 0, 0, 0},
      {1, 0, 1, 0, 0, 0, 0},
      {0, 1, 1, 1, 0, 0, 0},
      {1, 1, 1, 1, 0, 0, 0},
      {1, 1, 1, 1, 1, 0, 0},
      {1, 1, 1, 1, 1, 1, 0},
      {1, 1, 1, 1, 1, 1, 1},
  }};

  static std::vector<std::vector<int>> SlotsBySize() { return MarkedSlots(mSetOpenSet); }

  /// Shows the table for that many players, with every seat at its own place.
  void InitTable(int roomCount);
  /// Sends the seats round to their own places, the first of them from place `from`.
  void Turn(int from);

  void Bind(Binder& binder) override;

 private:
  const std::vector<Ref<Node>>& Places() const { return mIsFive ? mPlayerFivePtn : mPlayerSevenPtn; }

  Ref<Node> mTable;
  Ref<Node> mTableImage5;
  std::vector<Ref<Node>> mPlayerFivePtn;
  std::vector<Ref<Node>> mPlayerSevenPtn;
  // By slot.
  std::vector<Ref<UIGame5Player>> mSeats;
  std::vector<Ref<Node>> mTableNumGo;

  bool mIsFive = false;
};

}  // namespace quill::Game5
