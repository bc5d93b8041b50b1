#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace quill {

/// The page stack and the paths of its pages. A page's name is its path, so anyone can close it.
class UGUITools {
 public:
  static constexpr std::string_view S_REGISTERPAGE = "Prefabs/UI/RegisterPage";
  static constexpr std::string_view S_GAMEBACKPAGE = "Prefabs/UI/Game4BackPage";
  static constexpr std::string_view S_GAMECONFIRMPAGE = "Prefabs/UI/Game4ConfirmPage";
  static constexpr std::string_view S_GAMECHATPAGE = "Prefabs/UI/Game4ChatPage";
  static constexpr std::string_view S_ROOMPAGE = "Prefabs/UI/RoomPage";
  static constexpr std::string_view S_INPUTNAMEPAGE = "Prefabs/UI/InputNamePage";
  static constexpr std::string_view S_NETWORKPAGE = "Prefabs/UI/NetTipsPage";
  static constexpr std::string_view S_WAITPAGE = "Prefabs/UI/waitTipsPage";
  static constexpr std::string_view S_TUTORIALPAGE = "Prefabs/UI/TutorialPage";
  static constexpr std::string_view S_BOUNSPAGE = "Prefabs/UI/BonusPage";
  static constexpr std::string_view S_ANNOUNCEMENTPAGE = "Prefabs/UI/AnnouncementPage";
  static constexpr std::string_view S_HISTORYPAGE = "Prefabs/UI/HistoryPage";
  static constexpr std::string_view S_JACKPOTPAGE = "Prefabs/UI/JackpotPage";
  static constexpr std::string_view S_GAME4JACKPOTPAGE = "Prefabs/UI/Game4JackpotPage";
  static constexpr std::string_view S_GAME4PROFILEPAGE = "Prefabs/UI/Game4ProfilePage";
  static constexpr std::string_view S_GAME4RESULTPAGE = "Prefabs/UI/Game4ResultPage";
  static constexpr std::string_view S_GAME4TOPTIPSPAGE = "Prefabs/UI/Game4TopTipsPage";
  static constexpr std::string_view S_GAME4WINJACKPOTPAGE = "Prefabs/UI/WinJackpotPage";
  static constexpr std::string_view S_QUICKSEATPAGE = "Prefabs/UI/QuickSeatPage";
  static constexpr std::string_view S_TAKECOINPAGE = "Prefabs/UI/TakeCoinPage";
  static constexpr std::string_view S_CHECKCARD = "Prefabs/UI/CheckCardPage";
  static constexpr std::string_view S_URLADS = "Prefabs/UI/urlAdsPage";
  static constexpr std::string_view S_NOTIFITIONTOPTIPS = "Prefabs/UI/NotificationTopTipsPage";
  static constexpr std::string_view S_GAME5_BACKPAGE = "Prefabs/Game5/Game5BackPage";
  static constexpr std::string_view S_GAME5_CONFIRMPAGE = "Prefabs/Game5/Game5ConfirmPage";
  static constexpr std::string_view S_GAME5_CHATPAGE = "Prefabs/Game5/Game5ChatPage";
  static constexpr std::string_view S_GAME5_JACKPOTPAGE = "Prefabs/Game5/Game5JackpotPage";
  static constexpr std::string_view S_GAME5_PROFILEPAGE = "Prefabs/Game5/Game5ProfilePage";
  static constexpr std::string_view S_GAME5_TOPTIPSPAGE = "Prefabs/Game5/Game5TopTipsPage";
  static constexpr std::string_view S_GAME5_RULESPAGE = "Prefabs/Game5/Game5RulesPage";
  static constexpr std::string_view S_GAME5_RULESPAGE2 = "Prefabs/Game5/Game5RulesPage2";
  static constexpr std::string_view S_GAME5_HISTORYPAGE = "Prefabs/Game5/Game5HistoryPage";
  static constexpr std::string_view S_GAME5_WINJACKPOTPAGE = "Prefabs/Game5/Game5WinJackpotPage";
  static constexpr std::string_view S_ROOMPAGE_TEXAS = "Prefabs/RoomPage/RoomPage";
  static constexpr std::string_view S_ROOMPAGE_DOMINO = "Prefabs/RoomPage/DuominoRoomPage";
  static constexpr std::string_view S_ROOMPAGE_SEVENPOKER = "Prefabs/RoomPage/SevenPokerRoomPage";

  // These follow the edition's flags at every call.
  static std::string_view S_MESSAGEBOX();
  static std::string_view S_PRPFILEPAGE();
  static std::string_view S_TIPSPAGE();
  static std::string_view S_SETTINGPAGE();
  static std::string_view S_MAILPAGE();
  static std::string_view S_SENDMAILPAGE();
  static std::string_view S_BANKPAGE_ORVANE();
  static std::string_view S_BANKRECORDPAGE();
  static std::string_view S_BANKPAGE();

  /// Opens the page over all others. Empty, and logged, when there is no such template.
  static Ref<Node> Push(std::string_view path);
  /// The same, giving the script on the page's root; empty also when the page has no such script.
  template <class Script>
  static Ref<Script> Push(std::string_view path) {
    const Ref<Node> page = Push(path);
    return page ? page->GetComponent<Script>() : nullptr;
  }
  /// Closes the oldest page of that path, if there is one.
  static void Pop(std::string_view path);
  /// Closes that very page.
  static void PopPage(Ref<Node> page);
  /// Closes the page on the stack that holds `inside`; false when no page does.
  static bool PopPageOf(const Ref<Node>& inside);
  /// Closes the top page when it is of that path; older pages of the path stay.
  static void PopIfTop(std::string_view path);
  static bool IsExist(std::string_view path);
  /// Empty when there is no top page, or it went with its scene.
  static std::string GetTopStackName();
  static Ref<Node> GetTopStackPage();
  /// The open pages, bottom first.
  static std::vector<Ref<Node>> GetPages();

  /// Empty for an id that names no avatar.
  static Sprite GetHeadSprite(int headId);
  static int GetHeadCount();

  /// Sends a table's own message, already in JSON, inside a game message.
  static void SendGameMessageReq(int id, std::string_view gameId, int subId, std::string message);
};

}  // namespace quill
