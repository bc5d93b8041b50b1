#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "drive/link.h"
#include "drive/stand_ins.h"
#include "drive/target.h"
#include "engine/engine.h"
#include "platform/log_recorder.h"
#include "platform/temp_dir.h"
#include "platform/window.h"

namespace quill {

class Client;
class PracticeServer;
class World;

/// `Remote` is the server at `client.server`, in real time.
enum class Peer { Practice, Script, Remote };

struct DriverOptions {
  Peer peer = Peer::Practice;
  std::uint32_t seed = 1;  ///< of the client and of the practice server
  LaunchOptions client;
  /// Runs before each start of the client: the place for settings, the device, or a member of one's own.
  std::function<void(Platform&)> prepare;
  /// Without `client.server`, leaves the address to the boot configuration instead of giving one.
  bool useBootServer = false;
  /// Keeps the log, the sounds and the received frames. A long run that measures memory does without.
  bool keepHistory = true;
  /// With the script peer: the script's side is a server at `client.server` over a real socket, which answers
  /// heartbeats and sends what it has itself; `Recv` still hands a frame over directly.
  bool scriptOverSocket = false;
};

/// Plays the real client without a window. A method that cannot do its job throws `DriveError`, and so does
/// one during which the engine caught an exception. No frame has run when the constructor returns.
class Driver {
 public:
  static constexpr double kPatience = 30;
  static constexpr double kDragSeconds = 0.5;
  static constexpr double kDoubleClickGap = 0.05;

  explicit Driver(DriverOptions options = {});
  /// A further client on the peer and the clock of `other`. Whichever of them runs frames, all do.
  Driver(Driver& other, DriverOptions options);
  ~Driver();

  // Time.

  void Frames(int count);
  void Wait(double seconds);
  void Until(const Target& target, double seconds = kPatience);
  void UntilGone(const Target& target, double seconds = kPatience);
  void UntilState(std::string_view state, double seconds = kPatience);
  /// `what` names the condition in the failure.
  void UntilTrue(const std::function<bool()>& condition, double seconds = kPatience,
                 std::string_view what = "the condition");
  /// The application loses the focus, gets no frames for `seconds`, and regains it. `meanwhile` runs just
  /// before it is back, and what it injects arrives in the first frame.
  void Suspend(double seconds, const std::function<void()>& meanwhile = {});
  double Now() const;

  // Input. Each of these runs three more frames, which is enough for a change of state and of scene.

  /// Right after a press at the same place, first waits, as a person looks before pressing again, until a
  /// control that came up since would take the press.
  void Tap(const Target& target);
  /// Runs frames until a press at the target's centre would be taken, which is at once unless it would
  /// follow the last press too quickly; false when the target went out of reach meanwhile.
  bool Settle(const Target& target, double seconds = kPatience);
  /// Two clicks `gap` seconds apart, press to press, where the target is: the second goes to whatever lies
  /// under the pointer by then, at once. `meanwhile` runs once the first press has been handled, and what it
  /// injects arrives in the next frame.
  void DoubleClick(const Target& target, double gap = kDoubleClickGap,
                   const std::function<void()>& meanwhile = {});
  /// `count` clicks `gap` seconds apart, press to press, at the target's centre, the first of them at once,
  /// as from a player who knows where to press and does not stop to look. Each later one goes to whatever
  /// lies under the pointer by then. `meanwhile` runs once each press has been handled, with its index.
  void Clicks(const Target& target, int count, double gap = kDoubleClickGap,
              const std::function<void(int)>& meanwhile = {});
  /// Waits until the target is visible, uncovered and at rest, and taps it.
  void TapWhenReady(const Target& target, double seconds = kPatience);
  /// In design units, y up.
  void Drag(const Target& target, Vec2 by, double seconds = kDragSeconds);
  void Wheel(const Target& target, float notchesUp);
  void Type(const Target& field, std::string_view text);
  /// `Key::Escape`, or a letter: `Key{'q'}`.
  void PressKey(Key key);

  // A held gesture. `Press` runs one frame.

  void Press(const Target& target);
  void Move(Vec2 by, double seconds = kDragSeconds);
  void Release();

  // The screen.

