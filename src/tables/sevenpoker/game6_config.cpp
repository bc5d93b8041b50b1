/*
 * Turns the machine's card codes, sounds and texts into what the engine loads or plays. Card codes
 * go through the card rules of UIGame4Config, with the two jokers handled apart, while sounds and
 * texts are looked up in LocManager by their ids.
 */
#include "tables/sevenpoker/game6_config.h"

#include <fmt/format.h>

#include "core/editions.h"
#include "core/sound.h"
#include "core/text/loc_manager.h"
#include "tables/common/card_config.h"

namespace quill {
namespace {

constexpr int kBlackJoker = 65;
constexpr int kRedJoker = 66;

}  // namespace

std::string_view UIGame6Config::S_GAME6_HISTORYPAGE() {
  return Editions::IsSkin12() ? "Prefabs/Special/Game6HistoryPageVertical" : "Prefabs/Game6/Game6HistoryPage";
}

// The jokers are matched before the card check and have pictures of their own. A code of 27 is 1 ×
// 16 + 11, so it loads the picture named 11 plus the letter of suit 1.
Sprite UIGame6Config::GetPokerSprite(int iServerPokerID) {
  if (iServerPokerID == kBlackJoker) return Sprite::Load("Game6Poker/14S");
  if (iServerPokerID == kRedJoker) return Sprite::Load("Game6Poker/14H");
  if (!UIGame4Config::IsCard(iServerPokerID)) return {};
  return Sprite::Load(fmt::format("Game6Poker/{}{}", UIGame4Config::Rank(iServerPokerID),
                                  kSuitLetters[UIGame4Config::Suit(iServerPokerID)]));
}

std::string MachineClip(enSound_SevenPoker sound) { return LocManager::GetInstance().GetSoundName(sound); }

void PlayMachineSound(enSound_SevenPoker sound) { PlaySound(MachineClip(sound)); }

std::string MachineText(enLanguage_7Poker text) { return LocManager::GetInstance().GetText(text); }

}  // namespace quill
