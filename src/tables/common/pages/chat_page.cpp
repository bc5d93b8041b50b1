/*
 * Shows a slide-in page with chat cells on one tab and a table's move log on the other. Opening it
 * picks the tab, draws the log and clones the cells; from then on `OnUpdate` compares revisions
 * and redraws the log when it has grown. A tapped cell calls back into the page, which closes
 * itself and sends the content through `LobbyManager`. `CreateCells` only adds cells, so an
 * instance expects to be opened once.
 */
#include "tables/common/pages/chat_page.h"

#include "core/page.h"
#include "model/lobby_manager.h"
#include "tables/common/pages/chat_items.h"
#include "tables/common/table_root.h"

namespace quill {

ChatPage::ChatPage(std::string_view path, const TableGame& game, LogOptions log)
    : SidePage(path, {.shownX = -358, .hiddenX = -778, .closeTime = 0.25f}, game.close), mLog(log) {}

void ChatPage::Bind(Binder& binder) {
  SidePage::Bind(binder);
  QUILL_BIND(binder, mEmotionRootObj, mEmotionPrefabObj, mShorMsgRootObj, mShorMsgPrefabObj, mChatTransFather,
             mGameMoveTransFather, mTapBarChat, mTapBarGameMove, mGameMoveText, mGameMoveScroll, mNoMovesNote,
             mEmojItemSprite);
}

void ChatPage::OnCreated() {
  SidePage::OnCreated();
  mTapBarChat->onValueChanged.Add(this, &ChatPage::SetTapContentShow);
}

void ChatPage::OpenChatPage(const MoveHistory& moveLists, bool isChat, const Ref<TableRoot>& table) {
  mTable = table;
  const bool mayChat = OfferTabs();
  // An account without chat gets the log, even when the chat was asked for.
  mTapBarChat->SetOn(mayChat && isChat);
  mTapBarGameMove->SetOn(!mTapBarChat->IsOn());
  mOriginalGameMoveList = &moveLists;
  UpdateSetGameMoveContent();
  CreateCells();
  SlideIn();
  // Called directly as well, since a toggle that already had the right state may report no change.
  SetTapContentShow();
}

// Both tables chat with hold'em's rows.
void ChatPage::CreateCells() {
  const LobbyManager& lobby = LobbyManager::GetInstance();
  for (const QuillGame::ChatEmojItem& row : lobby.GetAllChatEmojList(kTexasGameId)) {
    const auto cell = Clone(mEmotionPrefabObj, mEmotionRootObj)->GetComponent<ChatEmotionItem>();
    cell->mFather = this;
    cell->SetDisplay(row, mEmojItemSprite);
  }
  for (const QuillGame::ChatCommonItem& row : lobby.GetAllChatCommonList(kTexasGameId)) {
    const auto cell = Clone(mShorMsgPrefabObj, mShorMsgRootObj)->GetComponent<ChatShortMsgItem>();
    cell->mFather = this;
    cell->SetDisplay(row);
  }
}

void ChatPage::SetTapContentShow() {
  const bool isChat = mTapBarChat->IsOn();
  if (mTable) mTable->ChatPageIsChat(isChat);
  mChatTransFather->SetActive(isChat);
  mGameMoveTransFather->SetActive(!isChat);
  if (!isChat) mGameMoveScroll->SetVerticalPosition(0);
}

void ChatPage::OnUpdate() {
  // The modulus spaces the checks out: with 30 frames per refresh, frames 30, 60 and 90 look at
  // the log. It must not be zero.
  if (!mOriginalGameMoveList || Time::FrameCount() % mLog.framesPerRefresh != 0) return;
  if (mOriginalGameMoveList->Revision() != mShownRevision) UpdateSetGameMoveContent();
}

void ChatPage::UpdateSetGameMoveContent() {
  const std::deque<std::string>& lines = mOriginalGameMoveList->Lines();
  mShownRevision = mOriginalGameMoveList->Revision();
  std::string content;
  // Starts at the newest `maxLines`: 120 lines with a limit of 50 begin at index 70. Taking the
  // smaller count keeps the unsigned subtraction from wrapping when there are fewer lines, and a
  // limit of 0 shows none.
  for (std::size_t i = lines.size() - std::min(lines.size(), mLog.maxLines); i < lines.size(); ++i) {
    content.append(lines[i]).push_back('\n');
  }
  mNoMovesNote->SetActive(content.empty());
  mGameMoveText->SetText(std::move(content));
  if (mLog.followsNewest) mGameMoveScroll->SetVerticalPosition(0);
}

void ChatPage::HandleEmotionEvent(const std::string& content) {
  PlaySound(mCloseSound);
  ClosePageOf(*this);
  LobbyManager::GetInstance().SendChat(true, content);
}

void ChatPage::HandleShortMsgEvent(const std::string& content) {
  ClosePageOf(*this);
  LobbyManager::GetInstance().SendChat(false, content);
}

}  // namespace quill