  bool IsVisible(const Target& target);
  /// The topmost visible match.
  Ref<Node> Find(const Target& target);
  /// All visible matches, back to front.
  std::vector<Ref<Node>> FindAll(const Target& target);
  /// The `T` on or above the topmost visible match: `Get<Toggle>("UILoginPage.mRemembermeToggle")`.
  template <class T>
  Ref<T> Get(const Target& target) {
    Ref<T> component = Find(target)->GetComponentInParent<T>();
    if (!component) Fail(target.Name() + " has no such component");
    return component;
  }
  /// Of a label or an input field; of anything else, its visible labels with spaces between them.
  std::string Text(const Target& target);
  /// The visible labels that are not empty, back to front.
  std::vector<std::string> Texts();
  std::vector<std::string> Texts(const Target& within);
  /// Those of them that end in an ellipsis for want of room.
  std::vector<std::string> CutOffTexts();
  /// Such as "CStateHome".
  std::string State();
  /// Their paths, from the bottom up.
  std::vector<std::string> Pages();
  bool HasPage(std::string_view path);
  void Shot(const std::filesystem::path& file);

  // The wire. `GetLink` can also stall it, refuse connects, and lose or repeat frames.

  /// Takes the frames sent since the last call.
  std::vector<std::string> Sent();
  /// Takes only those of one command.
  std::vector<std::string> Sent(int command);
  /// `Sent` without the heartbeats.
  std::vector<std::string> Requests();
  /// Waits for a frame of that command, and takes the oldest.
  std::string UntilSent(int command, double seconds = kPatience);
  /// Waits for a connection if there is none, hands the client the frame, and runs three frames.
  void Recv(std::string frame);
  void Drop();

  /// Runs lines of `quill-drive` commands, and gives what they print without the "ok"s.
  std::string Run(std::string_view script);
  /// Ends the client and starts a new one over the same data folder, credentials, link and peer.
  void Restart();

  // What is around the client.

  /// Also makes this client the one that static classes and singletons mean, as every method does.
  Engine& GetEngine();
  Platform& GetPlatform() { return GetEngine().GetPlatform(); }
  OffscreenWindow& GetWindow() { return *mWindow; }
  Link& GetLink() { return *mLink; }
  PracticeServer& GetServer();
  Peer GetPeer() const;
  RecordingAudio& GetAudio() { return *mAudio; }
  CannedHttp& GetHttp() { return *mHttp; }
  CannedPinger& GetPinger() { return *mPinger; }
  /// The lines of every client in the process.
  LogRecorder& GetLog() { return mLog; }
  /// Takes the names of the clips played since the last call.
  std::vector<std::string> Sounds();
  const std::vector<std::string>& OpenedLinks() const { return mBrowser->opened; }
  const std::filesystem::path& DataDir() const { return *mOptions.client.dataDir; }
  bool HasQuit() { return GetEngine().HasQuit(); }

  /// Runs each of this client's frames from now on, as `eachFrame(step)`, while it is set: a timed run draws
  /// and times every frame that a tap or a wait runs.
  std::function<void(const std::function<void()>& step)> eachFrame;

  /// Throws `DriveError` with the reason and where the client stands.
  [[noreturn]] void Fail(std::string_view reason);

 private:
  friend class World;

  /// A handler runs in the first, the state changes in the second, and the scene loads in the third.
  static constexpr int kSettlingFrames = 3;
  static int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Engine::kFrameTime)); }

  Driver(std::shared_ptr<World> world, DriverOptions options);
  void Start();
  void Stop();
  void StepClient(double elapsed);
  /// Runs frames and leaves what they caught to a later `Frames`, so that a gesture is always completed.
  void Advance(int frames);
  Sighting Sight(const Target& target);
  void PostPointer(PointerInput::Phase phase);
  /// Puts the pointer at the target's centre; fails when that is off screen or covered.
  void Aim(const Target& target);
  void Grab(const Target& target);
  void Slide(Vec2 by, double seconds);
  void LetGo();

  DriverOptions mOptions;
  std::shared_ptr<World> mWorld;
  std::optional<TempDir> mTempDir;
  LogRecorder mLog;
  std::shared_ptr<Link> mLink;
  std::shared_ptr<RecordingAudio> mAudio;
  std::shared_ptr<CannedHttp> mHttp;
  std::shared_ptr<CannedPinger> mPinger = std::make_shared<CannedPinger>();
  std::shared_ptr<RecordingBrowser> mBrowser = std::make_shared<RecordingBrowser>();
  std::shared_ptr<CredentialStore> mCredentials;
  std::shared_ptr<OffscreenWindow> mWindow;
  Vec2 mPointer;            ///< a screen point
  float mPointerScale = 1;  ///< pixels to a design unit where the press began
  bool mSuspended = false;
  std::unique_ptr<Client> mClient;
};

}  // namespace quill
