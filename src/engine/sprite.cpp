#include "engine/sprite.h"

#include <map>

#include "engine/engine.h"

namespace quill {
namespace {

/// The build renders all art at twice the design size.
constexpr float kArtDensity = 2;

}  // namespace

/// An entry holds no pixels: those are the window's, which frees the ones that it no longer draws.
struct Sprite::Cache {
  std::map<std::string, Sprite, std::less<>> sprites;
};

Sprite Sprite::Load(std::string_view path) {
  auto& sprites = Engine::Get().State<Cache>().sprites;
  if (const auto known = sprites.find(path); known != sprites.end()) return known->second;
  if (!IsResourcePath(path)) return {};

  const std::string name(path);
  auto picture = OpenPicture(GetPlatform().resourceDir / "art" / (name + ".png"));
  if (!picture) return {};
  Sprite& sprite = sprites[name];
  sprite.mData = std::make_shared<Data>(Data{name, std::move(picture), kArtDensity});
  return sprite;
}

Sprite Sprite::Decode(std::string_view bytes) {
  Sprite sprite;
  if (auto picture = DecodePicture(bytes))
    sprite.mData = std::make_shared<Data>(Data{{}, std::move(picture)});
  return sprite;
}

}  // namespace quill
