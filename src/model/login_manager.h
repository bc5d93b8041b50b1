#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/signal.h"
#include "net/protocol/client_account.h"

namespace quill {

struct JsonMessage;

/// The pages that signing in opens, which belong to a layer above; `Boot` fills this in.
struct SignInPages {
  std::function<void()> openAnnouncement;
  std::function<void(const std::string& url)> openAdvert;
};

/// The avatar's number in an `icon` field: 0 when it is empty or no number.
int AvatarNumber(std::string_view icon);

/// Owns the signed-in account and what the server said at sign-in, and leads from there to the lobby.
/// The edition's flags, `IsShowStore` and the music among them, are with `Editions`.
class LoginManager : public QuillMonoSingleton<LoginManager> {
 public:
  static constexpr int version = 96;
  static constexpr bool isDownLoadFromWebSite = false;

  void Init();

  /// Null before the first sign-in. The next sign-in replaces these, so don't keep them.
  ClientProto::AccountBaseInfo* GetAccountBaseInfo() {
    return mAccountBaseInfo ? &*mAccountBaseInfo : nullptr;
  }
  const ClientProto::SC_CMD_GAMELIST_body* GetGameListBody() const {
    return mGameListBody ? &*mGameListBody : nullptr;
  }
  const ClientProto::SC_CMD_SERVERLIST_body* GetServerListBody() const {
    return mServerListBody ? &*mServerListBody : nullptr;
  }

  /// The account's id, nickname, avatar and balance; empty or 0 without an account.
  std::string MyId() const { return mAccountBaseInfo ? mAccountBaseInfo->id : std::string(); }
  std::string MyName() const { return mAccountBaseInfo ? mAccountBaseInfo->name : std::string(); }
  int MyAvatar() const { return mAccountBaseInfo ? AvatarNumber(mAccountBaseInfo->icon) : 0; }
  std::int64_t MyCoin() const { return mAccountBaseInfo ? mAccountBaseInfo->coin : 0; }
  /// Raises no event.
  void SetMyCoin(std::int64_t jetton);

  bool GetIsShowCashier() const { return mIsShowCashier; }
  bool GetIsShowChat() const { return mIsShowChat; }
  bool GetIsShowChatGame5() const { return mIsShowChatGame5; }
  void SetGameBGM(std::string lobbyBGM, std::string gameBGM);

  void SendGetUrlAd();
  void SendLoginReq(const std::string& username, const std::string& password, bool isLoginTwice);
  void SendRegisterReq(const std::string& username, const std::string& password, const std::string& email,
                       const std::string& phone);
  void SendQueryInRoomReq(const std::string& strGameID);
  void SendCurChoseLanguage();

  /// Enters the lobby, and asks whether the server still has the player at a table.
  void GoToLobby();
  /// Back to the table when a room-enter answer is held, else `GoToLobby`.
  void GoToTableOrLobby();
  /// The session is over (a kick, a refused resumption, the login page): what the server sends for it no
  /// longer leads to the lobby, and no question of it is awaited.
  void EndSession();
  /// The connection came back under the same session: what the lost one was asked has no answer coming.
  void OnSessionResumed();

  /// The user name goes to the settings, the password to the credential store.
  static void RememberCredentials(const std::string& username, const std::string& password);

  /// The games that the lobby offers; empty means all.
  std::vector<int> GameId;
  /// Whether `GameId` offers the game of this id, as the wire writes it ("4").
  bool OffersGame(std::string_view gameId) const;
  /// Shown once by the login page when the client returns to it.
  std::string mBackLoginReason;
  /// The advert is asked for once in a run.
  bool isGetAdUrl = false;

  SignInPages pages;
  /// A registration succeeded, with this name and password; the login page signs in with them.
  Signal<const std::string&, const std::string&> onRegistered;
  /// The server has taken the account on this connection: after a sign-in, and after each resumed one.
  Signal<> onSignedIn;

 private:
  void OnUpdate() override;
  void OnFocusChanged(bool focused) override;

  /// A reply that cannot be read is a refusal.
  void HandLoginEvent(const JsonMessage& message);
  void HandRefusedLogin(const ClientProto::SC_CMD_LOGIN_body& refusal);
  void HandRegisterEvent(const JsonMessage& message);
  void HandGameListEvent(const JsonMessage& message);
  void HandServerListEvent(const JsonMessage& message);
  void HandQueryCurrentRoomEvent(const JsonMessage& message);
  void HandGetUrlAds(const JsonMessage& message);

  std::optional<ClientProto::AccountBaseInfo> mAccountBaseInfo;
  /// The server has taken the sign-in last asked for.
  bool mIsSignInAccepted = false;
  /// Whether the player still has a seat was asked, and the answer has not come.
  bool mIsRoomQueryAwaited = false;
  std::optional<ClientProto::SC_CMD_GAMELIST_body> mGameListBody;
  std::optional<ClientProto::SC_CMD_SERVERLIST_body> mServerListBody;
  bool mIsShowCashier = true;
  bool mIsShowChat = false;
  bool mIsShowChatGame5 = false;
  double mFocusTime = -1;
  std::string mRegisterUsername;
  std::string mRegisterPassword;
};

}  // namespace quill
