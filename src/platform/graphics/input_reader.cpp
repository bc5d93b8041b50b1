/*
 * Translates SDL events into the game's inputs, one event to at most one input. Read picks a
 * helper by event type, and an empty result means that the event is to be ignored. Mouse and touch
 * positions come out in real pixels, which relies on SetWindowSize having been called with the
 * current sizes. The reader also remembers the last mouse position, for wheel and leave inputs,
 * and which fingers are down.
 */
#include "platform/graphics/input_reader.h"

#include <algorithm>
#include <utility>

namespace quill::graphics {
namespace {

using Phase = PointerInput::Phase;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

constexpr std::pair<int, PointerButton> kButtons[] = {
    {SDL_BUTTON_LEFT, PointerButton::Primary},
    {SDL_BUTTON_RIGHT, PointerButton::Secondary},
    {SDL_BUTTON_MIDDLE, PointerButton::Middle},
};

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  for (const auto& [code, named] : kNamedKeys) {
    if (code == key.sym) return named;
  }
  // A letter's Key has the value of its lower-case ASCII character, as SDL's keycode does.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<Key>(key.sym);
  // A Thai layout has no Latin letters, and Ctrl+V must still paste.
  if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // Goes by the key's place on a US keyboard: the V key lies 21 places after A, and 'a' + 21 is
    // 'v'. Keys that type ASCII punctuation are not reinterpreted.
    return static_cast<Key>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  return std::nullopt;
}

std::optional<Input> ReadKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym);
  if (!key) return std::nullopt;
  const Uint16 held = event.keysym.mod;
  return KeyInput{*key, (held & KMOD_SHIFT) != 0, (held & KMOD_CTRL) != 0, event.repeat != 0};
}

}  // namespace

// Neither side of `points` may be zero. With 800 points across 1600 pixels the factor is 2, and a
// mouse at x = 100 is reported at 200.
void InputReader::SetWindowSize(Vec2 points, Vec2 pixels) {
  mPixels = pixels;
  mPixelsPerPoint = {pixels.x / points.x, pixels.y / points.y};
}

std::optional<Input> InputReader::Read(const SDL_Event& event) {
  switch (event.type) {
    // A motion event has no single button, so the left one is passed to get through the lookup in
    // ReadMouse.
    case SDL_MOUSEMOTION: return ReadMouse(Phase::Move, event.motion.x, event.motion.y, SDL_BUTTON_LEFT);
    case SDL_MOUSEBUTTONDOWN:
      return ReadMouse(Phase::Down, event.button.x, event.button.y, event.button.button);
    case SDL_MOUSEBUTTONUP: return ReadMouse(Phase::Up, event.button.x, event.button.y, event.button.button);
    case SDL_MOUSEWHEEL: return WheelInput{mMouse, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return ReadTouch(Phase::Down, event.tfinger);
    case SDL_FINGERMOTION: return ReadTouch(Phase::Move, event.tfinger);
    case SDL_FINGERUP: return ReadTouch(Phase::Up, event.tfinger);
    case SDL_KEYDOWN: return ReadKey(event.key);
    case SDL_TEXTINPUT: return TextInput{event.text.text, false};
    case SDL_TEXTEDITING: return TextInput{event.edit.text, true};
    case SDL_TEXTEDITING_EXT: {
      // SDL leaves this text for the receiver to free, so the input is built first. Reading the
      // same event twice would free it twice.
      TextInput input{event.editExt.text, true};
      SDL_free(event.editExt.text);
      return input;
    }
    case SDL_WINDOWEVENT: return ReadWindow(event.window);
    case SDL_RENDER_DEVICE_RESET: return RedrawInput{};
    case SDL_QUIT: return QuitInput{};
    default: return std::nullopt;
  }
}

std::optional<Input> InputReader::ReadMouse(Phase phase, int x, int y, int button) {
  // Stored before the button is looked up, so a press of an unlisted button yields no input but
  // still updates the position.
  mMouse = Vec2{static_cast<float>(x), static_cast<float>(y)} * mPixelsPerPoint;
  for (const auto& [code, named] : kButtons) {
    if (code == button) return PointerInput{.phase = phase, .position = mMouse, .button = named};
  }
  return std::nullopt;
}

std::optional<Input> InputReader::ReadTouch(Phase phase, const SDL_TouchFingerEvent& event) {
  // A touchpad moves the mouse; its own coordinates are not places in the window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  auto slot = std::find(mFingers.begin(), mFingers.end(), event.fingerId);
  if (slot == mFingers.end()) {
    // A finger whose press was not seen has no number, so its moves and release are dropped.
    if (phase != Phase::Down) return std::nullopt;
    // The first free place is reused: if fingers 0 and 1 are down and 0 lifts, the next finger
    // becomes 0 while the other stays 1.
    slot = std::find(mFingers.begin(), mFingers.end(), std::nullopt);
    // Growing the vector may move it, so the iterator is taken anew from emplace.
    if (slot == mFingers.end()) slot = mFingers.emplace(slot);
    *slot = event.fingerId;
  }
  // Emptied, not erased: erasing would renumber the fingers after it, and the release below still
  // needs this place.
  if (phase == Phase::Up) slot->reset();
  return PointerInput{phase, Vec2{event.x, event.y} * mPixels, static_cast<int>(slot - mFingers.begin())};
}

std::optional<Input> InputReader::ReadWindow(const SDL_WindowEvent& event) const {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return RedrawInput{};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusInput{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusInput{false};
    case SDL_WINDOWEVENT_LEAVE:
      // While a button is held the mouse is captured, and the drag goes on outside.
      if (SDL_GetMouseState(nullptr, nullptr) != 0) return std::nullopt;
      return PointerInput{Phase::Leave, mMouse};
    default: return std::nullopt;
  }
}

}  // namespace quill::graphics
