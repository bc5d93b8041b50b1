#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace quill {

/// The names of the shared clips, and of those of the hold'em table.
struct SoundConfig {
  static constexpr std::string_view CLICK = "click";
  static constexpr std::string_view BGM = "bgmpelk";
  static constexpr std::string_view CLOSE = "close";
  static constexpr std::string_view SEND_MAIL = "sendmail";

  static constexpr std::string_view TEXAS_all_in = "Texas_all_in";
  static constexpr std::string_view TEXAS_card_dealer = "Texas_card_dealer";
  static constexpr std::string_view TEXAS_card_fold = "Texas_card_fold";
  static constexpr std::string_view TEXAS_card_shuffle = "Texas_card_shuffle";
  static constexpr std::string_view TEXAS_cardtype_fourofakind = "Texas_cardtype_fourofakind";
  static constexpr std::string_view TEXAS_cardtype_fullhouse = "Texas_cardtype_fullhouse";
  static constexpr std::string_view TEXAS_cardtype_royalflush = "Texas_cardtype_royalflush";
  static constexpr std::string_view TEXAS_cardtype_straightflush = "Texas_cardtype_straightflush";
  static constexpr std::string_view TEXAS_check = "Texas_check";
  static constexpr std::string_view TEXAS_chips_change = "Texas_chips_change";
  static constexpr std::string_view TEXAS_collect_chips = "Texas_collect_chips";
  static constexpr std::string_view TEXAS_flop_flip = "Texas_flop_flip";
  static constexpr std::string_view TEXAS_game_bigwin = "Texas_game_bigwin";
  static constexpr std::string_view TEXAS_game_turn = "Texas_game_turn";
  static constexpr std::string_view TEXAS_game_win = "Texas_game_win";
  static constexpr std::string_view TEXAS_gold = "Texas_gold";
  static constexpr std::string_view TEXAS_moving_onto_table = "Texas_chips_moving_onto_table";
  static constexpr std::string_view TEXAS_player_flipping_cards = "Texas_player_flipping_cards";
  static constexpr std::string_view TEXAS_player_sit = "Texas_player_sit";
  static constexpr std::string_view TEXAS_turnriver_flip = "Texas_turnriver_flip";
};

/// Plays the music on one source and the effects on two. An unknown clip is logged and changes nothing.
class SoundManager : public QuillMonoSingleton<SoundManager> {
 public:
  void Init();

  /// Loops the music from its start; while music is switched off it runs muted. An edition with music of its
  /// own plays that instead.
  void PlayBG(std::string_view bgName, bool isInGame);
  void StopBG();
  /// Mutes or unmutes the music, as its setting says.
  void BGMude();

  void PlaySound(std::string_view soundName);
  /// Loops are counted: they sound until each has had its `StopLoopSound`.
  void PlaySoundLoop(std::string_view soundName);
  void StopLoopSound();
  /// Stops all effects, loops included.
  void StopSound();

 private:
  static constexpr int kMusicSource = 0;
  static constexpr std::array kEffectSources{1, 2};

  const std::filesystem::path* FindClip(std::string_view name) const;
  bool PlayEffect(std::string_view soundName, bool loop);
  void StopEffect(int source);

  std::map<std::string, std::filesystem::path, std::less<>> mSoundDictionary;
  std::array<bool, 3> mLooping{};  ///< by source
  std::optional<bool> mEditionHasMusic;
  int mLoopCount = 0;
};

inline void PlaySound(std::string_view soundName) { SoundManager::GetInstance().PlaySound(soundName); }

}  // namespace quill
