#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/layout_switcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/recycled_list.h"
#include "lobby/machines/machine_row.h"
#include "net/protocol/poker7_proto.h"

namespace quill {

struct EventArgs_QueryRoomList_Game6;

/// Pushes the machine list and opens it: in the portrait edition both of its copies, else the landscape one.
void OpenMachineList();

/// The seven-card machines of one room type, as a table that sorts by any of its six columns.
class UIRoomSevenPage : public Component, public SwitchedRoomList {
 public:
  void OpenRoomPage(const std::string& strGameID, bool isSendMsg) override;
  float GetCurPercentage() const override;
  void SetCurScrollPosition(float percentage) override;
  void DeleteEvent() override;

  void Bind(Binder& binder) override;

 private:
  using Machine = Poker7Proto::oneRoom;

  void OnBound() override;
  void SetTitleTextWidth();
  void SelectRoomTap(int iIndex);
  void ShowTabs(const std::vector<int>& roomTypeList);
  void HandleRoomTypeEvent(int iIndex);
  void HandleHomeEvent();
  void HandleQueryRoomListEvent(const EventArgs_QueryRoomList_Game6& args);
  void HandleLobbyBoxShowEvent(const std::string& word);
  void HandleRoomSortEvent(int column);
  void SetData(const EventArgs_QueryRoomList_Game6& args);
  void SetDefaultSort();
  void SortList();
  void SearchRoom(const std::string& ending);
  void Filter(std::string_view ending);
  void ShowRows();
  Ref<Node> SortArrow(int column) const;
  /// Both copies hear the server; the landscape one alone opens boxes and toasts.
  bool IsPortraitCopy() const;

  std::vector<Ref<Button>> mRoomTypeButton;
  std::vector<Ref<Button>> mSortButton;
  Ref<Button> mCashierButton;
  Ref<Button> mRefreshButton;
  Ref<Button> mHomeButton;
  Ref<InputField> mSearchInput;
  Ref<RecycledList> mTableScroll;
  Ref<Node> mEmptyState;

  int mGameId = 6;
  /// In the answer's order, as the server's answer brought them; never null.
  std::shared_ptr<const std::vector<Machine>> mRoomAllLst = std::make_shared<const std::vector<Machine>>();
  /// Those of `mRoomAllLst` that the table shows, in its order.
  std::vector<const Machine*> mRoomCatchLst;
  int CurRoomIndex = 0;
  int CurSortIndex = 0;
  bool mIsLargestFirst = false;
};

}  // namespace quill
