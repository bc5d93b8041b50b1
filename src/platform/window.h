#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/draw_list.h"

namespace quill {

enum class PointerButton { Primary, Secondary, Middle };

/// Positions are pixels from the window's top left corner.
struct PointerInput {
  enum class Phase { Down, Move, Up, Leave };
  Phase phase = Phase::Move;
  Vec2 position;
  int finger = -1;  ///< -1 is the mouse
  PointerButton button = PointerButton::Primary;
};

struct WheelInput {
  Vec2 position;
  Vec2 notches;  ///< y is positive when the wheel turns away from the player
};

/// Letter keys have the value of their lower-case letter: `Key{'q'}`.
enum class Key { Escape = 256, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

struct KeyInput {
  Key key = Key::Escape;
  bool shift = false;
  bool control = false;
  bool repeat = false;
};

struct TextInput {
  std::string text;
  bool composing = false;  ///< an input method's unfinished text, which replaces the last such
};

struct FocusInput {
  bool focused = true;
};

/// The window changed size or lost what was drawn in it.
struct RedrawInput {};
struct QuitInput {};

using Input = std::variant<PointerInput, WheelInput, KeyInput, TextInput, FocusInput, RedrawInput, QuitInput>;

/// Where the player looks and what the player does.
class Window {
 public:
  virtual ~Window() = default;

  virtual Vec2 PixelSize() const = 0;
  /// Swaps width and height, as turning a phone does.
  virtual void Turn() = 0;
  /// Shows the picture a quarter turn clockwise in a window of the other shape, so that a layout drawn on
  /// its side stands upright. `PixelSize`, drawing and input stay in the picture's pixels.
  virtual void TurnPresentation(bool turned) = 0;
  virtual std::optional<Input> Poll() = 0;
  virtual void Draw(const DrawList& list) = 0;
  /// Frees what the last drawing did not use.
  virtual void ReleaseUnused() = 0;

  /// Asks for `TextInput`; an input method opens next to `field`. Call it again when the field moves.
  virtual void StartTextInput(const Rect& field) = 0;
  virtual void StopTextInput() = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void KeepAwake() = 0;
};

/// A window in memory, drawn in software. Its input is what is posted to it, in the picture's pixels; what it
/// shows, `PixelAt` and `SavePng` are the window's, turned with the presentation.
class OffscreenWindow : public Window {
 public:
  virtual void Post(Input input) = 0;
  virtual void Resize(Vec2 pixels) = 0;
  virtual Color PixelAt(Vec2 position) const = 0;
  [[nodiscard]] virtual bool SavePng(const std::filesystem::path& file) const = 0;
  /// As a real window draws: a frame whose rasters are not painted in time keeps the last picture, and asks
  /// for another frame, which shows the new one. By default each frame waits until it can show all.
  virtual void DrawInTime(bool inTime) = 0;
};

/// Throws when there is no display.
std::unique_ptr<Window> OpenWindow(const std::string& title, Vec2 size);
std::unique_ptr<OffscreenWindow> OpenOffscreenWindow(Vec2 pixels);

}  // namespace quill
