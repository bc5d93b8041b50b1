#include "core/game_config.h"

#include <fmt/format.h>

#include <array>

namespace quill {
namespace {

struct Swatch {
  std::string_view text;
  unsigned rgb;
};

// The two forms differ at 3 and at 8.
constexpr std::array<Swatch, 16> kPalette{{
    {"#FFFFFFFF", 0xffffff},
    {"#e6ce94ff", 0xe6ce94},
    {"#ffdf3dff", 0xffdf3d},
    {"#0c6105ff", 0x0c613d},
    {"#8c2a08ff", 0x8c2a08},
    {"#95660bff", 0x95660b},
    {"#fdf49fff", 0xfdf49f},
    {"#888888ff", 0x888888},
    {"#d8231eff", 0xd8251e},
    {"#3ec00aff", 0x3ec00a},
    {"#564429ff", 0x564429},
    {"#d58b2bff", 0xd58b2b},
    {"#ffb852ff", 0xffb852},
    {"#feec6eff", 0xfeec6e},
    {"#5e0c09ff", 0x5e0c09},
    {"#174505ff", 0x174505},
}};

const Swatch& SwatchAt(int index) { return kPalette[index > 0 && index < std::ssize(kPalette) ? index : 0]; }

}  // namespace

Color GameConfig::GetColor(int index) { return Color::FromRgb(SwatchAt(index).rgb); }

std::string_view GameConfig::Get16Color(int index) { return SwatchAt(index).text; }

std::string GameConfig::GetColorContent(int index, std::string_view content) {
  return fmt::format("<color={}>{}</color>", Get16Color(index), content);
}

}  // namespace quill
