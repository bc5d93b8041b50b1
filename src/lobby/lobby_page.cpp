/*
 * On start the page plays music, lets the derived class furnish itself, then subscribes to the
 * mail answer before Resume can send the query for it. An account without a nickname goes to the
 * name page instead, which cuts the rest of the start short. After that OnUpdate drives everything
 * by polling the escape key and the balance timer. The two box references keep the back key and
 * repeated mail answers from stacking boxes.
 */
#include "lobby/lobby_page.h"

#include <algorithm>
#include <array>

#include "core/page.h"
#include "lobby/service_pages.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "platform/window.h"
#include "signin/input_name_page.h"

namespace quill {
namespace {

constexpr std::array kListPages{UGUITools::S_ROOMPAGE_TEXAS, UGUITools::S_ROOMPAGE_DOMINO,
                                UGUITools::S_ROOMPAGE_SEVENPOKER};

// An account that is not there yet counts as needing no nickname, so the start goes on as usual.
bool NeedsNickname() {
  const auto* account = LoginManager::GetInstance().GetAccountBaseInfo();
  return account && account->name.empty();
}

void AskForNickname() {
  LogError("startPage");
  if (const auto page = UGUITools::Push<UIInputNamePage>(UGUITools::S_INPUTNAMEPAGE))
    page->OpenInputNamePage();
}

void ShowBackReason() {
  // Taking the reason also empties it in the manager, so a later lobby start does not show the
  // same one again.
  const std::string reason = std::exchange(LobbyManager::GetInstance().mBackLobbyInfo, {});
  LogError("backReason:{}", reason);
  if (reason.empty()) return;
  LogError("backReason222:{}", reason);
  ShowTips(reason);
}

}  // namespace

void LobbyPage::OnStart() {
  SoundManager::GetInstance().PlayBG(SoundConfig::BGM, false);
  Furnish();
  Subscribe(EVENT_CMD_QUERY_MAIL_ISREAD, this, &LobbyPage::HandleQueryMailReadEvent);
  mNextCheckBalanceTime = Time::Now() + LobbyManager::CHECK_BALANCE_CD;
  LobbyManager::GetInstance().SendQueryJackPot();
  LogInfo("<color=#00ff00> is show store is {}</color>", Editions::IsShowStore() ? "True" : "False");
  // Leaving here skips Resume, the back reason and the clearing of the queue, so the reason stays
  // stored in the manager.
  if (NeedsNickname()) return AskForNickname();
  Resume();
  ShowBackReason();
  LobbyManager::GetInstance().msgQueue.clear();
}

void LobbyPage::OnUpdate() {
  if (Controls::WasPressed(Key::Escape)) HandleBackKey();
  if (Time::Now() > mNextCheckBalanceTime) {
    // The next time counts from now and not from the missed one, so a long stall leads to one
    // request and not a burst.
    mNextCheckBalanceTime = Time::Now() + LobbyManager::CHECK_BALANCE_CD;
    LobbyManager::GetInstance().SendCheckBalance();
  }
}

void LobbyPage::HandleBackKey() {
  if (std::ranges::any_of(kListPages, UGUITools::IsExist)) {
    // The dialogs opened over a list go first, then the lists themselves.
    for (const std::string_view dialog : {UGUITools::S_TAKECOINPAGE, UGUITools::S_QUICKSEATPAGE,
                                          UGUITools::S_BANKPAGE(), UGUITools::S_BANKPAGE_ORVANE()}) {
      UGUITools::Pop(dialog);
    }
    CloseRoomPage();
  } else if (!mEscapeMessageBox) {
    ShowTuiChuBox();
  }
}

void LobbyPage::CloseRoomPage() {
  for (const std::string_view list : kListPages) UGUITools::Pop(list);
  SendQueryMailRead();
}

void LobbyPage::ShowTuiChuBox() {
  const LocManager& texts = LocManager::GetInstance();
  ShowClosingBox(enMessageBoxType_OK_CACNEL, texts.GetText(enLanguage::KEY_NOTICE_TITLE),
                 texts.GetText(enLanguage::KEY_ESCAPE_LOBBY),
                 [] { CStateMachine::ChangeState(kStateLogin); });
  // The box is picked up from the top of the stack, so nothing may be pushed between opening it
  // and this line.
  mEscapeMessageBox = UGUITools::GetTopStackPage();
}

bool LobbyPage::HasMail() { return !Editions::IsLiveOnDevice() && !Editions::IsShowStore(); }

void LobbyPage::SendQueryMailRead() {
  if (!Editions::IsShowStore()) LobbyManager::GetInstance().SendQueryMailIsRead();
}

void LobbyPage::HandleQueryMailReadEvent(const EventArgs_MailIsRead& answer) {
  if (!answer.mMailIsRead.isHaveUnreadMail) return;
  const LocManager& texts = LocManager::GetInstance();
  const std::string count = std::to_string(answer.mMailIsRead.unreadMailCount);
  std::string content = texts.GetText(enLanguage::KEY_UNREAD_MESSAGE_CONTENT, {{"{0}", Own{count}}});
  // While the box is open, later word only brings its count up to date.
  if (const auto box = mUnreadMailBox ? mUnreadMailBox->GetComponent<UIMessageBoxPage>() : nullptr)
    return box->SetContent(std::move(content));
  ShowClosingBox(enMessageBoxType_READ_CLOSE, texts.GetText(enLanguage::KEY_UNREAD_MESSAGE_TITLE),
                 std::move(content), [] {
                   PlaySound(SoundConfig::CLICK);
                   service_pages::OpenMail();
                 });
  mUnreadMailBox = UGUITools::GetTopStackPage();
}

}  // namespace quill
