/*
 * Declares the tile that a room grid fills through SetDisplay, leaving the wording of the stakes
 * to a subclass for each game.
 */
#pragma once

#include <string>

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

struct RoomInfo;

/// One room of a list's grid; a tap enters it.
class RoomListItem : public Component {
 public:
  void SetDisplay(const std::string& strGameID, const RoomInfo& room);

  void Bind(Binder& binder) override;

 private:
  virtual std::string Stakes(const RoomInfo& room) const = 0;

  void OnCreated() override;
  void HandleTableItemEvent();

  Ref<Button> mRoomPageItemButton;
  Ref<Text> mIndexText;
  Ref<Text> mTableMemberCountText;
  Ref<Text> mBlindText;
  Ref<Text> mMinMaxText;
  Ref<Node> mFastImg;
  // Copies, so a tap does not depend on the RoomInfo, which goes away when a new list arrives.
  std::string mGameID;
  std::string mRoomID;
};

}  // namespace quill
