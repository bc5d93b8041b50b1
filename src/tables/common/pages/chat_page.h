#pragma once

#include <cstddef>
#include <vector>

#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "tables/common/bars/table_game.h"
#include "tables/common/move_history.h"
#include "tables/common/pages/side_page.h"

namespace quill {

class TableRoot;

/// Two tabs: emoticons and phrases to send, and the log of the table's moves.
class ChatPage : public SidePage {
 public:
  /// The page follows `moveLists`, which must belong to `table`, and tells the table the tab it shows.
  void OpenChatPage(const MoveHistory& moveLists, bool isChat, const Ref<TableRoot>& table);
  void HandleEmotionEvent(const std::string& content);
  void HandleShortMsgEvent(const std::string& content);

  void Bind(Binder& binder) override;

 protected:
  struct LogOptions {
    std::size_t maxLines = 0;
    int framesPerRefresh = 1;
    bool followsNewest = false;
  };

  ChatPage(std::string_view path, const TableGame& game, LogOptions log);
  void OnCreated() override;
  /// Shows the tabs that the account may use, and tells whether the chat is one of them.
  virtual bool OfferTabs() = 0;
  virtual void SetTapContentShow();

  Ref<Toggle> mTapBarChat;
  Ref<Toggle> mTapBarGameMove;

 private:
  void OnUpdate() override;
  void CreateCells();
  void UpdateSetGameMoveContent();

  Ref<Node> mEmotionRootObj;
  Ref<Node> mEmotionPrefabObj;
  Ref<Node> mShorMsgRootObj;
  Ref<Node> mShorMsgPrefabObj;
  Ref<Node> mChatTransFather;
  Ref<Node> mGameMoveTransFather;
  Ref<Text> mGameMoveText;
  Ref<ScrollView> mGameMoveScroll;
  Ref<Node> mNoMovesNote;
  std::vector<Sprite> mEmojItemSprite;

  LogOptions mLog;
  const MoveHistory* mOriginalGameMoveList = nullptr;
  Ref<TableRoot> mTable;
  std::size_t mShownRevision = 0;
};

}  // namespace quill
