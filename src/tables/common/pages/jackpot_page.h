/*
 * A base for a game's jackpot table: the derived class supplies the path and the game's close
 * sound, and the opener passes the settings to show.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "tables/common/bars/table_game.h"
#include "tables/common/table_records.h"

namespace quill {

/// What each of the four jackpot hands pays in this room.
class JackpotPage : public Component {
 public:
  void OpenJackpotPage(const RoomSettings& fixRoomInfo);

  void Bind(Binder& binder) override;

 protected:
  JackpotPage(std::string_view path, const TableGame& game) : mPath(path), mCloseSound(game.close) {}
  void OnCreated() override;

 private:
  Ref<Button> mCloseButton;
  std::array<Ref<Text>, 4> mTimesValuesWord;

  // Held as a view, so the characters behind it must outlive the page.
  std::string_view mPath;
  std::string mCloseSound;
};

}  // namespace quill
