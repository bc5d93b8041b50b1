#pragma once

#include <array>

#include "core/widgets/center_view_panel.h"
#include "engine/text.h"
#include "engine/widgets/layout.h"
#include "lobby/lobby_page.h"

namespace quill {

struct EventArgs_JackpotPush;

/// The landscape lobby: the carousel of games, the jackpot, and the buttons to the account's pages.
class UILobby final : public LobbyPage, public CarouselHost {
 public:
  /// Empty outside the lobby, and under the portrait one.
  static Ref<UILobby> GetInstance();

  void OpenRoomPage(int roomTypeIndex) override;
  void OpenDominoRoomPage(int roomTypeIndex) override;
  void OpenSevenRoomPage(int roomTypeIndex) override;
  void OpenDownLoadOldApk() override;
  void CloseRoomPage() override;

  /// Restyle a tile as open, or as coming soon.
  void ChangeDomino(bool isShow);
  void ChangeSevenPoker(bool isShow);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void Furnish() override;
  void Resume() override;
  void ControlGameItemShow();
  void AfterListOpened();
  void HandleJackpotPushEvent(const EventArgs_JackpotPush& push);

  Ref<Button> mMailButton;
  Ref<Button> mTutorialButton;
  Ref<Button> mSettingButton;
  Ref<Button> mHistoryButton;
  Ref<Button> mJackpotButton;
  Ref<Button> mCashierButton;
  Ref<Button> mTransactionButton;
  Ref<Button> mShareInviteCodeButton;
  Ref<Node> mCachierFather;
  /// The broadcast's band alone, so that its script runs on and shows it again for the next line.
  Ref<Node> mBroadcast;
  Ref<Text> mJackpotNameText;
  Ref<Text> mJackpotVlaueText;
  Ref<Node> mTexasSelectGo;
  Ref<Node> mDominoSelectGo;
  Ref<Node> mSevenSelectGo;
  Ref<Node> mLiveStreamGameBtn;
  Ref<RowLayout> mHLG;
  Ref<CenterViewPanel> mCVP;
  /// Between the tiles: for an account without game ids, and for one that lacks exactly one game.
  std::array<int, 2> mSpacing{};
  bool isShowDomino = true;
  bool isShowSeven = true;

  double mNextQueryJeackPotTime = 0;
};

}  // namespace quill
