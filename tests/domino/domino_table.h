#pragma once

#include "support/scripted_room.h"
#include "tables/common/seat_view.h"
#include "tables/domino/domino_piece.h"

namespace quill {

/// The dominoes in view below a node, from left to right: "back", or a code with " grey" or " key".
inline Strings Dominoes(const Ref<Node>& within) {
  auto pieces = within->GetComponentsInChildren<Game5::DominoPiece>();
  std::ranges::stable_sort(pieces, {}, [](const auto& piece) { return piece->GetNode()->WorldPosition().x; });
  Strings shown;
  for (const Ref<Game5::DominoPiece>& piece : pieces) {
    const Ref<Node>& node = piece->GetNode();
    shown.push_back((piece->Code() < 0 ? "back" : std::to_string(piece->Code())) +
                    (node->Shade() == kWhite ? "" : " grey") +
                    (node->Find("SelectPoker")->IsShown() ? " key" : ""));
  }
  return shown;
}

inline Ref<Node> DominoSlot(Driver& game, int slot) {
  return game.GetEngine().Find(fmt::format("PlayerInfo_{} ({})", slot == 0 ? 0 : 1, slot));
}

/// Plays the server of a domino table to the player "alice".
class DominoTableTest : public ScriptedRoomTest {
 protected:
  std::string GameId() const override { return "5"; }
  Ref<Node> SlotNode(int slot) override { return DominoSlot(Game(), slot); }

  /// Chairs 0 to 2 pay an ante of 50, and chair 0 has the button.
  void StartHand() {
    Enter({.size = 5});
    Send(7, R"("gameUniqueId":77,"button":0,"playerIdList":[)"
            R"({"charId":0,"betType":7,"iTurnJetton":50,"totalJetton":4950},)"
            R"({"charId":1,"betType":7,"iTurnJetton":50,"totalJetton":4950},)"
            R"({"charId":2,"betType":7,"iTurnJetton":50,"totalJetton":4950}])");
    Game().Wait(1.2);
    Send(12, R"("potList":[150],"potShow":[150])");
    Game().Wait(1.2);
  }
  void DealThree() { Send(1, R"("isFirstTurn":true,"cardList":[12,33,56])"); }
  /// The new one is 60.
  void PlayToFourthDeal() {
    StartHand();
    DealThree();
    Game().Wait(3.5);
    Send(1, R"("isFirstTurn":false,"cardList":[12,60,33,56])");
    Game().Sent();
    Game().Sounds();
  }

  Strings Hand(int slot) {
    return Dominoes(SlotNode(slot)->GetComponentInChildren<SeatView>()->GetNode()->Find("Hand"));
  }
  Strings Points(int slot) {
    return Game().Texts(SlotNode(slot)->GetComponentInChildren<SeatView>()->GetNode()->Find("Hand"));
  }
  /// The counter, then the piles.
  Strings Pots() { return Game().Texts("@Pots"); }
};

}  // namespace quill
