#include "platform/graphics/damage.h"

#include <algorithm>
#include <utility>

namespace quill::graphics {
namespace {

/// Drawing one more box costs about as much as this many pixels.
constexpr std::int64_t kBoxCost = 2048;
/// How many sprites may vanish in a row before those after them count as changed.
constexpr std::size_t kLookAhead = 256;

/// Gathers boxes, joining those that are cheaper to draw as one.
class Damage {
 public:
  explicit Damage(const PixelBox& screen) : mScreen(screen) {}

  void Add(PixelBox box) {
    for (std::size_t i = 0; i < mBoxes.size();) {
      const PixelBox other = mBoxes[i];
      if (other.Covers(box)) return;
      if (box.Unite(other).Area() > box.Area() + other.Area() + kBoxCost) {
        ++i;
        continue;
      }
      box = box.Unite(other);
      mCost -= other.Area() + kBoxCost;
      mBoxes.erase(mBoxes.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    }
    mBoxes.push_back(box);
    mCost += box.Area() + kBoxCost;
    if (mCost > mScreen.Area()) mBoxes = {mScreen};
  }

  void Add(std::span<const Sprite> sprites) {
    for (const Sprite& sprite : sprites) Add(sprite.bounds);
  }

  std::vector<PixelBox> Take() { return std::move(mBoxes); }

 private:
  PixelBox mScreen;
  std::vector<PixelBox> mBoxes;
  std::int64_t mCost = 0;
};

}  // namespace

std::vector<PixelBox> FindDamage(std::span<const Sprite> before, std::span<const Sprite> after,
                                 const PixelBox& screen) {
  // Sprites that are in both frames, in the same order, change nothing; all others are damage.
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Damage damage(screen);
  for (const Sprite& sprite : after) {
    const auto near = before.first(std::min(before.size(), kLookAhead));
    const auto skipped = static_cast<std::size_t>(std::ranges::find(near, sprite) - near.begin());
    if (skipped == near.size()) {
      damage.Add(sprite.bounds);
    } else {
      damage.Add(before.first(skipped));
      before = before.subspan(skipped + 1);
    }
  }
  damage.Add(before);
  return damage.Take();
}

}  // namespace quill::graphics
