#pragma once

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "net/protocol/poker7_proto.h"

namespace quill {

/// One machine of the list: who plays it, its big hands, and the buttons to join it and to see its history.
class UIRoomSevenPageItem : public Component {
 public:
  void SetDisplay(int gameId, const Poker7Proto::oneRoom& machine);
  void SetStriped(bool isStriped);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void ShowHistory(const Poker7Proto::oneRoom& machine);
  void HandleEnterRoomEvent();
  void HandleHistoryEvent();

  Ref<Text> mNoText;
  Ref<Text> mNameText;
  Ref<Text> mRoyalText;
  Ref<Text> mFiveKText;
  Ref<Text> mSTRText;
  Ref<Text> mFourKText;
  Ref<Text> mHistoryText;
  Ref<Button> mHistoryButton;
  Ref<Button> mJoinButton;
  Sprite mBtnRedSprite;
  Sprite mBtnGraySprite;
  int mGameId = 0;
  int mRoomId = 0;
};

}  // namespace quill
