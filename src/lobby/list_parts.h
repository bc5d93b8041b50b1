#pragma once

// What the room lists, the machine list and quick seat have in common.

#include <cstdint>
#include <string>
#include <vector>

#include "core/page.h"

namespace quill {

/// Tab 0 stands for the lowest room type.
int RoomTypeOfTab(int tab);
int TabOfRoomType(int roomType);

/// Makes a tap on each of `buttons` play `sound` and call `choose` with the button's index.
template <class Owner>
void OnChoice(const std::vector<Ref<Button>>& buttons, Owner* owner, void (Owner::*choose)(int),
              std::string_view sound = SoundConfig::CLICK) {
  for (int index = 0; index < std::ssize(buttons); ++index) {
    const auto chooseThis = [=] { (owner->*choose)(index); };
    OnClick(buttons[index], owner, chooseThis, sound);
  }
}

/// The label colours of a row of choices.
struct ChoiceColors {
  Color chosen;
  Color other;
};
inline constexpr ChoiceColors kBlackWhenChosen{Color::Grey(0), Color::Grey(1)};
/// On the tabs of the room lists, whose other choices stay in the room's navy.
inline constexpr ChoiceColors kWhiteWhenChosen{Color::Grey(1), Color::FromRgb(0x9db0c2)};

/// Shows the child "Image" of the chosen button alone, and colours each child "Text". An index that names no
/// button marks none.
void MarkChoice(const std::vector<Ref<Button>>& buttons, int chosen, const ChoiceColors& colors);

/// Shows the notice that came with a list, a text or the id of one, if there is any.
void ShowListNotice(const std::string& willShowMessage);
/// Closes the list at `path` through the landscape lobby, or by itself where there is none.
void LeaveList(std::string_view path);
/// With separators, and nine digits at most.
std::string CappedJackpot(std::int64_t coin);

}  // namespace quill
