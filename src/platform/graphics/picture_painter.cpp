#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <vector>

#include "platform/graphics/painters.h"

namespace quill::graphics {
namespace {

// The four channels of a pixel, which the compiler keeps in one register.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = std::int32_t __attribute__((vector_size(16)));
using WordChannels = std::uint16_t __attribute__((vector_size(8)));
using ByteChannels = std::uint8_t __attribute__((vector_size(4)));

static_assert(std::endian::native == std::endian::little, "alpha is taken for the last channel");

Channels Unpack(std::uint32_t pixel) {
  const auto words = __builtin_convertvector(std::bit_cast<ByteChannels>(pixel), WordChannels);
  return __builtin_convertvector(__builtin_convertvector(words, WholeChannels), Channels);
}

/// A sharpening filter overshoots, and no premultiplied colour may exceed its alpha.
std::uint32_t Repack(Channels value) {
  const Channels most = Channels{} + std::clamp(value[3], 0.0f, 255.0f);
  value = value < 0 ? Channels{} : value;
  value = value > most ? most : value;
  const auto words =
      __builtin_convertvector(__builtin_convertvector(value + 0.5f, WholeChannels), WordChannels);
  return std::bit_cast<std::uint32_t>(__builtin_convertvector(words, ByteChannels));
}

double CatmullRom(double x) {
  x = std::abs(x);
  if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
  return x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

/// A stretch of the source, and the pixels that show it.
struct Stretch {
  double sourceBegin = 0;
  double sourceEnd = 0;
  int begin = 0;
  int end = 0;
};

/// Along one axis: which source pixels make each pixel shown, and with what weights.
class Filter {
 public:
  struct Tap {
    int source = 0;
    float weight = 0;
  };

  /// Borders are in design units. Only pixels [first, last) of `length` are worked out.
  Filter(int sourceLength, int length, Vec2 borders, float density, float scale, int first, int last) {
    const double total = borders.x + borders.y;
    if (!(borders.x >= 0 && borders.y >= 0 && density > 0 && std::isfinite(total * density)) || total == 0) {
      Add({0, static_cast<double>(sourceLength), 0, length}, sourceLength, first, last);
      return;
    }
    // Borders that do not fit shrink in proportion.
    const double toSource = std::min<double>(density, sourceLength / total);
    const double toPixels = std::min<double>(scale, length / total);
    const double sourceHead = borders.x * toSource;
    const double sourceTail = sourceLength - borders.y * toSource;
    const int head = std::min(ToPixel(borders.x * toPixels), length);
    const int tail = std::max(length - ToPixel(borders.y * toPixels), head);
    Add({0, sourceHead, 0, head}, sourceLength, first, last);
    Add({sourceHead, sourceTail, head, tail}, sourceLength, first, last);
    Add({sourceTail, static_cast<double>(sourceLength), tail, length}, sourceLength, first, last);
  }

  std::span<const Tap> Taps(int index) const {
    return {mTaps.data() + mStarts[index], mTaps.data() + mStarts[index + 1]};
  }

 private:
  void Add(const Stretch& stretch, int sourceLength, int first, int last) {
    // From about half size down, the mean over a pixel's area is what drawing the art at that size would
    // give. Nearer to full size it would blur, and a cubic takes over.
    constexpr double kAreaRatio = 1.9;
    const int lowest = std::clamp(static_cast<int>(stretch.sourceBegin), 0, sourceLength - 1);
    const int highest =
        std::clamp(static_cast<int>(std::ceil(stretch.sourceEnd)) - 1, lowest, sourceLength - 1);
    for (int pixel = std::max(stretch.begin, first); pixel < std::min(stretch.end, last); ++pixel) {
      const double ratio = (stretch.sourceEnd - stretch.sourceBegin) / (stretch.end - stretch.begin);
      const double center = stretch.sourceBegin + (pixel - stretch.begin + 0.5) * ratio;
      const double width = std::max(ratio, 1.0);
      const bool byArea = ratio >= kAreaRatio;
      const double reach = byArea ? width / 2 : width * 2;
      double sum = 0;
      for (auto at = static_cast<int>(std::floor(center - reach)); at < center + reach; ++at) {
        const double weight = byArea
                                  ? std::min(at + 1.0, center + reach) - std::max<double>(at, center - reach)
                                  : CatmullRom((at + 0.5 - center) / width);
        if (weight == 0) continue;
        mTaps.push_back({std::clamp(at, lowest, highest), static_cast<float>(weight)});
        sum += weight;
      }
      for (Tap& tap : std::span(mTaps).subspan(mStarts.back())) tap.weight /= static_cast<float>(sum);
      mStarts.push_back(mTaps.size());
    }
  }

  std::vector<Tap> mTaps;
  std::vector<std::size_t> mStarts{0};
};

}  // namespace

Bitmap PaintPicture(const Bitmap& source, const PicturePaint& paint, const Grid& grid) {
  const PixelBox& part = grid.part;
  const Insets& slice = paint.slice;
  const Filter columns(source.Width(), grid.width, {slice.left, slice.right}, paint.density, grid.scale.x,
                       part.left, part.right);
  const Filter rows(source.Height(), grid.height, {slice.top, slice.bottom}, paint.density, grid.scale.y,
                    part.top, part.bottom);

  Bitmap bitmap(part.Width(), part.Height());
  std::vector<Channels> line(source.Width());
  std::uint32_t commonBits = ~0u;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::fill(line.begin(), line.end(), Channels{});
    for (const auto [row, weight] : rows.Taps(y)) {
      const std::uint32_t* in = source.Row(row);
      for (Channels& sum : line) sum += Unpack(*in++) * weight;
    }
    std::uint32_t* out = bitmap.Row(y);
    for (int x = 0, width = bitmap.Width(); x < width; ++x) {
      Channels sum{};
      for (const auto [column, weight] : columns.Taps(x)) sum += line[column] * weight;
      commonBits &= out[x] = Repack(sum);
    }
  }
  if (commonBits >> 24 == 0xff) bitmap.SetOpaque(bitmap.Box());
  return bitmap;
}

}  // namespace quill::graphics
