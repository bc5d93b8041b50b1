#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/sprite.h"

struct SDL_Window;

namespace quill::graphics {

/// Puts sprites into a window on the desktop, which must outlive it.
class Presenter {
 public:
  virtual ~Presenter() = default;
  /// `screen` is the window's size that the sprites were made for.
  virtual void Present(std::vector<Sprite> sprites, const PixelBox& screen) = 0;
  /// The window lost what was drawn in it.
  virtual void Invalidate() = 0;
};

/// Tells from the device files, without loading a driver. `SDL_RENDER_DRIVER` overrules it.
bool MayHaveGpu();
/// Empty when there is no graphics card, or only an emulated one.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window);
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);

}  // namespace quill::graphics
