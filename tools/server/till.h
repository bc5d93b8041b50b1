#pragma once

#include "server/basics.h"

namespace quill::server {

/// The house's own chips. Nothing is minted: whatever a player is given, the till goes into debt for.
struct Till {
  Chips chips = 0;

  void Pay(Chips& purse, Chips amount) {
    chips -= amount;
    purse += amount;
  }
  void Take(Chips& purse, Chips amount) { Pay(purse, -amount); }
};

}  // namespace quill::server
