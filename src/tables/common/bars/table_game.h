#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quill {

class LobbyManager;

/// What the bars and pages of a table take from their game.
struct TableGame {
  std::string gameId;
  std::string_view confirmPage;
  // Clip names.
  std::string click, close, chips;
  void (LobbyManager::*sendBet)(int, std::int64_t) = nullptr;

  /// `betType` is an `enTPBetState`.
  void SendBet(int betType, std::int64_t betCount = 0) const;
};

}  // namespace quill
