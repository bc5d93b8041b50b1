#pragma once

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "net/protocol/poker7_proto.h"

namespace quill {

/// A machine as the list keeps it: a letter for each big hand of its history, so that a long one stays small.
struct ListedMachine {
  explicit ListedMachine(const Poker7Proto::oneRoom& machine);

  int roomId = 0;
  std::string nowName;  ///< empty when free
  std::int64_t royal = 0;
  std::int64_t k5 = 0;
  std::int64_t str = 0;
  std::int64_t k4 = 0;
  /// The history codes, one byte each; a code that names no hand is kept as one too.
  std::string hisToday;
  std::string hisYesterday;
};

/// One machine of the list: who plays it, its big hands, and the buttons to join it and to see its history.
class UIRoomSevenPageItem : public Component {
 public:
  void SetDisplay(int gameId, const ListedMachine& machine);
  void SetStriped(bool isStriped);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void ShowHistory(const ListedMachine& machine);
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
