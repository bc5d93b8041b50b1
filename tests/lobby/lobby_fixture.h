#pragma once

#include "engine/ui.h"
#include "support/driver_test.h"
#include "support/enter_room.h"
#include "support/frames.h"
#include "support/sign_in.h"

namespace quill {

/// Starts in the lobby, with the test as the server.
class LobbyFixture : public DriverTest {
 protected:
  Driver& Arrive(const SignInOptions& who = {}, LaunchOptions client = {}) {
    Driver& game = Start({.peer = Peer::Script, .client = std::move(client)});
    SignIn(game, "alice", who);
    return game;
  }
  Driver& ArriveUpright() { return Arrive({}, {.appId = "org.example.skin12", .device = true}); }

  /// What a field of the rows in view says, in reading order: down each column, then to the right.
  Strings Column(const Target& field) {
    std::vector<Ref<Node>> cells = Game().FindAll(field);
    std::ranges::sort(cells, {}, [](const Ref<Node>& cell) {
      return std::pair(std::round(cell->WorldPosition().x), -cell->WorldPosition().y);
    });
    Strings texts;
    for (const Ref<Node>& cell : cells) texts.push_back(Game().Text(cell));
    return texts;
  }

  /// The indexes of the buttons of a row that carry the selection mark.
  Strings Marked(const Target& buttons) {
    Strings marked;
    for (const Ref<Node>& button : Game().FindAll(buttons)) {
      if (button->Find("Image")->IsActive()) marked.push_back(button->Name());
    }
    return marked;
  }
};

}  // namespace quill
