/*
 * Starts the managers, then drives the state machine, the connection and the canvas scaling from
 * the frame update. Other code asks for a server through callbacks in the shared seam; that
 * request downloads from several addresses in parallel, and a usable answer leads to a connection.
 * Connection events come back here, where the response depends on whether the login state is
 * current.
 */
#include "app/boot.h"

#include "app/server_lookup.h"
#include "app/states.h"
#include "core/page.h"
#include "core/seams.h"
#include "engine/canvas.h"
#include "model/game_manager.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "platform/window.h"
#include "services/notices/announcement_page.h"
#include "services/notices/notification_page.h"
#include "services/notices/url_ads.h"
#include "services/store/store_purchases.h"

namespace quill {
namespace {

constexpr float kLandscapeAspect = 1.7777778f;
constexpr float kPortraitAspect = 0.5625f;
constexpr int kFramesBetweenFits = 3;
constexpr std::size_t kLongestNonAddress = 5;

bool IsLandscape(Vec2 size) { return size.x > size.y; }

// Compares with 16:9 or 9:16 by the screen's own orientation: 2340x1080 gives 2.17, which is wide,
// and 1080x2340 gives 0.46, which is not.
bool IsWide(Vec2 screen) {
  return screen.x / screen.y > (IsLandscape(screen) ? kLandscapeAspect : kPortraitAspect);
}

bool IsAddress(const std::string& ip) { return ip.size() > kLongestNonAddress; }

void OpenAnnouncement() {
  const auto page = UGUITools::Push<UIAnnouncementPage>(UGUITools::S_ANNOUNCEMENTPAGE);
  if (page) page->OpenAnnouncementPage();
}

void OpenAdvert(const std::string& url) {
  if (const auto page = UGUITools::Push<UIUrlAds>(UGUITools::S_URLADS)) page->OpenPage(url);
}

}  // namespace

QUILL_SCRIPT(Boot)

void Boot::Bind(Binder& binder) { binder.Field("mHeadSprite", BootSeam::Get().headSprites); }

void Boot::OnCreated() {
  UpdateFirst();
  const Vec2 screen = Screen::Size();
  // True for screens longer than 16:9 either way round: at 2340x1080 both tests are true, at
  // 1080x2340 both are false. It is decided once, so a later resize does not switch the fitting on
  // or off.
  needChangeCanvasScaler = IsLandscape(screen) == IsWide(screen);
}

void Boot::OnStart() {
  LogError("AppID:{}", Editions::AppId());
  GetPlatform().window->KeepAwake();
  GetNode()->SurviveSceneChanges();
  // The callbacks go in before the states are handed over, so a state that asks for a server finds
  // them set.
  FillSeam();
  CStateMachine::Init(MakeStates());
  SoundManager::GetInstance().Init();
  GameManager::GetInstance().Init();
  LoginManager::GetInstance().pages = {OpenAnnouncement, OpenAdvert};
  LoginManager::GetInstance().onSignedIn.Add(&StorePurchases::GetInstance(), &StorePurchases::OnSignedIn);
  NetworkManager::Init();
  NetworkManager::ConnectEvent().Add(this, &Boot::HandleNetworkConnectedEvent);
  NetworkManager::CloseEvent().Add(this, &Boot::HandleNetworkClosedEvent);
  JoinPushService();
}

void Boot::OnUpdate() {
  CStateMachine::Update();
  NetworkManager::UpdateNetwork();
  JudgeCanvasSCaler();
}

void Boot::FillSeam() {
  BootSeam& seam = BootSeam::Get();
  seam.getIPAndPort = [self = Ref<Boot>(this)] { self->GetIPAndPort(); };
  seam.connect = &Boot::Connect;
  seam.sendGameMessage = [](const std::string& json) { NetworkManager::Send(json); };
}

void Boot::JudgeCanvasSCaler() const {
  if (!needChangeCanvasScaler || Time::FrameCount() % kFramesBetweenFits != 0) return;
  const bool isWide = IsWide(Screen::Size());
  for (const Ref<CanvasScaler>& scaler : Engine::Get().Root().GetComponentsInChildren<CanvasScaler>()) {
    // On a 2340x1080 screen a landscape reference size gets 1 and a portrait one 0; on 1080x2340
    // it is the other way round.
    const float wanted = isWide == IsLandscape(scaler->ReferenceSize()) ? 1 : 0;
    if (scaler->Match() != wanted) scaler->SetMatch(wanted);
  }
}

void Boot::GetIPAndPort() {
  for (const std::string& url : ServerAddressUrls()) StartSequence(SendGet(url));
}

// The URL is taken by value because the coroutine suspends and can outlive the caller's string.
Sequence Boot::SendGet(std::string url) {
  Download answer(url);
  co_await answer;
  // Another lookup may have supplied the server during the wait; this answer, or its error, is
  // then dropped.
  if (IsAddress(NetworkManager::ServerIp())) co_return;
  if (!answer.Error().empty()) {
    LogInfo("SendGet:{}", answer.Error());
    co_return;
  }
  const std::optional<IPData> server = DecodeServerAddress(answer.Body());
  if (!server) {
    LogError("{} did not answer with a server address", url);
    co_return;
  }
  LogError("[获取用户基本信息]{}:{}", server->ip, server->port);
  if (server->port > 0 && IsAddress(server->ip)) NetworkManager::Connect(server->ip, server->port);
}

void Boot::Connect(const std::string& ip, int port) {
  LogInfo("Begin Connet : {}:{}", ip, port);
  NetworkManager::Connect(ip, port);
}

void Boot::HandleNetworkConnectedEvent(bool success) {
  const bool isSigningIn = CStateMachine::IsIn(kStateLogin);
  // The network page goes away after a failed attempt too, so this comes before the test of
  // success.
  if (isSigningIn) UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  if (!success) return;
  LogInfo("Connected Success");
  LoginManager& account = LoginManager::GetInstance();
  if (isSigningIn && !account.isGetAdUrl) account.SendGetUrlAd();
}

void Boot::HandleNetworkClosedEvent(const std::string& error) {
  if (CStateMachine::IsIn(kStateLogin)) return;
  LogInfo("Connected Failed : {}", error);
  NetworkManager::RecoverConnection();
}

std::string Boot::GetIdStr() {
  std::string id = Replace(Editions::ReportedAppId(), ".", "");
  LogError("idSTR:{}", id);
  return id;
}

void Boot::JoinPushService() {
  PushClient& push = GetPlatform().push;
  // Set before subscribing, so that a token or message arriving early finds its handler.
  push.onToken = &Boot::OnTokenReceived;
  push.onMessage = &Boot::OnMessageReceived;
  push.Subscribe("/topics/alluser");
  push.Subscribe("/topics/" + GetIdStr());
  push.Subscribe("/topics/android");
}

void Boot::OnTokenReceived(const std::string& token) {
  BootSeam::Get().deviceToken = token;
  LogError("Token:");
}

void Boot::OnMessageReceived(const PushMessage& message) {
  LogError("Token:{}", message.sender);
  // A missing body and an empty one both end here, which makes the dereference below valid.
  if (message.notificationBody.value_or("").empty()) return;
  const auto page = UGUITools::Push<NotificationTopTipsPage>(UGUITools::S_NOTIFITIONTOPTIPS);
  if (page) page->OpenTopTipsPage(*message.notificationBody);
}

}  // namespace quill
