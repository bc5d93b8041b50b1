/*
 * Runs the life of an open table: binds its parts, wires events and buttons, ticks the hand each
 * frame, and opens the pages that the buttons lead to. OnCreated sets up the kind, the seats and
 * the record before the first UpdateRoomInfo, which builds the table on them. After that, new room
 * data goes through the same method again, except that a reconnect which missed nothing leaves the
 * table standing. The pages get their data from mRecord, and leaving is a request to the server.
 */
#include "tables/common/table_root.h"

#include "core/page.h"
#include "core/pages/tips_page.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "services/buy_in/take_coin_page.h"
#include "tables/common/pages/back_page.h"
#include "tables/common/pages/chat_page.h"
#include "tables/common/pages/jackpot_page.h"
#include "tables/common/pages/profile_page.h"

namespace quill {
namespace {

constexpr double kJackpotPollTime = 10;
constexpr int kEmoticonChat = 3;

void PlayRing(const Ref<Animator>& animator) {
  if (animator) animator->Play("ui_quan");
}

}  // namespace

// The cast gives null when the open table is of another kind, as well as when none is open.
Ref<TableRoot> TableRoot::GetInstance() { return dynamic_cast<TableRoot*>(OpenTable::Get()); }

void TableRoot::Bind(Binder& binder) {
  mSeating.Bind(binder);
  mHand.Bind(binder);
  QUILL_BIND(binder, mGameResultControl, mGrilAni, mBackButton, mChatButton, mJackpotButton, mHistoryButton,
             mBackAnimator, mChatAnimator, mHisdtoryAnimator, mTypeText, mChipsText, mJackpotRoll);
  BindGame(binder);
}

void TableRoot::OnCreated() {
  OnTableCreating();
  OpenTable::Register(this);
  // The steps below read mKind: the slot rows, the history wording, the click sound. It has to be
  // filled before them.
  mKind = mDescribe();
  for (const Ref<TableSeat>& seat : mSeating.Slots()) seat->SetTable(this);
  mSeating.SetUsedSlots(mKind.usedSlots);
  mRecord = RoomRecord(mKind.history);
  WireEvents();
  WireButtons();
  WireSequencer();
  mGrilAni->GetComponent<Animator>()->onComplete.Add(this, &TableRoot::TrackEntryComplete);
  LobbyManager::GetInstance().mChairId = -1;
  UpdateRoomInfo();
  LobbyManager::GetInstance().msgQueue.clear();
}

void TableRoot::WireEvents() {
  Subscribe(EVENT_CMD_UPDATE_ROOM_DATA, this, &TableRoot::UpdateRoomInfo);
  Subscribe(EVENT_CMD_UPDATE_SITDOWN, this, &TableRoot::HandleUpdateSitdownEvent);
  Subscribe(EVENT_CMD_UPDATE_STANDUP, this, &TableRoot::HandleUpdateStandUpEvent);
  Subscribe(EVENT_CMD_ROOM_ENTER, this, &TableRoot::HandleRoomRevertEvent);
  Subscribe(EVENT_CMD_JACKPOT_PUSH, this, &TableRoot::HandleJackpotPushEvent);
}

void TableRoot::WireButtons() {
  const std::string& click = mKind.sounds.click;
  OnClick(mBackButton, this, &TableRoot::HandleBackEvent, click);
  OnClick(mChatButton, this, &TableRoot::HandleChatEvent, click);
  OnClick(mJackpotButton, this, &TableRoot::HandleJackpotEvent, click);
  OnClick(mHistoryButton, this, &TableRoot::HandleHistoryEvent, click);
  mHand.Wire(*this);
}

void TableRoot::OnUpdate() {
  const bool isLeaveBoxOpen = mEscapeMessageBox && !mEscapeMessageBox->IsDestroyed();
  if (Controls::WasPressed(Key::Escape) && !isLeaveBoxOpen) ShowTuiChuBox();
  // The due time starts at -1, so the first frame already asks; after that a query goes out about
  // every 10 seconds.
  if (Time::Now() > mNextQueryJeackPotTime) {
    mNextQueryJeackPotTime = Time::Now() + kJackpotPollTime;
    LobbyManager::GetInstance().SendQueryJackPot();
  }
  mHand.Update();
  OnTableUpdate();
}

void TableRoot::HandleRoomRevertEvent() {
  const auto room = LobbyManager::GetInstance().roomEnterBody;
  if (!room) return;
  // An equal, non-zero number means that the table already shows this hand: at 41, an answer with
  // 41 only restores the unnumbered parts, while one with 42 rebuilds everything. Missing settings
  // count as 0, which also leads to a rebuild.
  if (room->isReconnect) {
    const std::optional<RoomSettings> settings = ReadRoomSettings();
    const int seq = settings ? settings->gameStatus.logicSeq : 0;
    if (seq != 0 && seq == mLogicSeq.Current()) return RestoreUnnumbered();
  }
  // The stacks of a result that still plays would overwrite the newer ones of this answer.
  mGameResultControl->Cancel();
  UpdateRoomInfo();
}

void TableRoot::HandleJackpotPushEvent(const EventArgs_JackpotPush& push) {
  mJackpotRoll->TextJump(push.mJackpotPushRes.body.coin);
}

void TableRoot::ShowChatMsg(const ClientProto::SC_CMD_CHAT& chat) {
  // A chat from someone without a seat here shows no bubble.
  if (const Ref<TableSeat> seat = GetRightGamePlayer(chat.body.playerId)) {
    seat->SetChatShow(chat.body.content.type == kEmoticonChat, chat.body.content.tent);
  }
}

void TableRoot::ShowTips(const std::string& text) { mHand.ShowToast(text, UITipsPage::kDefaultDelay); }

void TableRoot::HandleBackEvent() {
  PlayRing(mBackAnimator);
  if (const auto page = UGUITools::Push<BackPage>(mKind.pages.back)) page->OpenGame4BackPage(this);
}

void TableRoot::HandleChatEvent() {
  PlayRing(mChatAnimator);
  if (const auto page = UGUITools::Push<ChatPage>(mKind.pages.chat)) {
    page->OpenChatPage(mRecord.Moves(), mRecord.ChatPageIsChat(), this);
  }
}

void TableRoot::HandleJackpotEvent() {
  if (!mRecord.Settings()) return;
  if (const auto page = UGUITools::Push<JackpotPage>(mKind.pages.jackpot)) {
    page->OpenJackpotPage(*mRecord.Settings());
  }
}

void TableRoot::HandleHistoryEvent() {
  PlayRing(mHisdtoryAnimator);
  // Loading the page for the first time must not count as the server's silence.
  if (mRecord.CountHistoryOpening()) NetworkManager::SetGetHeartBeatTimeNow();
  OpenHistoryPage();
}

void TableRoot::ToggleProfilePage(const RoomMember& member) {
  PlaySound(mKind.sounds.click);
  // Whichever member was tapped, a profile on top of the stack is closed; a second tap is needed
  // to see another player's.
  if (UGUITools::GetTopStackName() == UGUITools::S_GAME4PROFILEPAGE) {
    UGUITools::GetTopStackPage()->GetComponent<UIGame4ProfilePage>()->Close();
  } else if (const auto page = UGUITools::Push<UIGame4ProfilePage>(UGUITools::S_GAME4PROFILEPAGE)) {
    page->OpenGame4ProfilePage(member);
  }
}

bool TableRoot::OfferSitDown(int chair) {
  const std::optional<RoomSettings> settings = ReadRoomSettings();
  if (!settings) return false;
  const std::int64_t balance = LoginManager::GetInstance().MyCoin();
  // A balance equal to the minimum is enough: with minGold 200, 199 gets the toast and 200 opens
  // the dialog.
  if (balance < settings->minGold) {
    ShowTips(LocManager::GetInstance().GetText(mKind.texts.moneyNotEnough));
    return false;
  }
  if (const auto page = UGUITools::Push<UITakeCoinPage>(UGUITools::S_TAKECOINPAGE)) {
    page->OpenTakeCoinPage(balance, settings->minGold, settings->maxGold, mRecord.GameID(), mRecord.RoomID(),
                           UITakeCoinPage::OPENTYPE_SITDOWN, chair, true, 0);
  }
  return true;
}

void TableRoot::ShowTuiChuBox() {
  const LocManager& texts = LocManager::GetInstance();
  const Ref<TableRoot> table = this;
  ShowClosingBox(enMessageBoxType_OK_CACNEL, texts.GetText(enLanguage::KEY_NOTICE_TITLE),
                 texts.GetText(enLanguage::KEY_ESCAPE_TABLE), [table] {
                   if (table) table->SendBackMsg();
                 });
  // The box is found as the top of the page stack, so this must directly follow the call that
  // opens it. OnUpdate uses it to keep a further Escape from opening a second one.
  mEscapeMessageBox = UGUITools::GetTopStackPage();
}

// Only asks the server to let the player leave; the table is not closed here.
void TableRoot::SendBackMsg() {
  RememberRoomList();
  UGUITools::Push(UGUITools::S_NETWORKPAGE);
  NetworkManager::SendRecord(ClientProto::CS_CMD_ROOM_BACKLOBBY{});
}

}  // namespace quill
