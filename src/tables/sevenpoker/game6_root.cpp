/*
 * Ties the open machine together: it hands the shared parts to its helpers, connects the result's
 * signals to the displays, and opens the pages above the table. OnCreated attaches the helpers,
 * and OnStart then subscribes to the room and game messages and connects the buttons. Each frame
 * checks the Escape key, the phone's tilt, and whether the answer to the last tap was lost.
 * Leaving goes through a question box, and a request to the server is sent only on OK.
 */
#include "tables/sevenpoker/game6_root.h"

#include "core/page.h"
#include "model/game_event_args.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "model/relay.h"
#include "net/network_manager.h"
#include "services/cashier/cashier.h"
#include "tables/sevenpoker/game6_chips.h"
#include "tables/sevenpoker/game6_poker.h"
#include "tables/sevenpoker/game6_position_change.h"
#include "tables/sevenpoker/game6_result_control.h"
#include "tables/sevenpoker/game6_user_bar.h"
#include "tables/sevenpoker/pages/game6_dialogs.h"

namespace quill {
namespace {

using enum enSound_SevenPoker;

// Kept in the engine's state, and filled by OnCreated, so GetInstance has no machine to give
// before that.
struct OpenMachine {
  Ref<UIGame6Root> root;
};

// Leaves a note for the lobby in GameManager: the page to open and the game it is for.
void ReopenMachineListInLobby(const std::string& gameId) {
  GameManager::GetInstance().func = enFunc_SevenPage;
  GameManager::GetInstance().gameID = gameId;
}

}  // namespace

QUILL_SCRIPT(UIGame6Root)

Ref<UIGame6Root> UIGame6Root::GetInstance() { return Engine::Get().State<OpenMachine>().root; }

void UIGame6Root::Bind(Binder& binder) {
  QUILL_BIND(binder, mRulerButton, mExitButton, mCashierButton, mStopWinButoon, mRoomIdText, mPlayerNameText,
             mUniqueIdText, mTishiText, mViewModeText, mGamePoker, mGameChips, mUserBar, mGameResulet);
}

void UIGame6Root::OnCreated() {
  Engine::Get().State<OpenMachine>().root = this;
  mMoney.Attach(mGameChips);
  mRoom.Attach(mRoomIdText, mPlayerNameText, mUniqueIdText);
  mWins.Attach(*this, mGamePoker, mGameChips, mMoney);
  // Only the machine's player, or a visitor to a free machine, works its controls.
  mUserBar->mRoot = this;
  // The state is read when the bar asks, so a player who becomes a watcher, or the reverse, needs
  // no new wiring.
  mUserBar->mMayPress = [this] { return mCurGameState != GameState::Watcher; };
  OpenTable::Register(this);
  // The portrait layout is drawn on its side, so the screen itself never turns.
  Screen::Allow(Screen::Orientations::Landscape);
}

void UIGame6Root::ShowRulerPage() { UGUITools::Push(UIGame6Config::S_GAME6_RULERPAGE); }

void UIGame6Root::OnStart() {
  SoundManager::GetInstance().PlayBG(MachineClip(SevenPoker_BG), true);
  PlayMachineSound(SevenPoker_GAME_IN);

  Subscribe(EVENT_CMD_UPDATE_ROOM_DATA, this, &UIGame6Root::HandleUpdateRoomDataEvent);
  Subscribe(EVENT_CMD_ROOM_ENTER, this, &UIGame6Root::HandleRoomRevertEvent);
  Receive(EVENT_CMD_GAME_MSG, this, &UIGame6Root::HandleGameMessageEvent);
  mRulerButton->onClick.Add(this, &UIGame6Root::ShowRulerPage);
  mExitButton->onClick.Add(this, &UIGame6Root::ShowTuiChuBox);
  mCashierButton->onClick.Add(this, &UIGame6Root::HandleCashierEvent);
  mStopWinButoon->onClick.Add(this, &UIGame6Root::StopWin);
  // The result control raises these signals while it presents a result. Most go through the root,
  // but the shadow win goes straight to the chips display.
  mGameResulet->OnShowCard.Add(this, &UIGame6Root::SetAllCardShow);
  mGameResulet->mJpWin.Add(this, &UIGame6Root::SetJappyValueJump);
  mGameResulet->mFullWin.Add(this, &UIGame6Root::SetFulWin);
  mGameResulet->mMurniWin.Add(this, &UIGame6Root::SetMurniWin);
  mGameResulet->mShadowWin.Add(mGameChips.Get(), &UIGame6Chips::SetShadowWin);
  mGameResulet->mOnlyWin.Add(this, &UIGame6Root::SetOnluWin);
  // A jackpot offers SAVE from here, when its light has stopped. The result control leaves SAVE
  // out for a jackpot, so it does not appear while the light still runs.
  mGameChips->mJappyStopped.Add(this, &UIGame6Root::ShowSave);
  // The cashier button needs both: the login must allow the cashier, and the edition must not show
  // a store.
  mCashierButton->SetActive(LoginManager::GetInstance().GetIsShowCashier() && !Editions::IsShowStore());

  SetRoomInfo();
  LobbyManager::GetInstance().msgQueue.clear();
  ShowTips(LocManager::GetInstance().GetText(enLanguage_7Poker::KEY_GAME6_INFO_SCALE,
                                             {{"{CASH}", mRoom.CoinToCash()}, {"{CHIPS}", "1"}}));
}

void UIGame6Root::OnUpdate() {
  if (Controls::WasPressed(Key::Escape)) ShowTuiChuBox();
  UIGame6PositionChange::GetInstance().FollowTilt(GetPlatform().device);
  // An answer that is overdue by real time makes the machine ask the server for the whole table
  // again, rather than repeat the tap.
  if (mAnswer.IsLost(Time::Real())) {
    LogWarning("machine: no answer to the last tap; asking for the table");
    mLogicSeq.AskForState();
  }
}

void UIGame6Root::ShowTips(const std::string& strContent) {
  // The old page is closed first, so a new tip takes its place and does not pile up on it.
  UGUITools::Pop(UIGame6Config::S_GAME6_TIPSPAGE);
  UGUITools::Push<UIGame6TipsPage>(UIGame6Config::S_GAME6_TIPSPAGE)->OpenTipsPage(strContent);
}

// A second question likewise replaces the first, so pressing Escape twice leaves one box. `delage`
// gets the button that was pressed, and has to close the box itself, as SendBackMsg does.
void UIGame6Root::ShowTishiPage(enMessageBoxType type, std::string title, std::string content,
                                HandleMessageBoxDelegate delage) {
  UGUITools::Pop(UIGame6Config::S_GAME6_TISHIPAGE);
  UGUITools::Push<UIGame6TishiPage>(UIGame6Config::S_GAME6_TISHIPAGE)
      ->OpenMessageBox(type, std::move(title), std::move(content), std::move(delage));
}

// Closes the tips, the FUL editor, the chip purchase and the network page. The question box, the
// rules and the history stay open.
void UIGame6Root::PopAllPage() {
  for (const std::string_view path : {UIGame6Config::S_GAME6_TIPSPAGE, UIGame6Config::S_GAME6_EDITFULPAGE,
                                      UIGame6Config::S_GAME6_CHIPSPAGE, UGUITools::S_NETWORKPAGE}) {
    UGUITools::Pop(path);
  }
}

void UIGame6Root::ShowTuiChuBox() {
  PlayMachineSound(SevenPoker_CLICK);
  ReopenMachineListInLobby(mRoom.GameId());
  const LocManager& texts = LocManager::GetInstance();
  ShowTishiPage(enMessageBoxType_OK_CACNEL, texts.GetText(enLanguage::KEY_NOTICE_TITLE),
                texts.GetText(enLanguage::KEY_ESCAPE_TABLE),
                [this](enBoxType pressed) { SendBackMsg(pressed); });
}

// The box closes whatever was pressed, but only OK goes on. The network page is put up before the
// request is sent, and covers the table while the answer is on its way.
void UIGame6Root::SendBackMsg(enBoxType eType) {
  UGUITools::Pop(UIGame6Config::S_GAME6_TISHIPAGE);
  if (eType != enBoxType::OK) return;
  ReopenMachineListInLobby(mRoom.GameId());
  UGUITools::Push(UGUITools::S_NETWORKPAGE);
  NetworkManager::SendRecord(ClientProto::CS_CMD_ROOM_BACKLOBBY{});
}

void UIGame6Root::HandleCashierEvent() {
  PlayMachineSound(SevenPoker_CLICK);
  LogInfo("cashier button click");
  OpenCashier(true, false, mRoom.RoomId());
}

}  // namespace quill
