#pragma once

// The pages around the domino table, as far as they differ from hold'em's.

#include "engine/animation/particles.h"
#include "tables/common/pages/back_page.h"
#include "tables/common/pages/chat_items.h"
#include "tables/common/pages/chat_page.h"
#include "tables/common/pages/confirm_page.h"
#include "tables/common/pages/jackpot_page.h"
#include "tables/common/pages/profile_page.h"
#include "tables/common/pages/win_jackpot_page.h"

namespace quill::Game5 {

/// Adds presets of one, three and five pots. The amount of a bet is what it adds.
class UIGame5ConfirmPage final : public ConfirmPage {
 public:
  UIGame5ConfirmPage();
  void OpenConfirmPage(std::string_view strDes, const TurnNotice& noticeBet, std::int64_t raiseStep) override;

  void Bind(Binder& binder) override;

 private:
  Ref<Button> mFivePotButton;
  Ref<Button> mThreePotButton;
  Ref<Button> mOnePotButton;
};

/// Adds the rules.
class UIGame5BackPage final : public BackPage {
 public:
  UIGame5BackPage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void RememberRoomList() override;

  Ref<Button> mRulesButton;
};

class UIGame5ChatEmotionItem final : public ChatEmotionItem {};
class UIGame5ChatShortMsgItem final : public ChatShortMsgItem {};

/// Its log follows the newest move, and without chat a heading takes the place of the tabs.
class UIGame5ChatPage final : public ChatPage {
 public:
  UIGame5ChatPage();

  void Bind(Binder& binder) override;

 private:
  bool OfferTabs() override;
  void SetTapContentShow() override;

  std::array<Ref<Node>, 2> selectLine;  ///< under the moves tab, and under the chat tab
  Ref<Node> mShugang;                   ///< the divider between the tabs
  Ref<Node> mOnlyChatText;
};

class UIGame5JackpotPage final : public JackpotPage {
 public:
  UIGame5JackpotPage();
};

/// Adds ribbons.
class UIGame5WinJackpotPage final : public WinJackpotPage {
 public:
  UIGame5WinJackpotPage();
  void OpenWinJackpotPage(std::int64_t iValue, float fAnimationTime);

  void Bind(Binder& binder) override;

 private:
  bool MaySkipCount() const override { return mClosetTouchTime == 0; }

  Ref<Particles> mPiaodaiPS;
  int mClosetTouchTime = 0;
};

/// A profile whose amounts sit on plates that grow with them.
class UIGame5ProfilePage final : public SeatProfilePage {
 public:
  UIGame5ProfilePage();

 private:
  void ShowOffTable(std::optional<std::int64_t> amount) override;
  static void UpdateHeadChipLength(const Text& label);
};

}  // namespace quill::Game5
