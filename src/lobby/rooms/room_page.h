#pragma once

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/recycled_list.h"
#include "lobby/rooms/room_list_data.h"

namespace quill {

struct EventArgs_PlayerCountAndJackPot;
struct EventArgs_QueryRoomList;

/// The rooms of one type as a grid, with tabs for the types, sorting, search, and counts that stay current.
class RoomListPage : public Component {
 public:
  void Bind(Binder& binder) override;

 protected:
  /// A negative index lets the server choose the room type.
  void Open(const std::string& strGameID, int roomTypeIndex);
  void OnUpdate() override;
  void SearchRoom();

  Ref<InputField> mSearchInputField;
  /// What the counts are asked for; not at all while it is negative.
  int mNowRoomType = 2;

 private:
  enum SortType {
    TYPE_SORT_NORMAL,
    TYPE_SORT_ID_UP,
    TYPE_SORT_ID_DOWN,
    TYPE_SORT_JETTON_UP,
    TYPE_SORT_JETTON_DOWN,
    TYPE_SORT_PLAYER_UP,
    TYPE_SORT_PLAYER_DOWN,
  };
  static constexpr int kNoSearch = -1;

  /// A reply has shown the rooms of this type.
  virtual void OnRoomTypeShown(int /*roomType*/) {}

  void OnCreated() override;
  void SelectRoomTap(int iIndex);
  void SetTapBar(int iIndex);
  void HandleRoomTapEvent(int iIndex);
  void HandleHomeEvent();
  void HandleQuickStartEvent();
  void HandleQueryRoomListEvent(const EventArgs_QueryRoomList& args);
  void HandleJackpotAndPlayerCountPushEvent(const EventArgs_PlayerCountAndJackPot& args);
  /// False when the reply is malformed.
  bool TakeRooms(const ClientProto::SC_CMD_QUERY_ROOMLIST_body& reply);

  /// What a press leads to on the column whose ascending order is `iWishType`.
  SortType GetNowType(SortType iWishType) const;
  void SetData(SortType iSordType);
  void SortRoomListCache();
  void UpdateButtonAndArrow();

  Ref<Button> mHomeButton;
  Ref<Button> mQuickStartButton;
  Ref<Button> mCashierButton;
  Ref<Button> mRoomIDSortButton;
  Ref<Button> mRoomChipsSortButton;
  Ref<Button> mRoomHumanCountSortButton;
  Ref<Node> mRoomIDSortArrow;
  Ref<Node> mRoomChipsSortArrow;
  Ref<Node> mRoomHumanSortArrow;
  std::vector<Ref<Button>> mRoomTapArray;
  Ref<RecycledList> mTableScroll;
  Ref<Node> mEmptyState;
  Ref<Text> mJackpotNameText;
  Ref<Text> mJackpotVlaueText;

  std::string mGameID;
  int mNowSearchRoomNumber = kNoSearch;
  SortType mNowSortType = TYPE_SORT_NORMAL;
  double mNextQueryJeackPotTime = 0;
  RoomListData mRoomList;
  /// False while another room type is asked for; the grid keeps the earlier rooms meanwhile.
  bool mHasRoomList = false;
  /// The rooms of `mRoomList` that the grid shows, in its order.
  std::vector<const RoomInfo*> mRoomListCache;
};

/// The hold'em rooms.
class UIRoomPage final : public RoomListPage {
 public:
  void OpenRoomPage(const std::string& strGameID, int roomTypeIndex) { Open(strGameID, roomTypeIndex); }

 private:
  void OnUpdate() override;
  void OnRoomTypeShown(int roomType) override { mNowRoomType = roomType; }
};

/// The domino rooms. It polls no counts until a tab is tapped.
class UIRoomDuominoPage final : public RoomListPage {
 public:
  void OpenRoomPage(const std::string& strGameID);
};

}  // namespace quill
