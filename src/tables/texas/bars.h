#pragma once

// The bars along the bottom of the hold'em table; their template is "Shared/Texas/Bars".

#include "tables/common/bars/buy_jackpot.h"
#include "tables/common/bars/turn_bar.h"
#include "tables/common/bars/user_bar.h"

namespace quill {

TableGame TexasGame();

class UIGame4TurnBarItem final : public TurnBarItem {};

class UIGame4TurnBar final : public TurnBar {
 public:
  UIGame4TurnBar() : TurnBar(TexasGame()) {}
};

class UIGame4UserBarItem final : public UserBarItem {};

class UIGame4UserBar final : public UserBar {
 public:
  UIGame4UserBar() : UserBar(TexasGame()) {}
};

/// Beside its check mark, the bought stake has a background and a colour of its own.
class UIGame4BuyJackpot final : public BuyJackpot {
 public:
  UIGame4BuyJackpot();

  void Bind(Binder& binder) override;

 private:
  void ShowStake(const Stake& stake, bool isBought) override;

  Sprite mSelectedSprite;
  Sprite mUnSelectedSprite;
};

}  // namespace quill
