/*
 * Chooses between drawing on a graphics card and leaving that to the caller, and does the drawing
 * when a card is there. MayHaveGpu is a cheap guess that needs no window, while MakeGpuPresenter
 * creates the renderer and returns null if that fails, if it cannot blend premultiplied colours or
 * if its name shows an emulator. Present then draws sprites as quads, from textures uploaded on
 * first use and dropped once nobody else holds their bitmap.
 */
#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/graphics/presenter.h"
#include "platform/log.h"

namespace quill::graphics {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

constexpr std::array kGpuDevices = {"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/nvidiactl",
                                    "/dev/dxg"};
constexpr std::array kEmulators = {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer"};

// Colours already carry their alpha, so the source is added whole: 0.5 at alpha 0.5 over white
// gives 0.5 + 1 * (1 - 0.5) = 1. Multiplying by alpha again would darken soft edges.
SDL_BlendMode PremultipliedOver() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Of the current OpenGL context.
std::string_view DeviceName() {
  constexpr unsigned kGlRenderer = 0x1f01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? name : "";
}

SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(ToPixel(value * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

class GpuPresenter final : public Presenter {
 public:
  explicit GpuPresenter(Renderer renderer) : mRenderer(std::move(renderer)) {}

  void Present(std::vector<Sprite> sprites, const PixelBox&) override {
    SDL_RenderSetClipRect(mRenderer.get(), nullptr);
    SDL_SetRenderDrawColor(mRenderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mRenderer.get());
    for (const Sprite& sprite : sprites) Draw(sprite);
    // The vector still holds the bitmaps just drawn, so their count is at least 2 and their
    // textures survive the sweep below.
    SDL_RenderPresent(mRenderer.get());
    // A texture goes once the raster cache has let go of its bitmap.
    std::erase_if(mTextures, [](const auto& entry) { return entry.first.use_count() == 1; });
  }

  void Invalidate() override { mTextures.clear(); }

 private:
  void Draw(const Sprite& sprite) {
    const SDL_Rect clip{sprite.bounds.left, sprite.bounds.top, sprite.bounds.Width(), sprite.bounds.Height()};
    SDL_RenderSetClipRect(mRenderer.get(), &clip);
    SDL_Texture* texture = sprite.bitmap ? TextureOf(sprite.bitmap) : nullptr;
    // Without a bitmap a sprite is a plain tinted box; one whose upload failed is skipped, as a
    // null texture would paint it solid.
    if (sprite.bitmap && !texture) return;

    // Grown by the border that Upload adds, so a 10 by 4 bitmap puts its 12 by 6 texture on a 12
    // by 6 quad, unscaled.
    const Rect quad = (texture ? sprite.bitmap->Box().Grown(1) : sprite.bounds).ToRect();
    const auto corner = [&](float u, float v) {
      const Vec2 at = sprite.toScreen * (quad.min + quad.Size() * Vec2{u, v});
      return SDL_Vertex{{at.x, at.y}, ToSdl(sprite.tint), {u, v}};
    };
    const std::array corners = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer.get(), texture, corners.data(), corners.size(), kTriangles.data(),
                       kTriangles.size());
  }

  SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
    // A failed upload leaves its null texture in the entry, so the bitmap is not tried again on
    // every frame.
    const auto [entry, added] = mTextures.try_emplace(bitmap);
    if (added) entry->second = Upload(*bitmap);
    return entry->second.get();
  }

  /// A clear border of one pixel smooths the edges of a slanted sprite.
  Texture Upload(const Bitmap& bitmap) {
    const Bitmap framed(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int y = 0; y < bitmap.Height(); ++y)
      std::copy_n(bitmap.Row(y), bitmap.Width(), framed.Row(y + 1) + 1);
    Texture texture(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      framed.Width(), framed.Height()));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, framed.Row(0), framed.Pitch());
    SDL_SetTextureBlendMode(texture.get(), PremultipliedOver());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
  }

  // Declared before the textures so that it is destroyed after them: SDL_DestroyRenderer also
  // frees its textures, which their owners would then free again.
  Renderer mRenderer;
  std::unordered_map<std::shared_ptr<const Bitmap>, Texture> mTextures;
};

}  // namespace

bool MayHaveGpu() {
  // A driver named in the hint settles the answer, and the device files are not looked at.
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return driver != std::string_view("software");
  std::error_code ignored;
  return std::ranges::any_of(kGpuDevices,
                             [&](const char* file) { return std::filesystem::exists(file, ignored); });
}

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window) {
  // SDL reads this hint while it creates the renderer, so it must be set first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedOver()) != 0) return nullptr;
  const std::string_view device = DeviceName();
  const bool emulated =
      std::ranges::any_of(kEmulators, [&](const char* name) { return device.find(name) != device.npos; });
  // An emulator is accepted only when the hint names a driver; otherwise the renderer is destroyed
  // on return.
  if (emulated && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return nullptr;
  LogInfo("Drawing with {}", device);
  return std::make_unique<GpuPresenter>(std::move(renderer));
}

}  // namespace quill::graphics
