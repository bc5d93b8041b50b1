#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/loc_manager.h"
#include "tables/common/move_history.h"

namespace quill {

/// The pages, texts, sounds and seat slots that set one game's table apart from the other's.
struct TableKind {
  struct Pages {
    std::string_view back, chat, jackpot, confirm, topTips, winJackpot;
  };
  struct Texts {
    TextId checkCardTime, handNumber, boughtJackpot, revertOver;
    TextId sitDownFailTitle, sitDownFailContent, moneyNotEnough;
    TextId tipAllIn, tipCall, tipCheck;
  };
  /// Clip names.
  struct Sounds {
    std::string click, playerSit, turn, allIn;
    /// On tapping the add-chips button; empty for none.
    std::string addChips;
  };

  Pages pages;
  Texts texts;
  Sounds sounds;
  MoveHistory::Wording history;
  /// Row N lists the slots that a table of N seats uses, in order.
  std::vector<std::vector<int>> usedSlots;
};

}  // namespace quill
