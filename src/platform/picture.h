#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/geometry.h"

namespace quill {

/// An image that never changes. Its pixels are decoded when the renderer first needs them.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual Vec2 PixelSize() const = 0;
};

/// Reads only the size of a PNG file. Empty when the file is missing or is no PNG.
std::shared_ptr<const Picture> OpenPicture(const std::filesystem::path& file);
/// Decodes PNG or JPEG bytes from anywhere. Empty when they are no picture, or an absurdly large one.
std::shared_ptr<const Picture> DecodePicture(std::string_view bytes);

}  // namespace quill
