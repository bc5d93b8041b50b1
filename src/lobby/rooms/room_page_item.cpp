/*
 * Fills one tile of the room grid and sends the request to enter when it is tapped. The shared
 * base writes the texts and asks the game's own subclass for the stakes: hold'em shows both
 * blinds, domino the small one alone. SetDisplay has to run before a tap means anything, since it
 * stores the ids that the request carries.
 */
#include "lobby/rooms/room_page_item.h"

#include "core/page.h"
#include "lobby/rooms/room_list_data.h"
#include "model/lobby_manager.h"

namespace quill {
namespace {

constexpr int kNumberDigits = 3;

std::string Short(std::int64_t chips) { return MoneyConvert::GetKg(chips, 1); }

}  // namespace

class UIRoomPageItem final : public RoomListItem {
  std::string Stakes(const RoomInfo& room) const override {
    return Short(room.smallBlind) + "/" + Short(room.bigBlind);
  }
};

class UIRoomDuominoPageItem final : public RoomListItem {
  std::string Stakes(const RoomInfo& room) const override { return Short(room.smallBlind); }
};

QUILL_SCRIPT(UIRoomPageItem)
QUILL_SCRIPT(UIRoomDuominoPageItem)

void RoomListItem::Bind(Binder& binder) {
  QUILL_BIND(binder, mRoomPageItemButton, mIndexText, mTableMemberCountText, mBlindText, mMinMaxText,
             mFastImg);
}

void RoomListItem::OnCreated() { OnClick(mRoomPageItemButton, this, &RoomListItem::HandleTableItemEvent); }

void RoomListItem::SetDisplay(const std::string& strGameID, const RoomInfo& room) {
  mGameID = strGameID;
  // The id is kept as text because "07" and "7" are different rooms, although both show the same
  // padded number.
  mRoomID = room.roomId;
  GetNode()->SetName(room.roomId);
  mIndexText->SetText(ZeroPad(room.number, kNumberDigits));
  mTableMemberCountText->SetText(fmt::format("{}/{}", room.curMember, room.maxmember));
  mBlindText->SetText("Blind:" + Stakes(room));
  mMinMaxText->SetText("Min/Max:" + Short(room.minCoin) + "/" + Short(room.maxCoin));
  mFastImg->SetActive(room.isFast);
}

/// The buy-in is chosen later, at the table.
void RoomListItem::HandleTableItemEvent() { LobbyManager::GetInstance().SendRoomEnter(mGameID, mRoomID, -1); }

}  // namespace quill
