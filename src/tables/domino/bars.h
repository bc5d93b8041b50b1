#pragma once

// The bars along the bottom of the domino table; their template is "Shared/Domino/Bars".

#include "tables/common/bars/buy_jackpot.h"
#include "tables/common/bars/turn_bar.h"
#include "tables/common/bars/user_bar.h"

namespace quill::Game5 {

TableGame DominoGame();

class UIGame5TurnBarItem final : public TurnBarItem {};

class UIGame5TurnBar final : public TurnBar {
 public:
  UIGame5TurnBar() : TurnBar(DominoGame()) {}
};

/// Losing its mark also ends its tap ring.
class UIGame5UserBarItem final : public UserBarItem {
 public:
  void UnSelcet() override;
};

class UIGame5UserBar final : public UserBar {
 public:
  UIGame5UserBar() : UserBar(DominoGame()) {}
};

class UIGame5BuyJackpot final : public BuyJackpot {
 public:
  UIGame5BuyJackpot();
};

}  // namespace quill::Game5
