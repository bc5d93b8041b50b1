/*
 * Builds the lines of a table's move log from the texts and number formats in `mWording`. The
 * `Add` methods fill in a text's placeholders, directly or through `AddLine`, and hand the
 * finished line to `AddMoveHistoryStr`, the one place that stores it. Readers notice new lines by
 * comparing `Revision`.
 */
#include "tables/common/move_history.h"

#include "core/money.h"
#include "engine/text.h"
#include "platform/log.h"

namespace quill {

void MoveHistory::AddMoveHistoryStr(std::string line) {
  mLines.push_back(std::move(line));
  // Lines come one at a time, so dropping one restores the limit: with a capacity of 3, the fourth
  // line pushes out the first.
  if (mWording.capacity > 0 && mLines.size() > mWording.capacity) mLines.pop_front();
  // Rises even when a line was dropped and the number of lines stays the same, so a full log still
  // shows as changed.
  ++mRevision;
}

void MoveHistory::AddGameStart(int gameNum) {
  const std::string number = std::to_string(gameNum);
  AddMoveHistoryStr(
      LocManager::GetInstance().GetText(mWording.gameStart, {{MOVEHIS_KEY_GAMENUM, Own{number}}}) +
      mWording.afterGameStart);
}

void MoveHistory::AddBetHistory(const std::string& playerName, int betType, std::int64_t betCount) {
  const auto text = mWording.bets.find(betType);
  if (text == mWording.bets.end()) return LogWarning("Wrong!!! no BetType:{}", betType);
  AddLine(text->second, playerName, mWording.betAmount(betCount));
}

void MoveHistory::AddAddChipsHistory(const std::string& playerName, std::int64_t addToChips) {
  AddLine(mWording.addChips, playerName, mWording.addChipsAmount(addToChips));
}

void MoveHistory::AddWinHistory(TextId moveType, const TexaspokerProto::CmpPlayer& winner,
                                const std::string& cards, const std::string& handName) {
  AddMoveHistoryStr(LocManager::GetInstance().GetText(
      moveType, {{MOVEHIS_KEY_NAME, Outside{Shown(winner.nickName)}},
                 {MOVEHIS_KEY_MONEY, Own{MoneyConvert::GetThousandsSeparator(winner.winJetton)}},
                 {MOVEHIS_KEY_FEE, Own{MoneyConvert::GetThousandsSeparator(winner.feeJetton)}},
                 {MOVEHIS_KEY_CARDTYPE, Own{handName}},
                 {MOVEHIS_KEY_CARD, Own{cards}}}));
}

std::string MoveHistory::Shown(const std::string& playerName) const {
  // Escaped only for a log drawn with markup, where a name could otherwise be read as tags.
  return mWording.escapesNames ? Text::Escape(playerName) : playerName;
}

void MoveHistory::AddLine(TextId text, const std::string& playerName, const std::string& amount) {
  const std::string name = Shown(playerName);
  AddMoveHistoryStr(LocManager::GetInstance().GetText(
      text, {{MOVEHIS_KEY_NAME, Outside{name}}, {MOVEHIS_KEY_MONEY, Own{amount}}}));
}

}  // namespace quill
