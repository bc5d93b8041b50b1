#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "core/text/loc_manager.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill {

/// The log of a table's moves that the chat page shows. A line keeps the language in which it was made.
class MoveHistory {
 public:
  /// What sets one game's lines apart.
  struct Wording {
    TextId gameStart;
    TextId addChips;
    TextId sitDown;
    TextId standUp;
    std::map<int, TextId> bets;  ///< by bet type; other types make no line
    std::string (*betAmount)(std::int64_t) = nullptr;
    std::string (*addChipsAmount)(std::int64_t) = nullptr;
    std::string afterGameStart = {};
    std::size_t capacity = 0;   ///< the newest so many lines are kept; 0 keeps all
    bool escapesNames = false;  ///< for a log that is drawn with markup
  };

  MoveHistory() = default;
  explicit MoveHistory(Wording wording) : mWording(std::move(wording)) {}

  /// Oldest first.
  const std::deque<std::string>& Lines() const { return mLines; }
  /// Grows with every line.
  std::size_t Revision() const { return mRevision; }

  void AddMoveHistoryStr(std::string line);
  void AddGameStart(int gameNum);
  void AddBetHistory(const std::string& playerName, int betType, std::int64_t betCount);
  void AddAddChipsHistory(const std::string& playerName, std::int64_t addToChips);
  void AddSitdownHistory(const std::string& playerName) { AddLine(mWording.sitDown, playerName, {}); }
  void AddStandUpHistory(const std::string& playerName) { AddLine(mWording.standUp, playerName, {}); }
  /// `cards` and `handName` describe the winning hand.
  void AddWinHistory(TextId moveType, const TexaspokerProto::CmpPlayer& winner, const std::string& cards,
                     const std::string& handName);

  static constexpr std::string_view MOVEHIS_KEY_NAME = "{NAME}";
  static constexpr std::string_view MOVEHIS_KEY_MONEY = "{MONEY}";
  static constexpr std::string_view MOVEHIS_KEY_CARDTYPE = "{CARDTYPE}";
  static constexpr std::string_view MOVEHIS_KEY_CARD = "{CARD}";
  static constexpr std::string_view MOVEHIS_KEY_GAMENUM = "{GAMENUM}";
  static constexpr std::string_view MOVEHIS_KEY_FEE = "{FEE}";

 private:
  void AddLine(TextId text, const std::string& playerName, const std::string& amount);
  std::string Shown(const std::string& playerName) const;

  Wording mWording;
  std::deque<std::string> mLines;
  std::size_t mRevision = 0;
};

}  // namespace quill
