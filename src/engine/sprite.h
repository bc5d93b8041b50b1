#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace quill {

/// A picture with the size at which it is meant to be shown. Cheap to copy; empty by default.
class Sprite {
 public:
  Sprite() = default;
  /// The built-in picture of that resource path, such as "Avatar/3"; empty when there is none.
  static Sprite Load(std::string_view path);
  /// From downloaded bytes; empty when they are no picture.
  static Sprite Decode(std::string_view bytes);

  explicit operator bool() const { return mData != nullptr; }
  bool operator==(const Sprite&) const = default;
  /// The resource path; empty for an empty or a decoded sprite.
  std::string Name() const { return mData ? mData->name : std::string(); }
  /// In design units.
  Vec2 Size() const { return mData ? mData->picture->PixelSize() / mData->density : Vec2{}; }

 private:
  friend class Painter;
  struct Data {
    std::string name;
    std::shared_ptr<const Picture> picture;
    float density = 1;
  };
  struct Cache;

  std::shared_ptr<const Data> mData;
};

}  // namespace quill
