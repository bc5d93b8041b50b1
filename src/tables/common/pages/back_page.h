#pragma once

#include "core/text/loc_manager.h"
#include "engine/text.h"
#include "tables/common/bars/table_game.h"
#include "tables/common/pages/side_page.h"

namespace quill {

class TableRoot;

/// The table's menu: stand up or sit down, and leave for the room list. A game adds its further entries.
class BackPage : public SidePage {
 public:
  /// `table` is the table whose menu this is.
  void OpenGame4BackPage(const Ref<TableRoot>& table);

  void Bind(Binder& binder) override;

 protected:
  struct Texts {
    TextId standUp, sitDown, tableFull, leaveTitle, leaveContent;
  };

  BackPage(std::string_view path, const TableGame& game, Texts texts);
  void OnCreated() override;
  /// Tells `GameManager` which room list the lobby is to reopen.
  virtual void RememberRoomList() = 0;
  /// Asks whether to leave the table.
  void ShowTuiChuBox();

  std::string mClickSound;

 private:
  void ShowStandOpr();
  void HandleStandOprEvent();
  void HandleBackRoomEvent();
  void HandleStanUpEvent();

  Ref<Button> mStandOprButton;
  Ref<Button> mBackToRoomButton;
  Ref<Node> mStandOprUpImage;
  Ref<Node> mStandOprDownImage;
  Ref<Text> mStandOprText;

  Texts mTexts;
  Ref<TableRoot> mTable;
};

/// Asks for a seat at any other table of the present room's type.
void RequestNewTable(const std::string& gameId);

}  // namespace quill
