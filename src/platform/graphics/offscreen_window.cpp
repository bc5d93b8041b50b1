/*
 * Implements a window that lives in memory: inputs are queued by Post and handed back by Poll, and
 * pictures are drawn on a software canvas that can be read or saved. The queue and the canvas use
 * the window's own orientation, while callers of Post, Poll and Draw use the picture's, and mTurn
 * converts between them. A drawing made in time may be rough; its list is then kept so that a
 * reader of the pixels gets the finished picture.
 */
#include <algorithm>
#include <deque>
#include <utility>

#include "platform/graphics/software_canvas.h"
#include "platform/graphics/sprite_maker.h"
#include "platform/presentation_turn.h"
#include "platform/window.h"

namespace quill {
namespace graphics {
namespace {

constexpr int kMaxSide = 8000;

class MemoryWindow final : public OffscreenWindow {
 public:
  explicit MemoryWindow(Vec2 pixels) { SetSize(pixels); }

  Vec2 PixelSize() const override { return mTurn.PictureSize(mBox.ToRect().max); }
  void Turn() override { Resize({PixelSize().y, PixelSize().x}); }

  void TurnPresentation(bool turned) override {
    if (turned == mTurn.IsOn()) return;
    // Read before the turn is switched, since PixelSize depends on it.
    const Vec2 picture = PixelSize();
    mTurn.Set(turned);
    // The picture keeps its size; the window takes the other shape.
    Resize(picture);
  }

  void Resize(Vec2 pixels) override {
    SetSize(mTurn.PictureSize(pixels));
    Post(RedrawInput{});
  }

  /// Held as a real window would report it, in its own pixels.
  void Post(Input input) override { mInputs.push_back(mTurn.ToWindowInput(std::move(input), PixelSize())); }

  std::optional<Input> Poll() override {
    // Queued inputs go first. A rough drawing asks for one redraw, and the exchange clears the
    // request so that Poll does not repeat it forever.
    if (mInputs.empty() && mInTime && std::exchange(mAskRedraw, false)) return RedrawInput{};
    if (mInputs.empty()) return std::nullopt;
    Input input = mTurn.FromWindow(std::move(mInputs.front()), PixelSize());
    mInputs.pop_front();
    return input;
  }

  void Draw(const DrawList& list) override {
    DrawList turned = mTurn.IsOn() ? mTurn.Apply(list, PixelSize()) : DrawList{};
    const DrawList& shown = mTurn.IsOn() ? turned : list;
    if (!mInTime) {
      Canvas().Show(mSprites.Make(shown, mBox));
    } else if (auto sprites = mSprites.MakeInTime(shown, mBox)) {
      Canvas().Show(std::move(*sprites));
    }
    // Kept as already turned, because Settled draws it straight into the window's box.
    mRoughList = mSprites.IsRough() ? shown : DrawList{};
    mAskRedraw = mSprites.IsRough();
  }

  void DrawInTime(bool inTime) override { mInTime = inTime; }

  void ReleaseUnused() override { mSprites.ReleaseUnused(); }

  Color PixelAt(Vec2 position) const override {
    // The position is in the window's box, not the turned picture. Testing it first keeps the row
    // and column lookup within the bitmap.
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
    // A side of 0 becomes 1 and one of 9000 becomes 8000, so a canvas is never empty or huge.
    mBox = {0, 0, std::clamp(ToPixel(pixels.x), 1, kMaxSide), std::clamp(ToPixel(pixels.y), 1, kMaxSide)};
    // The old canvas and any rough list belong to the old size. The next use makes a new canvas,
    // which stays without the picture until Draw is called again; Resize posts a redraw for that.
    mCanvas.reset();
    mRoughList.clear();
  }

  SoftwareCanvas& Canvas() const { return mCanvas ? *mCanvas : mCanvas.emplace(mBox.Width(), mBox.Height()); }

  /// Whoever looks sees what a real window would show a frame later, with no stand-ins.
  const Bitmap& Settled() const {
    // Taking the list out empties it, so further looks reuse the finished pixels.
    if (!mRoughList.empty()) Canvas().Show(mSprites.Make(std::exchange(mRoughList, {}), mBox));
    return Canvas().Pixels();
  }

  PresentationTurn mTurn;
  PixelBox mBox;  ///< the window's, which the presentation may have turned
  std::deque<Input> mInputs;
  std::string mClipboard;
  mutable SpriteMaker mSprites;
  mutable std::optional<SoftwareCanvas> mCanvas;  ///< many windows are never drawn
  mutable DrawList mRoughList;
  bool mInTime = false;
  bool mAskRedraw = false;
};

}  // namespace
}  // namespace graphics

std::unique_ptr<OffscreenWindow> OpenOffscreenWindow(Vec2 pixels) {
  return std::make_unique<graphics::MemoryWindow>(pixels);
}

}  // namespace quill
