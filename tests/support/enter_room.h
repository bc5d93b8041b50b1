#pragma once

#include <string>

#include "core/editions.h"
#include "core/state_machine.h"
#include "core/strings.h"
#include "core/ugui_tools.h"
#include "core/widgets/center_view.h"
#include "drive/driver.h"

namespace quill {

/// Opens the list of game "4", "5" or "6" from the lobby, as a player does. It waits for no answer.
inline void OpenList(Driver& game, const std::string& gameId) {
  game.GetEngine();
  if (Editions::IsSkin12()) return game.TapWhenReady("@Play");
  game.Until("@Games");
  const Ref<Node> tile = game.Find("@Games")->FindDescendant(gameId);
  if (game.Get<CenterView>("@Games")->CenterItem() != tile) game.TapWhenReady(tile);
  game.TapWhenReady(tile);
}

/// From the lobby through the list to the table, on the practice server. The room is of the type that the
/// list opens with: 1 to 40, or a machine from 501 to 524.
inline void EnterRoom(Driver& game, const std::string& gameId, int room) {
  OpenList(game, gameId);
  const bool isMachine = gameId == "6";
  game.Until(isMachine ? "UIRoomSevenPageItem.mJoinButton" : "@Table");
  game.Wait(0.5);
  while (game.HasPage(UGUITools::S_MESSAGEBOX())) game.TapWhenReady("UIMessageBoxPage.mCloseButton");
  game.UntilTrue([&] { return !game.HasPage(UGUITools::S_TIPSPAGE()); });
  game.Type("@Search", std::to_string(room));
  game.Wait(0.3);
  game.Tap(isMachine ? Target("UIRoomSevenPageItem.mJoinButton") : Label(ZeroPad(room, 3)));
  game.UntilState(kStateGame);
  game.Frames(3);
}

}  // namespace quill
