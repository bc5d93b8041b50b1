#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/event_args.h"
#include "tables/common/table_seat.h"

namespace quill {

/// A past hand. One of dominoes reads as this too, without board and big blind.
using PastHand = TexaspokerProto::GameHistory;
using TexaspokerProto::hisMemberInfo;

/// One entry of a history page's list, on a button.
class HistoryPageItem : public Component {
 public:
  /// Shows the JSON text of a hand. One that does not decode shows a dash and takes no taps; false then.
  bool SetDisplay(const ClientProto::InText<PastHand>& entry);
  void Selected() { mSelectImage->SetActive(true); }
  void UnSelected() { mSelectImage->SetActive(false); }

  void Bind(Binder& binder) override;

 protected:
  virtual void ShowHand(const PastHand& hand) = 0;

  Ref<Text> mDateText;

 private:
  Ref<Node> mSelectImage;
};

/// The player's last hands of one game: a list, newest first, and the chosen hand drawn with the table's own
/// seats. "Shared/Table/History" is its frame.
class HistoryPage : public Component {
 public:
  /// Asks the server for the hands.
  void OpenHistoryPage();
  /// Opened at a table: the seats' offers are that table's.
  void SetTable(const Ref<TableRoot>& table);

  void Bind(Binder& binder) override;

 protected:
  struct Kind {
    std::string_view gameId;
    std::string_view path;
    TextId handNumber;
    std::string entrySound;  ///< empty for none
    std::string closeSound;
    /// Row N lists the slots that a table of N seats uses, in order.
    std::vector<std::vector<int>> usedSlots;
  };

  explicit HistoryPage(Kind (*describe)()) : mDescribe(describe) {}

  void OnCreated() override;
  /// An override calls it.
  virtual void HandleQueryHistoryEvent(const EventArgs_GameHistory& answer);
  /// Writes the room's name and blinds, and draws what is on the felt. The seats follow.
  virtual void ShowTable(const PastHand& hand) = 0;
  /// A member whose `bIsSet` is false empties the seat.
  virtual void ShowMember(TableSeat& seat, const hisMemberInfo& member, bool isZhuang) = 0;

  std::vector<Ref<TableSeat>> mGame4PlayerAray;  ///< by slot
  std::vector<Ref<Text>> mTableNum;              ///< seat numbers, by slot
  Ref<Text> mRoomInfoIDText;
  Ref<Text> mRoomInfoValueText;

 private:
  void AddEntry();
  void HandleHistoryItemEvent(std::size_t index);
  /// Marks that entry and draws its hand; one that does not decode leaves the picture as it is.
  void ProcessHistoryItem(std::size_t iIndex);
  void ShowHistory(const PastHand& gameHistory);
  void ShowSeats(const PastHand& hand);

  Ref<Button> mCloseButton;
  Ref<Node> mLeftRoot;
  Ref<Node> mRightRoot;
  Ref<Node> mEmptyRoot;
  Ref<Node> mEntryPattern;
  Ref<Text> mGameUniqueId;
  Ref<Text> mJackpotValue;

  Kind (*mDescribe)();
  Kind mKind;
  std::vector<ClientProto::InText<PastHand>> mHistoryList;
  std::vector<Ref<HistoryPageItem>> mHistoryPageItemArray;
};

}  // namespace quill
