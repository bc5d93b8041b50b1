/*
 * Runs the table's slide-in menu, whose seat entry switches between standing up and sitting down.
 * `OpenGame4BackPage` must supply the table before a spectator can sit, as the offer goes through
 * it. Requests to stand up or leave go out behind the network page, and the stand-up event, not
 * the click, closes the menu. Whether the player is seated is read from `MemberList` each time, so
 * the menu keeps no flag of its own.
 */
#include "tables/common/pages/back_page.h"

#include "core/page.h"
#include "model/lobby_manager.h"
#include "net/network_manager.h"
#include "tables/common/table_root.h"

namespace quill {
namespace {

/// When the menu makes way for something else.
constexpr float kQuickCloseTime = 0.25f;
constexpr int kAny = -1;

template <class Request>
void SendBehindNetworkPage(const Request& request) {
  UGUITools::Push(UGUITools::S_NETWORKPAGE);
  NetworkManager::SendRecord(request);
}

}  // namespace

BackPage::BackPage(std::string_view path, const TableGame& game, Texts texts)
    : SidePage(path, {.shownX = -418, .hiddenX = -718, .closeTime = 0.3f}, game.close),
      mClickSound(game.click),
      mTexts(texts) {}

void BackPage::Bind(Binder& binder) {
  SidePage::Bind(binder);
  QUILL_BIND(binder, mStandOprButton, mBackToRoomButton, mStandOprUpImage, mStandOprDownImage, mStandOprText);
}

void BackPage::OnCreated() {
  SidePage::OnCreated();
  OnClick(mStandOprButton, this, &BackPage::HandleStandOprEvent, mClickSound);
  OnClick(mBackToRoomButton, this, &BackPage::HandleBackRoomEvent, mClickSound);
  Subscribe(EVENT_CMD_ROOM_STANDUP, this, &BackPage::HandleStanUpEvent);
  // The menu stays open over a quick seat, which may seat a spectator.
  Subscribe(EVENT_CMD_ROOM_ENTER, this, &BackPage::ShowStandOpr);
  Subscribe(EVENT_CMD_UPDATE_SITDOWN, this, &BackPage::ShowStandOpr);
}

void BackPage::OpenGame4BackPage(const Ref<TableRoot>& table) {
  mTable = table;
  ShowStandOpr();
  SlideIn();
}

void BackPage::ShowStandOpr() {
  const bool isSeated = !MemberList::IsWatch();
  mStandOprUpImage->SetActive(isSeated);
  mStandOprDownImage->SetActive(!isSeated);
  mStandOprText->SetText(LocManager::GetInstance().GetText(isSeated ? mTexts.standUp : mTexts.sitDown));
}

// A seated player asks to stand. A spectator at a full table gets just a tip; otherwise the menu
// closes only when `OfferSitDown` returns true, so a refused offer leaves it open.
void BackPage::HandleStandOprEvent() {
  if (!MemberList::IsWatch()) {
    SendBehindNetworkPage(ClientProto::CS_CMD_ROOM_STANDUP{});
  } else if (MemberList::IsFull()) {
    ShowTips(LocManager::GetInstance().GetText(mTexts.tableFull));
  } else if (mTable && mTable->OfferSitDown(kAny)) {
    SlideOut(kQuickCloseTime);
  }
}

void BackPage::HandleBackRoomEvent() {
  LogError("BackLobbyEventHandleBackRoomEvent");
  RememberRoomList();
  ShowTuiChuBox();
}

void BackPage::HandleStanUpEvent() {
  PlaySound(mCloseSound);
  SlideOut(kQuickCloseTime);
}

void BackPage::ShowTuiChuBox() {
  const LocManager& texts = LocManager::GetInstance();
  // The request sits in the box's callback, so opening the question sends nothing by itself.
  ShowClosingBox(enMessageBoxType_OK_CACNEL, texts.GetText(mTexts.leaveTitle),
                 texts.GetText(mTexts.leaveContent),
                 [] { SendBehindNetworkPage(ClientProto::CS_CMD_ROOM_BACKLOBBY{}); });
}

// Does nothing without a room, whose type the request needs. The chair is set to -1 before asking,
// and both `kAny` arguments leave the choice open.
void RequestNewTable(const std::string& gameId) {
  LobbyManager& lobby = LobbyManager::GetInstance();
  if (!lobby.roomEnterBody) return;
  lobby.mChairId = -1;
  lobby.SendAutoSeat(gameId, lobby.roomEnterBody->roomInfo.roomtype, kAny, kAny);
}

}  // namespace quill
