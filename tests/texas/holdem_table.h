#pragma once

#include "engine/graphic.h"
#include "support/scripted_room.h"
#include "tables/common/seat_view.h"

namespace quill {

/// Plays the server of a hold'em table to the player "alice".
class HoldEmTableTest : public ScriptedRoomTest {
 protected:
  std::string GameId() const override { return "4"; }

  /// Chair 0 has the button, and 1 and 2 the blinds.
  void StartHand(int checkCardCD = 0) {
    Send(7, fmt::format(R"("checkCardCD":{},"gameUniqueId":77,"button":0,"playerIdList":[)"
                        R"({{"charId":0,"totalJetton":5000,"allPacketJetton":90000}},)"
                        R"({{"charId":2,"betType":6,"iTurnJetton":100,"totalJetton":4900}},)"
                        R"({{"charId":1,"betType":7,"iTurnJetton":50,"totalJetton":4950}}])",
                        checkCardCD));
  }
  /// The player gets the ace and the king of spades.
  void Deal() { Send(1, R"("cardList":[49,61])"); }
  void PlayToFirstBet() {
    Enter({});
    StartHand();
    Deal();
    Game().Wait(2.2);
    Game().Sounds();
  }

  static std::string Slot(int slot) { return fmt::format("@PlayerInfo_{}", slot); }
  Ref<Node> SlotNode(int slot) override {
    return Game().GetEngine().Find(fmt::format("PlayerInfo_{}", slot));
  }

  /// The cards in view below a node: "back", or a face such as "1_black" with " grey" or " key".
  static Strings Cards(const Ref<Node>& within) {
    constexpr std::string_view kFolder = "Poker/";
    Strings cards;
    for (const Ref<Image>& image : within->GetComponentsInChildren<Image>()) {
      const Ref<Node>& node = image->GetNode();
      const std::string sprite = image->GetSprite().Name();
      if (!sprite.starts_with(kFolder) || node->Name() == "Back") continue;
      const auto shows = [&](std::string_view child) {
        return node->Find(child) && node->Find(child)->IsShown();
      };
      std::string card =
          sprite == "Poker/card_back" || shows("Back") ? "back" : sprite.substr(kFolder.size());
      cards.push_back(card + (image->GetColor() == kWhite ? "" : " grey") +
                      (shows("SelectPoker") ? " key" : ""));
    }
    return cards;
  }
  Strings SeatCards(int slot) { return Cards(SlotNode(slot)); }
  Strings BoardCards() { return Cards(Game().GetEngine().Find("Board")); }
  bool IsGrey(int slot) {
    const Ref<Node> head = SlotNode(slot)->GetComponentInChildren<SeatView>()->GetNode()->Find("Plate/Head");
    return head->Child(0)->GetComponent<Image>()->GetColor() != kWhite;
  }
};

}  // namespace quill
