/*
 * Runs one application frame by frame and holds the per-engine state that the static classes reach
 * through `Engine::Get`. `Step` advances the game clock, follows the window's size, swaps in a
 * requested scene, feeds window events to the input router and then drives the lifecycle,
 * sequences and tweens in a fixed order. `Draw` paints separately, and just when something was
 * invalidated since the last drawing. `Time`, `Random` and `Screen` are thin front ends on that
 * state and the platform. They need a current engine on the calling thread, and `Get` throws
 * without one.
 */
#include "engine/engine.h"

#include <atomic>
#include <fstream>
#include <random>

#include "engine/canvas.h"
#include "engine/input_router.h"
#include "engine/lifecycle.h"
#include "engine/painter.h"
#include "engine/sequence_scheduler.h"
#include "engine/templates.h"
#include "engine/tween_player.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace quill {
namespace {

/// After a stall the game clock skips no more than this.
constexpr double kLongestFrame = 1.0 / 3;

thread_local Engine* currentEngine = nullptr;

struct GameClock {
  double now = 0;
  float delta = 0;
  std::int64_t frame = -1;
};

struct Dice {
  std::mt19937 generator{GetPlatform().randomSeed};
};

struct Display {
  Vec2 size;
  Screen::Orientations allowed = Screen::Orientations::Landscape;
  /// How the screen was held before it was made to turn.
  std::optional<bool> heldUpright;
};

// Looks at the direct children before going deeper, so a near match beats an earlier but deeper
// one. Hidden children are skipped with all that is below them.
Ref<Node> FindShown(const Node& parent, std::string_view name) {
  for (const auto& child : parent.OwnedChildren()) {
    if (child->IsShown() && child->Name() == name) return child.get();
  }
  for (const auto& child : parent.OwnedChildren()) {
    if (Ref<Node> found = child->IsShown() ? FindShown(*child, name) : nullptr) return found;
  }
  return {};
}

void FollowWindowSize(Engine& engine) {
  const Vec2 pixels = engine.GetPlatform().window->PixelSize();
  // At least one pixel each way, so that a window without area never gives the root a size of
  // zero.
  const Vec2 size{std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
  if (std::exchange(engine.State<Display>().size, size) == size) return;
  engine.Root().SetSize(size / DefaultScaleFactor());
  for (const Ref<CanvasScaler>& scaler : engine.Root().GetComponentsInChildren<CanvasScaler>(true))
    scaler->Refit();
  engine.Invalidate();
}

}  // namespace

Engine::Engine(Platform platform) : mPlatform(std::move(platform)) {
  MakeCurrent();
  FollowWindowSize(*this);
}

Engine::~Engine() {
  Engine* const previous = currentEngine == this ? nullptr : currentEngine;
  MakeCurrent();
  Lifecycle::Get().DestroyEverything();
  SequenceScheduler::Get().Clear();
  TweenPlayer::Get().Clear();
  // The newest state goes first. Its slot is emptied before it is destroyed at the end of the
  // pass, so a destructor that asks for the same state gets a fresh one, which this loop then
  // destroys too.
  while (!mOwnedStates.empty()) {
    const std::shared_ptr<void> state = std::move(mOwnedStates.back());
    mOwnedStates.pop_back();
    std::ranges::replace(mStates, state.get(), nullptr);
  }
  currentEngine = previous;
}

Engine& Engine::Get() {
  if (!currentEngine) throw std::logic_error("no engine is running");
  return *currentEngine;
}

void Engine::MakeCurrent() { currentEngine = this; }

std::size_t Engine::NextStateSlot() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void Engine::KeepState(std::size_t slot, std::shared_ptr<void> state) {
  // Slots are numbered across all engines, so this one may have null gaps for types it has not
  // used yet.
  if (slot >= mStates.size()) mStates.resize(slot + 1);
  mStates[slot] = state.get();
  mOwnedStates.push_back(std::move(state));
}

void Engine::Step(double elapsedSeconds) {
  MakeCurrent();
  const double delta = std::clamp(elapsedSeconds, 0.0, kLongestFrame);
  GameClock& clock = State<GameClock>();
  clock = {clock.now + delta, static_cast<float>(delta), clock.frame + 1};
  Lifecycle& lifecycle = State<Lifecycle>();

  FollowWindowSize(*this);
  if (mNextScene) Guard([this] { SwapScene(); });
  PumpInput();
  // Whole steps are paid and the rest is carried over: at 1/60 s a frame, the first runs none and
  // the second, owing 0.0333 s, runs one and keeps 0.0133 s.
  for (mFixedDebt += delta; mFixedDebt >= kFixedStep; mFixedDebt -= kFixedStep) lifecycle.RunFixedUpdates();
  lifecycle.RunStarts();
  lifecycle.RunUpdates();
  State<SequenceScheduler>().RunFrame();
  State<TweenPlayer>().Update(clock.delta);
  // What a message opened in this frame must not be drawn before it has started.
  lifecycle.RunStarts();
  lifecycle.RunLateUpdates();
  lifecycle.FreeDestroyed();
  lifecycle.RunLayout();
  State<SequenceScheduler>().RunEndOfFrame();
}

void Engine::PumpInput() {
  InputRouter& router = State<InputRouter>();
  router.BeginFrame();
  while (const std::optional<Input> input = mPlatform.window->Poll()) {
    std::visit(
        [&]<class T>(const T& event) {
          if constexpr (std::is_same_v<T, QuitInput>) {
            Quit();
          } else if constexpr (std::is_same_v<T, RedrawInput>) {
            FollowWindowSize(*this);
            Invalidate();
          } else if constexpr (std::is_same_v<T, FocusInput>) {
            if (!event.focused) router.CancelPresses();
            State<Lifecycle>().NotifyFocus(event.focused);
          } else {
            router.Handle(event);
          }
        },
        *input);
  }
  router.EndFrame();
}

void Engine::SwapScene() {
  // The request is cleared first, so a scene that fails to load is not tried again every frame,
  // and a `LoadScene` call made during the swap counts for the next one.
  const std::string name = *std::exchange(mNextScene, std::nullopt);
  State<Lifecycle>().DestroyScene();
  mSceneName = name;
  if (!Instantiate("Scenes/" + name, {}, name)) throw std::runtime_error("there is no scene " + name);
}

bool Engine::Draw() {
  MakeCurrent();
  // Cleared before painting, so an `Invalidate` during it leads to another drawing.
  if (!std::exchange(mInvalid, false)) return false;
  Guard([this] { mPlatform.window->Draw(Painter::Paint(Root())); });
  return true;
}

Node& Engine::Root() { return State<Lifecycle>().Root(); }

Ref<Node> Engine::Find(std::string_view name) { return FindShown(Root(), name); }

std::optional<std::string> Engine::ReadResource(std::string_view path) const {
  if (!IsResourcePath(path)) return {};
  std::ifstream file(mPlatform.resourceDir / path, std::ios::binary);
  if (!file) return {};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void Engine::ReleaseUnusedResources() { mPlatform.window->ReleaseUnused(); }

void Engine::ReportCaught(const std::exception& error) const {
  LogError("Caught: {}", error.what());
  if (onCaught) onCaught(error.what());
}

bool IsResourcePath(std::string_view path) {
  // A leading slash would make the joined path ignore the folder. Two dots are refused anywhere,
  // even inside a name such as "a..b".
  return !path.empty() && path.front() != '/' && path.find("..") == path.npos && path.find('\0') == path.npos;
}

double Time::Now() { return Engine::Get().State<GameClock>().now; }
float Time::Delta() { return Engine::Get().State<GameClock>().delta; }
double Time::Real() { return GetPlatform().clock->RealTime(); }
std::int64_t Time::Unix() { return GetPlatform().clock->UnixTime(); }
std::int64_t Time::LocalUnix() { return Unix() + GetPlatform().clock->UtcOffset(); }
double Time::LocalSeconds() { return GetPlatform().clock->UnixSeconds() + GetPlatform().clock->UtcOffset(); }
std::int64_t Time::FrameCount() { return std::max<std::int64_t>(Engine::Get().State<GameClock>().frame, 0); }

int Random::Range(int min, int max) {
  // The distribution includes both ends, hence `max - 1`: `Range(0, 3)` gives 0, 1 or 2.
  return max > min ? std::uniform_int_distribution(min, max - 1)(Engine::Get().State<Dice>().generator) : min;
}

float Random::Range(float min, float max) {
  return max > min ? std::uniform_real_distribution(min, max)(Engine::Get().State<Dice>().generator) : min;
}

Vec2 Screen::Size() { return Engine::Get().State<Display>().size; }

void Screen::Allow(Orientations orientations) {
  Display& display = Engine::Get().State<Display>();
  display.allowed = orientations;
  // The way the screen was held outlasts several forced turns. From landscape, `Portrait` stores
  // false and turns; `Any` then takes that false back, finds the window upright and turns again.
  const bool heldUpright = std::exchange(display.heldUpright, {}).value_or(IsPortrait());
  const bool isFree = orientations == Orientations::Any;
  const bool upright = isFree ? heldUpright : orientations == Orientations::Portrait;
  if (upright != heldUpright) display.heldUpright = heldUpright;
  if (upright != IsPortrait()) Turn();
}

void Screen::Turn() {
  Engine& engine = Engine::Get();
  engine.GetPlatform().window->Turn();
  FollowWindowSize(engine);
}

Screen::Orientations Screen::Allowed() { return Engine::Get().State<Display>().allowed; }

}  // namespace quill
