/*
 * Takes the player from sign-in or registration to the lobby or back to a table, by sending
 * requests and acting on what the server sends back. An accepted login reply stores the account
 * and its flags, but the step onward waits for the game list, which picks the next page. The list
 * counts only while mIsSignInAccepted is set, and mIsRoomQueryAwaited keeps a repeated list from
 * moving the player again. Init has to run before the first request, since it registers the
 * handlers that take the answers.
 */
#include "model/login_manager.h"

#include "core/game_config.h"
#include "core/page.h"
#include "core/seams.h"
#include "core/text/drop_down.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "net/network_manager.h"
#include "platform/browser.h"
#include "platform/credentials.h"
#include "platform/settings.h"

namespace quill {
namespace {

using namespace ClientProto;

constexpr char kMedia[] = "android";
// Compared as text with the errmsg of a refused login. HandRefusedLogin answers this one with a
// notice that opens the update address instead of showing a reason.
constexpr std::string_view kVersionTooOld = "329";
/// What the player reads of a reply that cannot be read.
constexpr enLanguage kUnreadableReply = enLanguage::KEY_THIRD_SOMETHING_WRONG;
/// After this many seconds without a frame the connection is probably gone.
constexpr double kLongAbsence = 200;

}  // namespace

int AvatarNumber(std::string_view icon) { return ParseInt(icon).value_or(0); }

void LoginManager::Init() {
  mRegisterUsername.clear();
  mRegisterPassword.clear();
  mAccountBaseInfo.reset();
  mGameListBody.reset();
  mServerListBody.reset();

  NetworkManager::AddListerner<SC_CMD_LOGIN>(CMD_LOGIN, this, &LoginManager::HandLoginEvent);
  NetworkManager::AddListerner<SC_CMD_REGISTER>(CMD_REGISTER, this, &LoginManager::HandRegisterEvent);
  NetworkManager::AddListerner<SC_CMD_GAMELIST>(CMD_GAMELIST, this, &LoginManager::HandGameListEvent);
  NetworkManager::AddListerner<SC_CMD_SERVERLIST>(CMD_SERVERLIST, this, &LoginManager::HandServerListEvent);
  // An asset change is listened for, but nothing is done with it here: the balance held in
  // mAccountBaseInfo stays as it was.
  NetworkManager::AddListerner(CMD_ASSET_CHG, this, [] {});
  NetworkManager::AddListerner<SC_CMD_QUERY_CURRENTFIXROOM>(CMD_QUERY_CURRENTFIXROOM, this,
                                                            &LoginManager::HandQueryCurrentRoomEvent);
  NetworkManager::AddListerner<SC_GET_URL_AD>(CMD_GET_URL_AD, this, &LoginManager::HandGetUrlAds);
  // The network layer reaches the account and the return reason through these two callbacks. The
  // account is looked up at each call, so it follows a new sign-in and is null until the first one
  // succeeds.
  NetworkManager::Seams() = {
      .account = [] { return GetInstance().GetAccountBaseInfo(); },
      .setBackLoginReason = [](std::string reason) { GetInstance().mBackLoginReason = std::move(reason); }};
  Editions::Init();
}

void LoginManager::SetMyCoin(std::int64_t jetton) {
  LogError("SetAllCoin:{}", jetton);
  // Without an account the amount is dropped, not kept for the next sign-in, and MyCoin goes on
  // giving 0.
  if (mAccountBaseInfo) mAccountBaseInfo->coin = jetton;
}

void LoginManager::SetGameBGM(std::string lobbyBGM, std::string gameBGM) {
  Editions::GetFlags().BGMLobbyClip = std::move(lobbyBGM);
  Editions::GetFlags().BGMGameClip = std::move(gameBGM);
}

void LoginManager::RememberCredentials(const std::string& username, const std::string& password) {
  GetPlatform().settings->SetString(GameConfig::LOGIN_USERNAME, username);
  GetPlatform().credentials->Set(std::string(GameConfig::LOGIN_PASSWORD), password);
}

// Stamps the time of the latest frame. No frames run while the app is suspended, so the stamp
// ages, and OnFocusChanged can tell from it how long the player was away.
void LoginManager::OnUpdate() { mFocusTime = Time::Real(); }

void LoginManager::OnFocusChanged(bool focused) {
  const double now = Time::Real();
  LogError("applicationFocus:{}:{}:{}", focused ? "True" : "False", mFocusTime, now);
  // With the last frame at 100, a return at 301 is an absence of 201 and pushes the network page,
  // while a return at 300 is exactly the limit and does not. The test against 0 skips a focus
  // change that comes before the first frame, when the stamp is still -1.
  if (focused && mFocusTime > 0 && now - mFocusTime > kLongAbsence && !CStateMachine::IsIn(kStateLogin)) {
    UGUITools::Push(UGUITools::S_NETWORKPAGE);
  }
}

void LoginManager::SendGetUrlAd() {
  // A held room-enter answer would make GoToTableOrLobby choose the table, so an old one is
  // dropped before the advert is asked for.
  LobbyManager::GetInstance().roomEnterBody.reset();
  UGUITools::Push(UGUITools::S_NETWORKPAGE);
  NetworkManager::SendRecord(CS_GET_URL_AD{.appId = Editions::ReportedAppId()});
}

void LoginManager::SendLoginReq(const std::string& username, const std::string& password, bool isLoginTwice) {
  LogError("APPiD:{}", Editions::AppId());
  LobbyManager::GetInstance().roomEnterBody.reset();
  // Must come before the request goes out: until the new reply is accepted, a game list still
  // arriving for the earlier session is dropped. The old account itself stays readable until the
  // new one replaces it.
  EndSession();
  // Stays up after an accepted login too. A refusal pops it, and otherwise the game list does.
  UGUITools::Push(UGUITools::S_WAITPAGE);
  NetworkManager::SendRecord(CS_CMD_LOGIN{.body = {.account = username,
                                                   .password = password,
                                                   .version = version,
                                                   .isLoginTwice = isLoginTwice,
                                                   .deviceToken = BootSeam::Get().deviceToken,
                                                   .media = kMedia,
                                                   .appId = Editions::ReportedAppId(),
                                                   .language = UIDropDown::GetLanguageType()}});
}

void LoginManager::SendRegisterReq(const std::string& username, const std::string& password,
                                   const std::string& email, const std::string& phone) {
  UGUITools::Push(UGUITools::S_WAITPAGE);
  // The answer is handled without the name and password, so they are held here for
  // HandRegisterEvent. A second request before the answer replaces the pair.
  mRegisterUsername = username;
  mRegisterPassword = password;
  NetworkManager::SendRecord(CS_CMD_REGISTER{.body = {.account = username,
                                                      .password = password,
                                                      .email = email,
                                                      .phone = phone,
                                                      .media = kMedia,
                                                      .appid = Editions::ReportedAppId(),
                                                      .website = isDownLoadFromWebSite,
                                                      .language = UIDropDown::GetLanguageType()}});
}

void LoginManager::SendQueryInRoomReq(const std::string& strGameID) {
  // From here until the answer, EndSession or OnSessionResumed clears it, a further game list is
  // stored but moves the player nowhere.
  mIsRoomQueryAwaited = true;
  UGUITools::Push(UGUITools::S_WAITPAGE);
  NetworkManager::SendRecord(CS_CMD_QUERY_CURRENTFIXROOM{.body = {strGameID}});
}

void LoginManager::SendCurChoseLanguage() {
  NetworkManager::SendRecord(CS_LANGUAGE_CHOOSE{.language = UIDropDown::GetLanguageType()});
}

void LoginManager::GoToLobby() {
  GameManager& game = GameManager::GetInstance();
  // Both fields are set before the state changes, so code that runs on entering the home state
  // already finds them.
  game.firstLogin = true;
  game.func = enFunc_Default;
  CStateMachine::ChangeState(kStateHome);
  SendQueryInRoomReq(kTexasGameId);  // the server answers for every game
}

void LoginManager::GoToTableOrLobby() {
  // SendLoginReq empties roomEnterBody, so after a sign-in an answer held here came in later than
  // that request, and not from the session before it.
  LobbyManager::GetInstance().roomEnterBody ? CStateMachine::ChangeState(kStateGame) : GoToLobby();
}

void LoginManager::EndSession() {
  // Only the two flags fall. The account and both lists stay, so the getters still return the last
  // known data after the session has ended.
  mIsSignInAccepted = false;
  mIsRoomQueryAwaited = false;
}

// If the flag stayed set, HandGameListEvent would return early at every later list. The accepted
// sign-in is kept, because the session is still the same.
void LoginManager::OnSessionResumed() { mIsRoomQueryAwaited = false; }

bool LoginManager::OffersGame(std::string_view gameId) const {
  // Compares decimal texts, not numbers: an entry 4 matches "4" but not "04".
  return GameId.empty() ||
         std::ranges::any_of(GameId, [gameId](int game) { return std::to_string(game) == gameId; });
}

void LoginManager::HandLoginEvent(const JsonMessage& message) {
  std::optional<SC_CMD_LOGIN> reply = message.Parse<SC_CMD_LOGIN>();
  // Turns the text key into a number written as text, the form of a server's errmsg, so an
  // unreadable reply takes the same way out as a refusal.
  if (!reply) return HandRefusedLogin({.errmsg = std::to_string(static_cast<int>(kUnreadableReply))});
  SC_CMD_LOGIN_body& body = reply->body;
  if (!body.result) return HandRefusedLogin(body);
  mIsSignInAccepted = true;
  mAccountBaseInfo = std::move(body.data);
  mIsShowCashier = body.isShowCashier;
  mIsShowChat = body.isShowChat;
  mIsShowChatGame5 = body.isShowChat_game5;
  GameId = std::move(body.gameId);
  Editions::GetFlags().IsShowStore = body.isChips;
  GetPlatform().settings->SetString(GameConfig::LOGIN_LOGOURL, body.logoUrl);
  // Raised last, so that a listener finds the account, the flags and the game ids of this sign-in
  // already in place.
  onSignedIn();
}

void LoginManager::HandRefusedLogin(const SC_CMD_LOGIN_body& refusal) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  if (refusal.errmsg == kVersionTooOld) {
    LogError("loginRes.body.updateUrl:{}", refusal.updateUrl);
    GameManager::ShowNotice(LocManager::GetInstance().GetText(enLanguage::KEY_VERSION_IS_OLD),
                            [url = refusal.updateUrl] { GetPlatform().browser->Open(url); });
  } else {
    GameManager::ShowReasonType(refusal.errmsg, GameManager::enType_Box);
  }
  LogError("Login Account Failed !!! Error Msg : {}", refusal.errmsg);
}

