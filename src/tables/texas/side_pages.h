#pragma once

// The pages around the hold'em table, as far as they differ from domino's.

#include "tables/common/pages/back_page.h"
#include "tables/common/pages/chat_items.h"
#include "tables/common/pages/chat_page.h"
#include "tables/common/pages/confirm_page.h"
#include "tables/common/pages/jackpot_page.h"
#include "tables/common/pages/win_jackpot_page.h"

namespace quill {

class TableSeat;

/// Adds the pot and half-pot presets, and buttons that step by the big blind.
class UIGame4ConfirmPage final : public ConfirmPage {
 public:
  UIGame4ConfirmPage();
  void OpenConfirmPage(std::string_view strDes, const TurnNotice& noticeBet, std::int64_t raiseStep) override;

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnChangeBet(std::int64_t betValue) override;
  void HandleAddEvent();
  void HandleCutEvent();

  Ref<Button> mFullPotButton;
  Ref<Button> mHalfPotButton;
  Ref<Button> mAddButton;
  Ref<Button> mCutButton;
};

/// Adds a quick seat at another table, and the way back to the lobby.
class UIGame4BackPage final : public BackPage {
 public:
  UIGame4BackPage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void RememberRoomList() override;
  void HandleQuickSeatEvent();
  void HandleBackLobbyEvent();

  Ref<Button> mBackToLobbyButton;
  Ref<Button> mQuickSeatButton;
};

class UIGame4ChatEmotionItem final : public ChatEmotionItem {};
class UIGame4ChatShortMsgItem final : public ChatShortMsgItem {};

class UIGame4ChatPage final : public ChatPage {
 public:
  /// So many of the newest moves are shown.
  static constexpr std::size_t MAX_LENGTH = 180;

  UIGame4ChatPage();

 private:
  bool OfferTabs() override;
};

class UIGame4JackpotPage final : public JackpotPage {
 public:
  UIGame4JackpotPage();
};

/// When it closes, the player's seat gets its final stack.
class UIGame4WinJackpotPage final : public WinJackpotPage {
 public:
  UIGame4WinJackpotPage();
  /// `myselfPlayer` may be empty.
  void OpenWinJackpotPage(std::int64_t iValue, float fAnimationTime, std::int64_t finalJetton,
                          const Ref<TableSeat>& myselfPlayer);

 private:
  void Close() override;

  std::int64_t mFinalJetton = 0;
  Ref<TableSeat> mMyselfPlayer;
};

}  // namespace quill
