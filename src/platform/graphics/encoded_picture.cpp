/*
 * Makes pictures from PNG files and from PNG or JPEG bytes, with pixels that are decoded on demand
 * and not kept. The size is read straight from the header and checked against limits before a
 * decoder runs. A file is read again at each `Decode`, so damage past its header shows up only
 * then, whereas bytes are copied and decoded once up front as a test.
 */
#include "platform/graphics/encoded_picture.h"

#include <SDL_image.h>

#include <fstream>
#include <string>
#include <utility>

#include "platform/log.h"

namespace quill {
namespace graphics {
namespace {

constexpr float kMaxSide = 8192;
// 8192 by 2048 just passes; 8192 by 8192 has sides in range but too many pixels.
constexpr float kMaxPixels = 4096 * 4096;
constexpr std::size_t kMaxEncodedBytes = 32 << 20;
constexpr std::size_t kPngHeaderBytes = 24;

float BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return static_cast<float>(value);
}

Vec2 PngSize(std::string_view bytes) {
  if (bytes.size() < kPngHeaderBytes || !bytes.starts_with("\x89PNG\r\n\x1a\n")) return {};
  if (bytes.substr(12, 4) != "IHDR") return {};
  return {BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
}

/// Walks the segments up to the frame header.
Vec2 JpegSize(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return {};
  // Nine bytes reach from the marker to the end of the frame's width, so the reads below stay
  // inside.
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    // C4, C8 and CC lie in the range of frame markers but start other segments.
    const bool isFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) return {BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2))};
    const bool isPadding = marker == 0xff;
    const bool hasLength = marker >= 0xc0 && (marker < 0xd0 || marker > 0xda);
    if (!hasLength) return {};
    // A length counts its own two bytes but not the marker's: from 2, a length of 16 leads to 20.
    // Padding is stepped over one byte at a time.
    at += isPadding ? 1 : 2 + static_cast<std::size_t>(BigEndian(bytes.substr(at + 2, 2)));
  }
  return {};
}

bool IsSensible(Vec2 size) {
  return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kMaxSide &&
         size.x * size.y <= kMaxPixels;
}

class PngFile final : public EncodedPicture {
 public:
  PngFile(Vec2 size, std::filesystem::path file) : EncodedPicture(size), mFile(std::move(file)) {}

  std::optional<Bitmap> Decode() const override {
    CairoSurface surface(cairo_image_surface_create_from_png(mFile.c_str()));
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    // Cairo reports failure through the surface's status, not by null, and may choose deeper pixel
    // formats for some files, which are refused here.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
        (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
      LogWarning("The picture {} cannot be read", mFile.string());
      return std::nullopt;
    }
    return Bitmap(std::move(surface));
  }

 private:
  std::filesystem::path mFile;
};

class PictureBytes final : public EncodedPicture {
 public:
  PictureBytes(Vec2 size, std::string_view bytes) : EncodedPicture(size), mBytes(bytes) {}

  std::optional<Bitmap> Decode() const override {
    using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
    // The final 1 makes SDL close the stream, also on failure. The cast fits because
    // `DecodePicture` limits the bytes to 32 MiB.
    Surface image(IMG_Load_RW(SDL_RWFromConstMem(mBytes.data(), static_cast<int>(mBytes.size())), 1));
    if (image) image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!image) return std::nullopt;
    Bitmap bitmap(image->w, image->h);
    // Cairo expects colours already multiplied by alpha: full red at alpha 128 is stored as 128.
    SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0), bitmap.Pitch());
    return bitmap;
  }

 private:
  std::string mBytes;
};

}  // namespace
}  // namespace graphics

std::shared_ptr<const Picture> OpenPicture(const std::filesystem::path& file) {
  std::string header(graphics::kPngHeaderBytes, '\0');
  // A file shorter than the header fails here, like one that cannot be opened.
  if (!std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header))) return nullptr;
  const Vec2 size = graphics::PngSize(header);
  if (!graphics::IsSensible(size)) return nullptr;
  return std::make_shared<graphics::PngFile>(size, file);
}

std::shared_ptr<const Picture> DecodePicture(std::string_view bytes) {
  // The header decides first: a few bytes can ask for gigabytes of pixels.
  const Vec2 size = bytes.starts_with('\x89') ? graphics::PngSize(bytes) : graphics::JpegSize(bytes);
  if (!graphics::IsSensible(size) || bytes.size() > graphics::kMaxEncodedBytes) return nullptr;
  auto picture = std::make_shared<graphics::PictureBytes>(size, bytes);
  return picture->Decode() ? picture : nullptr;
}

}  // namespace quill