void LoginManager::HandRegisterEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  const auto reply = message.Parse<SC_CMD_REGISTER>();
  if (!reply) return;
  // Taking the pair out leaves both members empty, after a refusal as well, so one request can be
  // completed by one answer only. A repeated success finds no name and is dropped below.
  const std::string username = std::exchange(mRegisterUsername, {});
  const std::string password = std::exchange(mRegisterPassword, {});
  // Tested before the empty name, so a refusal is shown to the player even when no request is
  // held.
  if (!reply->body.result) return GameManager::ShowReasonType(reply->body.errmsg, GameManager::enType_Box);
  if (username.empty()) return LogError("Dropped a registration answer that no request is waiting for");
  ShowTips(LocManager::GetInstance().GetText(enLanguage::KEY_REGISTER_SUCCESS));
  UGUITools::Pop(UGUITools::S_REGISTERPAGE);
  RememberCredentials(username, password);
  // Comes after the page is popped and the credentials are stored, since a listener may start the
  // sign-in at once.
  onRegistered(username, password);
}

void LoginManager::HandGameListEvent(const JsonMessage& message) {
  // The list leads to the lobby, which is only for an account that the server has taken.
  if (!mIsSignInAccepted) return LogError("Dropped a game list that came before a sign-in");
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  auto push = message.Parse<SC_CMD_GAMELIST>();
  if (!push) return LogError("Actor is not create !!!");
  // Stored before the early return below, so a repeated list still refreshes what GetGameListBody
  // gives.
  mGameListBody = std::move(push->body);
  // The road below is under way, and waits for the server or the player: a repeat takes it no further.
  if (mIsRoomQueryAwaited || UGUITools::IsExist(UGUITools::S_ANNOUNCEMENTPAGE)) return;
  UGUITools::Pop(UGUITools::S_WAITPAGE);

  // With the cashier hidden, a held room-enter answer can lead straight back to the table. The
  // store and skin editions below go to the lobby even when one is held, and the rest see the
  // announcement first.
  if (!mIsShowCashier || Editions::IsLiveOnDevice()) {
    GoToTableOrLobby();
  } else if (Editions::IsShowStore() || Editions::IsSkin12() || Editions::IsSkin11()) {
    GoToLobby();
  } else {
    pages.openAnnouncement();
  }
}

void LoginManager::HandServerListEvent(const JsonMessage& message) {
  auto push = message.Parse<SC_CMD_SERVERLIST>();
  if (!push) return LogError("Actor is not create !!!");
  // Kept whether or not a sign-in was accepted, unlike the game list, because it moves the player
  // nowhere. An unreadable push leaves the former list in place.
  mServerListBody = std::move(push->body);
}

void LoginManager::HandQueryCurrentRoomEvent(const JsonMessage& message) {
  // Cleared before the parse, so an answer that cannot be read also ends the wait and later game
  // lists can act again.
  mIsRoomQueryAwaited = false;
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  const auto reply = message.Parse<SC_CMD_QUERY_CURRENTFIXROOM>();
  if (!reply || !reply->body.isInRoom) return;
  LobbyManager::GetInstance().SendRoomEnter(reply->body.gameid, reply->body.roomid, -1);
}

void LoginManager::HandGetUrlAds(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  const auto reply = message.Parse<SC_GET_URL_AD>();
  if (!reply) return;
  // Set for every readable answer, even one with nothing to show. An unreadable one leaves it
  // false.
  isGetAdUrl = true;
  if (reply->isShow && !reply->url.empty()) pages.openAdvert(reply->url);
}

}  // namespace quill
