/*
 * Names the overlays that need no tap. The player does not take them for a page that waits for
 * him, and the referee fails the run if one stays too long, so a new overlay of this kind belongs
 * here.
 */
#pragma once

#include <algorithm>

#include "core/ugui_tools.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill::sim {

/// Whether the page at `path` is to go without any tap.
inline bool ClosesItself(std::string_view path) {
  const std::array pages{UGUITools::S_NETWORKPAGE,         UGUITools::S_WAITPAGE,
                         UGUITools::S_TIPSPAGE(),          UGUITools::S_CHECKCARD,
                         UGUITools::S_GAME4TOPTIPSPAGE,    UGUITools::S_GAME5_TOPTIPSPAGE,
                         UGUITools::S_GAME4WINJACKPOTPAGE, UGUITools::S_GAME5_WINJACKPOTPAGE,
                         UGUITools::S_NOTIFITIONTOPTIPS,   UIGame6Config::S_GAME6_TIPSPAGE};
  return std::ranges::count(pages, path) > 0;
}

}  // namespace quill::sim
