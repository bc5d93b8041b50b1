/*
 * Shows sprites in an SDL window: a `SoftwareCanvas` composites them, and the boxes it reports are
 * copied to the window's surface. `mInvalid` remembers that the window may not show what the
 * canvas holds, and makes the next `Present` send the whole screen.
 */
#include <SDL.h>

#include <optional>
#include <string_view>
#include <utility>

#include "platform/graphics/presenter.h"
#include "platform/graphics/software_canvas.h"

namespace quill::graphics {
namespace {

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window) : mWindow(window) {}

  void Present(std::vector<Sprite> sprites, const PixelBox& screen) override {
    if (!mCanvas || mCanvas->Pixels().Box() != screen) {
      mCanvas.emplace(screen.Width(), screen.Height());
      mInvalid = true;
    }
    std::vector<PixelBox> damage = mCanvas->Show(std::move(sprites));
    if (mInvalid) damage = {screen};
    // A failed send leaves the flag set, because the canvas will not report the same damage again.
    if (!damage.empty()) mInvalid = !Send(damage);
  }

  void Invalidate() override { mInvalid = true; }

 private:
  bool Send(const std::vector<PixelBox>& damage) {
    // Asked for at each send, since SDL replaces the surface when the window is resized.
    SDL_Surface* target = SDL_GetWindowSurface(mWindow);
    const Bitmap& pixels = mCanvas->Pixels();
    const Owned<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.Row(0), pixels.Width(), pixels.Height(), 32, pixels.Pitch(), SDL_PIXELFORMAT_RGB888));
    if (!target || !source) return false;
    std::vector<SDL_Rect> sent;
    for (const PixelBox& box : damage) {
      const SDL_Rect from{box.left, box.top, box.Width(), box.Height()};
      // SDL writes the clipped box back into `sent`, so the update below names just what was
      // copied.
      SDL_BlitSurface(source.get(), &from, target, &sent.emplace_back(from));
    }
    return SDL_UpdateWindowSurfaceRects(mWindow, sent.data(), static_cast<int>(sent.size())) == 0;
  }

  SDL_Window* mWindow;
  std::optional<SoftwareCanvas> mCanvas;
  bool mInvalid = true;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
  // X11 takes plain pixels, yet SDL would load OpenGL to hand them over.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace quill::graphics
