#pragma once

#include <string>
#include <string_view>

#include "core/text/text_ids.h"
#include "engine/sprite.h"

namespace quill {

/// The seven-card machine's page paths, timings, card pictures and sounds.
struct UIGame6Config {
  static constexpr std::string_view S_GAME6_TIPSPAGE = "Prefabs/Game6/Game6TipsPage";
  static constexpr std::string_view S_GAME6_EDITFULPAGE = "Prefabs/Game6/Game6EditFULPage";
  static constexpr std::string_view S_GAME6_CHIPSPAGE = "Prefabs/Game6/Game6BuyChipsPage";
  static constexpr std::string_view S_GAME6_TISHIPAGE = "Prefabs/Game6/Game6TishiPage";
  static constexpr std::string_view S_GAME6_RULERPAGE = "Prefabs/Game6/Game6RulesPage";
  /// Follows the edition's skin.
  static std::string_view S_GAME6_HISTORYPAGE();

  static constexpr int kCardCount = 7;

  static constexpr float TWEEN_JPTEXT_TIME = 0.5f;
  static constexpr float TWEEN_JAPPY_TIME_ALL = 9;
  /// The full turns of the jackpot light before its last.
  static constexpr int TWEEN_JAPPY_COUNT = 2;
  static constexpr float TWEEN_PLAY_TIME = 0.5f;
  static constexpr float TWEEN_FLASHING_TIME_TEXT = 0.2f;
  static constexpr float TWEEN_SHOWCARD_TIME = 0.15f;
  static constexpr float TWEEN_BUTTON_FLY_TIME = 1;
  static constexpr float TWEEN_SELECT_WITE_TIME = 0.4f;

  /// Of a card code, suit × 16 + rank, or a joker; empty for any other number.
  static Sprite GetPokerSprite(int iServerPokerID);
};

std::string MachineClip(enSound_SevenPoker sound);
void PlayMachineSound(enSound_SevenPoker sound);
std::string MachineText(enLanguage_7Poker text);

}  // namespace quill
