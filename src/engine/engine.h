#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "platform/platform.h"

namespace quill {

/// One running application: its scene tree, its frame loop and the state of its static classes.
class Engine {
 public:
  static constexpr double kFrameTime = 1.0 / 60;
  static constexpr double kFixedStep = 0.02;

  /// The new engine is the current one.
  explicit Engine(Platform platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that scripts mean. With several in a process, the last that was made current or stepped.
  static Engine& Get();
  void MakeCurrent();

  Platform& GetPlatform() { return mPlatform; }

  /// This application's one `T`, made on first use and destroyed after the scene tree. Static classes and
  /// seams keep their state here.
  template <class T>
  T& State() {
    static const std::size_t slot = NextStateSlot();
    if (slot >= mStates.size() || !mStates[slot]) KeepState(slot, std::make_shared<T>());
    return *static_cast<T*>(mStates[slot]);
  }

  /// One frame but its drawing: input, fixed steps, starts, updates, sequences, tweens and animation,
  /// destruction, layout, end-of-frame waits.
  void Step(double elapsedSeconds = kFrameTime);
  /// Draws when something has changed since the last drawing, and says whether it did.
  bool Draw();
  /// Notes that the picture has changed.
  void Invalidate() { mInvalid = mChanged = true; }
  /// Whether the picture has changed since the last call: the input router then looks again at what lies
  /// under the pointer.
  bool TakeChange() { return std::exchange(mChanged, false); }
  void Quit() { mQuit = true; }
  bool HasQuit() const { return mQuit; }

  /// Replaces the scene by the template "Scenes/" + name at the start of the next frame; the last request
  /// wins.
  void LoadScene(std::string name) { mNextScene = std::move(name); }
  const std::string& SceneName() const { return mSceneName; }
  /// The parent of the scene and of the nodes that survive it.
  Node& Root();
  /// The first shown node of that name.
  Ref<Node> Find(std::string_view name);
  /// The first component of that type on a shown node.
  template <class T>
  Ref<T> FindComponent() {
    return Root().GetComponentInChildren<T>();
  }

  /// The bytes of a built-in resource file, such as "CsvBin/language.bytes".
  std::optional<std::string> ReadResource(std::string_view path) const;
  /// Frees the loaded resources that nothing on the screen uses.
  void ReleaseUnusedResources();

  /// Runs `step`; what it throws is logged and reported to `onCaught`.
  template <class Step>
  void Guard(Step&& step) {
    try {
      step();
    } catch (const std::exception& error) {
      ReportCaught(error);
    }
  }
  /// A test listens here, to fail.
  std::function<void(const std::string& what)> onCaught;

 private:
  static std::size_t NextStateSlot();
  void KeepState(std::size_t slot, std::shared_ptr<void> state);
  void ReportCaught(const std::exception& error) const;
  void PumpInput();
  void SwapScene();

  Platform mPlatform;
  std::vector<void*> mStates;
  std::vector<std::shared_ptr<void>> mOwnedStates;
  std::optional<std::string> mNextScene;
  std::string mSceneName;
  double mFixedDebt = 0;
  bool mInvalid = true;
  bool mChanged = true;
  bool mQuit = false;
};

inline Platform& GetPlatform() { return Engine::Get().GetPlatform(); }

/// Whether a path from outside stays below the folder that it is joined to.
bool IsResourcePath(std::string_view path);

namespace Time {

/// What waits and tweens forgive of the game clock, so that sixty steps of 1/60 s count as a second whatever
/// the rounding.
inline constexpr double kSlack = 1e-5;

/// Seconds on the game clock, which stands still between frames and while the application is paused.
double Now();
/// The game time that this frame covers.
float Delta();
/// Seconds since start-up on the real-time clock.
double Real();
/// Seconds since 1970 in UTC.
std::int64_t Unix();
/// Seconds since 1970 as the device's local clock shows them.
std::int64_t LocalUnix();
/// The same with their fraction.
double LocalSeconds();
/// 0 in the first frame.
std::int64_t FrameCount();

}  // namespace Time

namespace Random {

/// From `min` up to, but without, `max`; `min` when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random

namespace Screen {

enum class Orientations { Landscape, Portrait, Any };

/// In pixels.
Vec2 Size();
inline bool IsPortrait() { return Size().y >= Size().x; }
/// The ways in which the screen may be held; landscape at first. A window of another shape is turned, and
/// turned back once any way is allowed.
void Allow(Orientations orientations);
Orientations Allowed();
/// Swaps the window's width and height; `Size` follows at once.
void Turn();

}  // namespace Screen
}  // namespace quill
