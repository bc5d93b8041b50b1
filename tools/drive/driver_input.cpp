/*
 * Turns gestures into pointer, wheel, key and text input, which is posted to the window and
 * handled in the frames that follow. Aim sets the pointer's place and scale, and Slide and LetGo
 * carry on from there, so a held gesture must begin with a successful Aim. The inner steps run on
 * Advance, and the public methods finish with Frames, so an exception caught midway is thrown once
 * the gesture's input has been posted.
 */
#include "drive/driver.h"
#include "engine/canvas.h"
#include "engine/widgets/input_field.h"

namespace quill {
namespace {

using Phase = PointerInput::Phase;

// Screen points count y up from the bottom, the window counts down from the top: at a height of
// 720, y 700 becomes 20.
Vec2 ToWindow(Vec2 screenPoint) { return {screenPoint.x, Screen::Size().y - screenPoint.y}; }

// In UTF-8 the bytes after the first of a character have the top bits 10. Of the two bytes c3 a9,
// the second is such a byte and the first is not.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

void Driver::PostPointer(Phase phase) {
  // Asking for the platform also makes this client current, before ToWindow reads the static
  // screen size.
  const int finger = GetPlatform().device.isPhone ? 0 : -1;
  mWindow->Post(PointerInput{.phase = phase, .position = ToWindow(mPointer), .finger = finger});
}

bool Driver::Settle(const Target& target, double seconds) {
  GetEngine();
  for (const double end = Now() + seconds;; Frames(1)) {
    const std::vector<Sighting> seen = SightAll(target);
    if (seen.empty() || !seen.back().Obstacle().empty()) return false;
    // Running out of time gives true as well, since the target can still be reached. Grab ignores
    // the result, because Aim then fails with the reason.
    if (Controls::SettlingAt(seen.back().center) == 0 || Now() >= end) return true;
  }
}

void Driver::Aim(const Target& target) {
  const Sighting sighting = Sight(target);
  if (const std::string obstacle = sighting.Obstacle(); !obstacle.empty())
    Fail(target.Name() + " " + obstacle);
  const Ref<CanvasScaler> scaler = sighting.node->GetComponentInParent<CanvasScaler>();
  // Kept for the whole gesture, so that Slide can turn design units into pixels even after the
  // target has moved or gone.
  mPointerScale = scaler ? scaler->ScaleFactor() : DefaultScaleFactor();
  mPointer = sighting.center;
}

void Driver::Grab(const Target& target) {
  Settle(target);
  Aim(target);
  PostPointer(Phase::Down);
  Advance(1);
}

void Driver::Slide(Vec2 by, double seconds) {
  const Vec2 from = mPointer;
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Each point is worked out from the start, so rounding does not add up and the last one is the
    // full distance. Moving by 100 units at scale 2 in four frames gives 50, 100, 150 and 200
    // pixels.
    mPointer = Lerp(from, from + by * mPointerScale, static_cast<float>(frame) / static_cast<float>(frames));
    PostPointer(Phase::Move);
    Advance(1);
  }
}

void Driver::LetGo() {
  PostPointer(Phase::Up);
  // No hover look stays behind in a screenshot.
  PostPointer(Phase::Leave);
  Advance(kSettlingFrames);
}

void Driver::Press(const Target& target) {
  Grab(target);
  Frames(0);
}

void Driver::Move(Vec2 by, double seconds) {
  Slide(by, seconds);
  Frames(0);
}

void Driver::Release() {
  LetGo();
  Frames(0);
}

void Driver::Tap(const Target& target) {
  Grab(target);
  Release();
}

void Driver::DoubleClick(const Target& target, double gap, const std::function<void()>& meanwhile) {
  // Clicks aims without settling, so the wait has to come first.
  Settle(target);
  Clicks(target, 2, gap, [&](int click) {
    if (click == 0 && meanwhile) meanwhile();
  });
}

void Driver::Clicks(const Target& target, int count, double gap, const std::function<void(int)>& meanwhile) {
  Aim(target);
  for (int click = 0; click < count; ++click) {
    PostPointer(Phase::Down);
    Advance(1);
    // This press was handled in the frame that has just run; the next is handled `gap` later.
    const double next = Now() + gap - Engine::kFrameTime / 2;
    // The time of the next press is already fixed, so frames that the callback runs count towards
    // the gap.
    if (meanwhile) meanwhile(click);
    // The last press stays down for LetGo to release. Between presses, with a gap of three frames,
    // the release takes the first, the loop waits for the second, and the next press is handled in
    // the third. Since press and release each take a frame, presses are at least two frames apart.
    if (click + 1 == count) break;
    PostPointer(Phase::Up);
    Advance(1);
    while (Now() + Engine::kFrameTime < next) Advance(1);
  }
  LetGo();
  Frames(0);
}

void Driver::TapWhenReady(const Target& target, double seconds) {
  std::optional<Vec2> last;
  const double end = Now() + seconds;
  for (Until(target, seconds); Now() < end; Frames(1)) {
    const std::vector<Sighting> seen = SightAll(target);
    const bool free = !seen.empty() && seen.back().Obstacle().empty();
    // At rest means the same centre in two looks running, both uncovered; a covered look starts
    // the count again. When time runs out the tap is tried anyway, and Aim reports what is in the
    // way.
    if (free && last == seen.back().center) break;
    last = free ? std::optional(seen.back().center) : std::nullopt;
  }
  Tap(target);
}

void Driver::Drag(const Target& target, Vec2 by, double seconds) {
  Grab(target);
  Slide(by, seconds);
  Release();
}

void Driver::Wheel(const Target& target, float notchesUp) {
  const Vec2 center = Sight(target).center;
  mWindow->Post(WheelInput{ToWindow(center), {0, notchesUp}});
  Frames(kSettlingFrames);
}

void Driver::Type(const Target& field, std::string_view text) {
  Tap(field);
  const Ref<Node> selected = Controls::Selected();
  if (!selected || !selected->GetComponent<InputField>()) Fail(field.Name() + " takes no text");
  // Selects and deletes what the field holds, so the text replaces it and an empty text just
  // clears it. Both keys are handled in the frame before the first letter.
  mWindow->Post(KeyInput{.key = Key{'a'}, .control = true});
  mWindow->Post(KeyInput{.key = Key::Backspace});
  // A letter a frame, as nobody types faster and pages count on that.
  while (!text.empty()) {
    Advance(1);
    std::size_t length = 1;
    while (length < text.size() && IsContinuationByte(text[length])) ++length;
    // Sends a whole character at a time, as half a UTF-8 sequence would not be valid text.
    mWindow->Post(TextInput{std::string(text.substr(0, length))});
    text.remove_prefix(length);
  }
  Frames(kSettlingFrames);
}

void Driver::PressKey(Key key) {
  mWindow->Post(KeyInput{.key = key});
  // Keys before Escape have their character as their value, so they also arrive as text: q posts
  // the key and then "q".
  if (key < Key::Escape) mWindow->Post(TextInput{std::string(1, static_cast<char>(key))});
  Frames(kSettlingFrames);
}

}  // namespace quill
