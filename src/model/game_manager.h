#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/boot_config.h"
#include "core/singleton.h"

namespace quill {

/// Which room list the lobby reopens when it starts.
enum enFunc { enFunc_Default, enFunc_RoomPage, enFunc_DominoPage, enFunc_SevenPage };

/// Starts the other managers, keeps the few values that outlive a scene, and shows the server's reasons.
class GameManager : public QuillMonoSingleton<GameManager> {
 public:
  enum enMessageType { enType_Box, enType_Tip };

  void Init();

  /// Empty for "0", the language text for a number, else the reason itself.
  static std::string GetLocalTextByReason(std::string_view reason);
  /// Shows `prefix` and the reason's text as a message box or a toast, in place of one that is on top.
  static void ShowReasonType(std::string_view reason, enMessageType messageType,
                             std::string_view prefix = {});

  /// A message box with the title "Notice" and an OK button, which closes it.
  static void ShowNotice(std::string content, std::function<void()> onOk = {});

  /// Set when sign-in leads to the lobby.
  bool firstLogin = false;
  /// The game of the table that the player left for a room list.
  std::string gameID;
  enFunc func = enFunc_Default;
  /// The room type of the hold'em table that the player left for its list.
  int backRoomType = 2;

  /// The boot configuration, once the logo scene has read it.
  static const std::optional<JosnConfigData>& josnConfigData() { return NetworkConfig::Get().josnConfigData; }
  /// The boot configuration's first server, the only one in use; null when there is none.
  static const IPData* FirstServer();
};

}  // namespace quill
