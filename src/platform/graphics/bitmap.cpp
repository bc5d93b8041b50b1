#include "platform/graphics/bitmap.h"

#include <new>
#include <utility>

namespace quill::graphics {

Bitmap::Bitmap(int width, int height)
    : Bitmap(CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))) {
  // Otherwise Cairo takes a new surface for clear, whatever is written to its rows.
  cairo_surface_mark_dirty(Surface());
}

Bitmap::Bitmap(CairoSurface surface)
    : mSurface(std::move(surface)),
      mPixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Surface()))),
      mWidth(cairo_image_surface_get_width(Surface())),
      mHeight(cairo_image_surface_get_height(Surface())) {
  if (!mPixels) throw std::bad_alloc();
}

CairoContext Bitmap::BeginDrawing() { return CairoContext(cairo_create(Surface())); }

}  // namespace quill::graphics
