/*
 * Runs the landscape lobby: it wires the buttons, fits the row of games to the account, opens the
 * game lists and keeps the jackpot current. OnCreated registers the lobby for GetInstance, through
 * which other code can reach it. Furnish then styles and thins out the tiles and subscribes to
 * jackpot pushes, while OnUpdate asks for new figures at intervals. The lists opened here end in
 * AfterListOpened, which hides the broadcast and queries the mail.
 */
#include "lobby/lobby.h"

#include <algorithm>

#include "core/page.h"
#include "core/text/loc_text.h"
#include "engine/animation/particles.h"
#include "lobby/list_parts.h"
#include "lobby/machines/machine_list_page.h"
#include "lobby/older_app.h"
#include "lobby/rooms/room_page.h"
#include "lobby/service_pages.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"

namespace quill {
namespace {

// Kept as engine state rather than in a global; the reference is empty until OnCreated fills it.
struct CurrentLobby {
  Ref<UILobby> instance;
};

/// `subtitle` is KEY_NONE for a game whose name takes one line.
void ChangeState(const Ref<Node>& tile, bool isShow, enLanguage title, enLanguage subtitle) {
  if (!tile) return;
  tile->Find("Open")->SetActive(isShow);
  tile->Find("Closed")->SetActive(!isShow);
  const auto sparks = tile->GetComponentInChildren<Particles>();
  isShow ? sparks->Play() : sparks->Stop();

  // The title must hold at least two text lines, the upper one first.
  const auto lines = tile->Find("Title")->GetComponentsInChildren<UGUILocText>(true);
  lines.at(0)->SetLocId(isShow ? title : enLanguage::KEY_LOBBY_COME_SOON_UP);
  lines.at(1)->SetLocId(isShow ? subtitle : enLanguage::KEY_LOBBY_COME_SOON_DOWN);
  // The coming-soon text fills both lines, so a closed tile shows the second one even for a game
  // without a subtitle.
  lines.at(1)->SetActive(!isShow || subtitle != enLanguage::KEY_NONE);
}

}  // namespace

QUILL_SCRIPT(UILobby)

Ref<UILobby> UILobby::GetInstance() { return Engine::Get().State<CurrentLobby>().instance; }

void UILobby::Bind(Binder& binder) {
  QUILL_BIND(binder, mMailButton, mTutorialButton, mSettingButton, mHistoryButton, mJackpotButton,
             mCashierButton, mTransactionButton, mShareInviteCodeButton, mCachierFather, mBroadcast,
             mJackpotNameText, mJackpotVlaueText, mTexasSelectGo, mDominoSelectGo, mSevenSelectGo,
             mLiveStreamGameBtn, mHLG, mCVP, mSpacing, isShowDomino, isShowSeven);
}

void UILobby::OnCreated() {
  Engine::Get().State<CurrentLobby>().instance = this;
  OnClick(mMailButton, this, service_pages::OpenMail);
  OnClick(mTutorialButton, this, service_pages::OpenTutorial);
  OnClick(mSettingButton, this, service_pages::OpenSettings);
  OnClick(mHistoryButton, this, service_pages::OpenHistory);
  OnClick(mJackpotButton, this, service_pages::OpenJackpots);
  OnClick(mCashierButton, this, service_pages::OpenCashier);
  OnClick(mTransactionButton, this, service_pages::OpenRecords);
  OnClick(mShareInviteCodeButton, this, service_pages::OpenBonus);
}

void UILobby::Furnish() {
  // The tiles are styled first, as ControlGameItemShow may destroy them.
  ChangeDomino(isShowDomino);
  ChangeSevenPoker(isShowSeven);
  // Without a game list body the button stays, whether or not the older app is listed.
  if (LoginManager::GetInstance().GetGameListBody() && !older_app::IsListed()) mLiveStreamGameBtn->Destroy();
  ControlGameItemShow();

  service_pages::OfferCashier(mCachierFather);
  mMailButton->SetActive(HasMail());
  for (const auto& button : {mTransactionButton, mTutorialButton, mJackpotButton}) {
    button->SetActive(!Editions::IsShowStore());
  }

  Subscribe(EVENT_CMD_JACKPOT_PUSH, this, &UILobby::HandleJackpotPushEvent);
  // The first query from OnUpdate thus waits a full interval.
  mNextQueryJeackPotTime = Time::Now() + LobbyManager::QUERY_JACKPOT_AND_PLAYERCOUNT_CD;
}

void UILobby::ControlGameItemShow() {
  const std::vector<int>& games = LoginManager::GetInstance().GameId;
  // No ids at all means no restriction: every tile stays, with the wider row's own spacing and the
  // second page in front.
  if (games.empty()) {
    mHLG->SetSpacing(static_cast<float>(mSpacing[0]));
    mCVP->initPageIndex = 1;
    return;
  }
  int removed = 0;
  for (const auto& [game, tile] : {std::pair{4, mTexasSelectGo}, {5, mDominoSelectGo}, {6, mSevenSelectGo}}) {
    if (std::ranges::count(games, game) > 0) continue;
    tile->Destroy();
    ++removed;
  }
  // With ids 4 and 5 one tile goes, so the row takes the second spacing and starts at page 0. With
  // 4, 5 and 6 none goes, the spacing is 0 and the start is 3 / 2 = 1.
  mHLG->SetSpacing(removed == 1 ? static_cast<float>(mSpacing[1]) : 0);
  // Ids of games that have no tile here count too, and must not lead beyond the row.
  const int lastTile = std::max(mHLG->GetNode()->ChildCount() - 1, 0);
  mCVP->initPageIndex = removed == 1 ? 0 : std::min(static_cast<int>(games.size() / 2), lastTile);
}

// Changes the look alone. Whether the list opens is decided by isShowDomino, which stays as bound.
void UILobby::ChangeDomino(bool isShow) {
  ChangeState(mDominoSelectGo, isShow, enLanguage::KEY_GAME5_GAME_NAME_UP, enLanguage::KEY_NONE);
}

void UILobby::ChangeSevenPoker(bool isShow) {
  ChangeState(mSevenSelectGo, isShow, enLanguage::KEY_GAME6_GAMENAME, enLanguage::KEY_GAME6_GAMENAME_DOWN);
}

/// Reopens the list that the player left a table for.
void UILobby::Resume() {
  // The stored room type is turned into a tab for the first list; the other two ignore their
  // argument. By default no list opens, so the mail query that AfterListOpened would send is sent
  // here.
  const GameManager& game = GameManager::GetInstance();
  switch (game.func) {
    case enFunc_RoomPage: return OpenRoomPage(TabOfRoomType(game.backRoomType));
    case enFunc_DominoPage: return OpenDominoRoomPage(CenterViewPanel::kAnyRoomType);
    case enFunc_SevenPage: return OpenSevenRoomPage(CenterViewPanel::kAnyRoomType);
    case enFunc_Default: return SendQueryMailRead();
  }
}

void UILobby::OnUpdate() {
  LobbyPage::OnUpdate();
  // The time is not moved on while one of the lists below is open, so an overdue query goes out at
  // the first update after it closes.
  if (Time::Now() <= mNextQueryJeackPotTime) return;
  // These two lists poll the jackpot themselves.
  if (UGUITools::IsExist(UGUITools::S_ROOMPAGE_TEXAS) || UGUITools::IsExist(UGUITools::S_ROOMPAGE_DOMINO))
    return;
  // Set before sending, so the next query waits its interval whether or not an answer comes.
  mNextQueryJeackPotTime = Time::Now() + LobbyManager::QUERY_JACKPOT_AND_PLAYERCOUNT_CD;
  LobbyManager::GetInstance().SendQueryJackPot();
}

void UILobby::HandleJackpotPushEvent(const EventArgs_JackpotPush& push) {
  mJackpotNameText->SetText(push.mJackpotPushRes.body.name);
  // Capped to nine digits, as the lists do through the same function.
  mJackpotVlaueText->SetText(CappedJackpot(push.mJackpotPushRes.body.coin));
}

void UILobby::OpenRoomPage(int roomTypeIndex) {
  // `roomTypeIndex` is a tab, not a room type. Push may give no page, and the steps after opening
  // run even then.
  if (const auto page = UGUITools::Push<UIRoomPage>(UGUITools::S_ROOMPAGE_TEXAS)) {
    page->OpenRoomPage(std::string(kTexasGameId), roomTypeIndex);
  }
  AfterListOpened();
}

void UILobby::OpenDominoRoomPage(int /*roomTypeIndex*/) {
  // This also stops Resume from reopening a list whose game is closed.
  if (!isShowDomino) return;
  if (const auto page = UGUITools::Push<UIRoomDuominoPage>(UGUITools::S_ROOMPAGE_DOMINO)) {
    page->OpenRoomPage(std::string(kDominoGameId));
  }
  AfterListOpened();
}

void UILobby::OpenSevenRoomPage(int /*roomTypeIndex*/) {
  if (!isShowSeven) return;
  OpenMachineList();
  AfterListOpened();
}

void UILobby::AfterListOpened() {
  mBroadcast->SetActive(false);
  SendQueryMailRead();
}

void UILobby::CloseRoomPage() {
  // Hidden here as well, since the band may have come back for a new line while the list was open.
  mBroadcast->SetActive(false);
  LobbyPage::CloseRoomPage();
}

void UILobby::OpenDownLoadOldApk() { older_app::Offer(); }

}  // namespace quill
