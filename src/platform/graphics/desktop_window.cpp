/*
 * Opens an SDL window and connects it both ways: events become inputs, and draw lists become
 * sprites that a presenter shows. Construction tries a GPU presenter first and falls back on a
 * software one. `Measure` records the window's size in points and in pixels; input, drawing and
 * turning depend on it, so it has to follow a change of size. While the presentation is turned,
 * inputs and draw lists pass through `mTurn` on their way.
 */
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/graphics/input_reader.h"
#include "platform/graphics/presenter.h"
#include "platform/graphics/sprite_maker.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/presentation_turn.h"
#include "platform/window.h"

namespace quill {
namespace graphics {
namespace {

constexpr int kMinSide = 240;
constexpr float kTitleBarHeight = 40;
constexpr const char* kIconFile = "art/Logo/Quill.png";

// Touch and mouse stay separate, since making one into the other would report a single tap twice.
// The screensaver stays allowed until `KeepAwake`.
constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
    {SDL_HINT_MOUSE_AUTO_CAPTURE, "1"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

std::runtime_error NoWindow(std::string_view reason) {
  return std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

/// Keeps SDL's video subsystem running.
class Video {
 public:
  Video() {
    // SDL reads some hints only while it starts video, so they are set before the subsystem.
    for (const auto& [name, value] : kHints) SDL_SetHint(name, value);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoWindow(SDL_GetError());
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint, or the environment variable behind it, was asked for and is
    // accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // The destructor does not run when a constructor throws, so the subsystem is released here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw NoWindow("there is no display");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// `size` in whole points, scaled down if the desktop has no room for it.
Vec2 Fitted(Vec2 size, int display) {
  SDL_Rect room;
  // A failed query, as for a negative display index, leaves the size unscaled.
  if (SDL_GetDisplayUsableBounds(display, &room) == 0 && room.h > kMinSide) {
    const Vec2 most = ToVec2(room.w, room.h);
    // The title bar needs room as well: 800 by 2000 on a desktop of 1920 by 1040 is scaled by
    // min(2.4, 1000 / 2000) to 400 by 1000.
    if (size.x > most.x || size.y > most.y)
      size = size * std::min(most.x / size.x, (most.y - kTitleBarHeight) / size.y);
  }
  return ToVec2(std::max(ToPixel(size.x), kMinSide), std::max(ToPixel(size.y), kMinSide));
}

class DesktopWindow final : public Window {
 public:
  DesktopWindow(const std::string& title, Vec2 size) : mWantedSize(size) {
    if (MayHaveGpu()) {
      Create(title);
      mPresenter = MakeGpuPresenter(mWindow.get());
    }
    if (!mPresenter) {
      // A window that was prepared for OpenGL cannot be used again.
      Create(title);
      mPresenter = MakeSoftwarePresenter(mWindow.get());
      LogInfo("Drawing in software");
    }
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load((FindResourceDir() / kIconFile).c_str()));
    if (icon) SDL_SetWindowIcon(mWindow.get(), icon.get());
    SDL_SetWindowMinimumSize(mWindow.get(), kMinSide, kMinSide);
    // The window is created hidden and appears only once it has its presenter, icon and minimum
    // size.
    SDL_ShowWindow(mWindow.get());
    SDL_StopTextInput();
    Measure();
  }

  Vec2 PixelSize() const override { return mTurn.PictureSize(mPixels.ToRect().max); }

  void TurnPresentation(bool turned) override {
    // `Turn` swaps the sides at each call, so a repeated request must not reach it.
    if (turned == mTurn.IsOn()) return;
    mTurn.Set(turned);
    Turn();
    mPresenter->Invalidate();
  }

  void Turn() override {
    const int display = SDL_GetWindowDisplayIndex(mWindow.get());
    // A maximized size is not one to remember: the window is restored and the wanted size stays as
    // it was.
    if (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MAXIMIZED) {
      SDL_RestoreWindow(mWindow.get());
    } else if (mPoints != Fitted(mWantedSize, display)) {
      // The player chose this size.
      mWantedSize = mPoints;
    }
    std::swap(mWantedSize.x, mWantedSize.y);
    const Vec2 size = Fitted(mWantedSize, display);
    SDL_SetWindowSize(mWindow.get(), ToPixel(size.x), ToPixel(size.y));
    const int center = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0));
    SDL_SetWindowPosition(mWindow.get(), center, center);
    Measure();
  }

  std::optional<Input> Poll() override {
    // Events that give no input are skipped, so the code after the loop runs only when the queue
    // is empty.
    for (SDL_Event event; SDL_PollEvent(&event);) {
      std::optional<Input> input = mInput.Read(event);
      if (!input) continue;
      if (std::holds_alternative<RedrawInput>(*input)) {
        // `PixelSize` below and the next `Draw` use the size measured here.
        Measure();
        mPresenter->Invalidate();
      }
      return mTurn.FromWindow(std::move(*input), PixelSize());
    }
    // A zoom may have ended with the last frame, or its rasters came too late: one more frame makes it sharp.
    if (std::exchange(mRough, false)) return RedrawInput{};
    return std::nullopt;
  }

  void Draw(const DrawList& list) override {
    const DrawList& shown = mTurn.IsOn() ? mTurnedList = mTurn.Apply(list, PixelSize()) : list;
    // A frame that a new page's rasters would hold up keeps the last picture; a later one shows the page.
    if (auto sprites = mSprites.MakeInTime(shown, mPixels)) mPresenter->Present(std::move(*sprites), mPixels);
    mRough = mSprites.IsRough();
  }

  void ReleaseUnused() override { mSprites.ReleaseUnused(); }

  void StartTextInput(const Rect& field) override {
    // SDL wants the rectangle in points, while `field` is in pixels of the picture: with two
    // pixels per point, an edge at 300 in the window lands at 150.
    const Vec2 density = mInput.PixelsPerPoint();
    const Rect shown = mTurn.ToWindow(PixelSize()).Bounds(field);
    const PixelBox box = PixelBox::Around({shown.min / density.x, shown.max / density.x});
    const SDL_Rect points{box.left, box.top, box.Width(), box.Height()};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&points);
  }

  void StopTextInput() override { SDL_StopTextInput(); }

  std::string Clipboard() const override {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
  }

  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  void KeepAwake() override { SDL_DisableScreenSaver(); }

 private:
  void Create(const std::string& title) {
    const Vec2 size = Fitted(mWantedSize, 0);
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   ToPixel(size.x), ToPixel(size.y),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!mWindow) throw NoWindow(SDL_GetError());
  }

  void Measure() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    // Sides of at least 1 keep ratios of pixels to points finite.
    mPoints = ToVec2(std::max(width, 1), std::max(height, 1));
    SDL_GetWindowSizeInPixels(mWindow.get(), &width, &height);
    mPixels = {0, 0, std::max(width, 1), std::max(height, 1)};
    mInput.SetWindowSize(mPoints, mPixels.ToRect().max);
  }

  // Members are destroyed from the last to the first: the presenter goes before its window, and
  // the window before SDL's video.
  Video mVideo;
  Owned<SDL_Window, SDL_DestroyWindow> mWindow;
  std::unique_ptr<Presenter> mPresenter;
  SpriteMaker mSprites;
  InputReader mInput;
  PresentationTurn mTurn;
  DrawList mTurnedList;
  Vec2 mWantedSize;  ///< before fitting, so that two turns restore it
  Vec2 mPoints;
  PixelBox mPixels;
  bool mRough = false;
};

}  // namespace
}  // namespace graphics

std::unique_ptr<Window> OpenWindow(const std::string& title, Vec2 size) {
  return std::make_unique<graphics::DesktopWindow>(title, size);
}

}  // namespace quill
