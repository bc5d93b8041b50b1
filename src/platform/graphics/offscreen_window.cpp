#include <algorithm>
#include <deque>
#include <utility>

#include "platform/graphics/software_canvas.h"
#include "platform/graphics/sprite_maker.h"
#include "platform/window.h"

namespace quill {
namespace graphics {
namespace {

constexpr int kMaxSide = 8000;

class MemoryWindow final : public OffscreenWindow {
 public:
  explicit MemoryWindow(Vec2 pixels) { SetSize(pixels); }

  Vec2 PixelSize() const override { return mBox.ToRect().max; }
  void Turn() override { Resize({PixelSize().y, PixelSize().x}); }

  void Resize(Vec2 pixels) override {
    SetSize(pixels);
    Post(RedrawInput{});
  }

  void Post(Input input) override { mInputs.push_back(std::move(input)); }

  std::optional<Input> Poll() override {
    if (mInputs.empty()) return std::nullopt;
    std::optional<Input> input = std::move(mInputs.front());
    mInputs.pop_front();
    return input;
  }

  void Draw(const DrawList& list) override {
    Canvas().Show(mSprites.Make(list, mBox));
    mRoughList = mSprites.IsRough() ? list : DrawList{};
  }

  void ReleaseUnused() override { mSprites.ReleaseUnused(); }

  Color PixelAt(Vec2 position) const override {
    if (!mBox.ToRect().Contains(position)) return kClear;
    return Color::FromRgb(Settled().Row(static_cast<int>(position.y))[static_cast<int>(position.x)]);
  }

  bool SavePng(const std::filesystem::path& file) const override {
    return cairo_surface_write_to_png(Settled().Surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
  }

  void StartTextInput(const Rect&) override {}
  void StopTextInput() override {}
  std::string Clipboard() const override { return mClipboard; }
  void SetClipboard(const std::string& text) override { mClipboard = text; }
  void KeepAwake() override {}

 private:
  void SetSize(Vec2 pixels) {
    mBox = {0, 0, std::clamp(ToPixel(pixels.x), 1, kMaxSide), std::clamp(ToPixel(pixels.y), 1, kMaxSide)};
    mCanvas.reset();
    mRoughList.clear();
  }

  SoftwareCanvas& Canvas() const { return mCanvas ? *mCanvas : mCanvas.emplace(mBox.Width(), mBox.Height()); }

  /// Whoever looks sees what a real window would show a frame later, with no stand-ins.
  const Bitmap& Settled() const {
    if (!mRoughList.empty()) Canvas().Show(mSprites.Make(std::exchange(mRoughList, {}), mBox));
    return Canvas().Pixels();
  }

  PixelBox mBox;
  std::deque<Input> mInputs;
  std::string mClipboard;
  mutable SpriteMaker mSprites;
  mutable std::optional<SoftwareCanvas> mCanvas;  ///< many windows are never drawn
  mutable DrawList mRoughList;
};

}  // namespace
}  // namespace graphics

std::unique_ptr<OffscreenWindow> OpenOffscreenWindow(Vec2 pixels) {
  return std::make_unique<graphics::MemoryWindow>(pixels);
}

}  // namespace quill
