#include "drive/driver.h"

#include <fmt/ranges.h>

#include "app/client.h"
#include "drive/world.h"
#include "net/protocol/client_account.h"
#include "platform/credentials.h"

namespace quill {
namespace {

/// The peers in this process answer at any address.
constexpr const char* kLocalAddress = "127.0.0.1:9000";

}  // namespace

// Copies the options instead of moving them: the order in which the two arguments are evaluated is
// not fixed, and the first one still reads them.
Driver::Driver(DriverOptions options)
    : Driver(std::make_shared<World>(options.peer, options.seed), options) {}

Driver::Driver(Driver& other, DriverOptions options) : Driver(other.mWorld, std::move(options)) {}

// The later initialisers read mOptions and mWorld rather than the moved-from parameters, so both
// members must stay declared before mLink and the rest.
Driver::Driver(std::shared_ptr<World> world, DriverOptions options)
    : mOptions(std::move(options)),
      mWorld(std::move(world)),
      mLink(std::make_shared<Link>(mOptions.scriptOverSocket ? MakeWebSocketFactory() : mWorld->MakeSockets(),
                                   mWorld->GetClock())),
      mAudio(std::make_shared<RecordingAudio>(mWorld->GetClock())),
      mHttp(std::make_shared<CannedHttp>(mWorld->GetClock())),
      mCredentials(MakeMemoryCredentials()) {
  // The folder belongs to the driver, not to the client, so a restarted client finds its files
  // again. DataDir dereferences this option, so it must be set before Start.
  if (!mOptions.client.dataDir) mOptions.client.dataDir = mTempDir.emplace().Path();
  if (!mOptions.client.server && !mOptions.useBootServer) mOptions.client.server = kLocalAddress;
  mLink->keepsReceived = mOptions.keepHistory;
  mLink->direct = mOptions.scriptOverSocket || GetPeer() == Peer::Remote;
  // The client must exist before the driver joins the world, since StepClient reaches into it. The
  // destructor goes the other way round: it leaves first and then stops.
  Start();
  mWorld->Join(*this);
}

Driver::~Driver() {
  mWorld->Leave(*this);
  Stop();
}

void Driver::Start() {
  Platform platform = MakeBarePlatform(mOptions.client.MakeDevice(), DataDir());
  platform.randomSeed = mOptions.seed;
  platform.clock = mWorld->GetClock();
  platform.window = mWindow = OpenOffscreenWindow(mOptions.client.WindowSize());
  platform.audio = mAudio;
  platform.sockets = mLink;
  platform.credentials = mCredentials;
  platform.browser = mBrowser;
  if (GetPeer() != Peer::Remote) {
    platform.http = mHttp;
    platform.pinger = mPinger;
  }
  // Runs after the defaults are in place, so whatever it sets on the platform replaces them.
  if (mOptions.prepare) mOptions.prepare(platform);
  mClient = std::make_unique<Client>(std::move(platform), ClientOptions{.server = mOptions.client.server});
  // Against a real server it plays in real time, and draws as a real window does.
  mWindow->DrawInTime(GetPeer() == Peer::Remote);
  GetEngine().onCaught = [this](const std::string& what) { mWorld->NoteCaught(what); };
}

void Driver::Stop() {
  // Tearing the client down may use static classes, which must then mean this client and not
  // another one on the same world. The client is null here when a restart failed in Start.
  if (mClient) mClient->GetEngine().MakeCurrent();
  mClient.reset();
  mAudio->channels = {};
}

void Driver::Restart() {
  Stop();
  Start();
  // Steps nothing, but throws if the old client's end or the new one's start had an exception
  // caught.
  Frames(0);
}

Engine& Driver::GetEngine() {
  mClient->GetEngine().MakeCurrent();
  return mClient->GetEngine();
}

PracticeServer& Driver::GetServer() {
  if (mWorld->GetServer() == nullptr) Fail("the peer is not the practice server");
  return *mWorld->GetServer();
}

Peer Driver::GetPeer() const { return mWorld->GetPeer(); }

std::vector<std::string> Driver::Sounds() { return std::exchange(mAudio->played, {}); }

void Driver::Fail(std::string_view reason) {
  throw DriveError(fmt::format("{} (state {}; pages [{}])", reason, State(), fmt::join(Pages(), ", ")));
}

// Time.

void Driver::StepClient(double elapsed) {
  // A suspended client does not pump its link either, so what the peer sends meanwhile waits.
  if (mSuspended || HasQuit()) return;
  if (!mOptions.keepHistory) {
    mLog.Clear();
    mAudio->played.clear();
  }
  // The link is pumped first, so that the step can take what has arrived by now. With eachFrame
  // set, the client moves on only if that function calls the step it is given.
  const auto step = [&] {
    mLink->Pump();
    GetEngine().Step(elapsed);
  };
  if (eachFrame) {
    eachFrame(step);
  } else {
    step();
  }
}

void Driver::Advance(int frames) {
  for (int i = 0; i < frames; ++i) mWorld->Step();
  // The world may have stepped another client last, so this one is made current again for the code
  // that follows.
  GetEngine().MakeCurrent();
}

// Looks for caught exceptions after each frame, and once even when no frame is asked for: a count
// of 3 gives three rounds of Advance(1), a count of 0 one round of Advance(0). What it reports may
// come from any client of the world.
void Driver::Frames(int count) {
  do {
    Advance(std::min(count, 1));
    if (const auto caught = mWorld->TakeCaught()) Fail("the client threw: " + *caught);
  } while (--count > 0);
}

double Driver::Now() const { return mWorld->GetClock()->RealTime(); }

void Driver::Wait(double seconds) {
  // Half a frame is taken off so that rounding in the clock cannot add a frame. For three frames'
  // time the end lies at 2.5 frames, so the loop runs at 0, 1 and 2 and stops at 3, or just short
  // of it.
  const double end = Now() + seconds - Engine::kFrameTime / 2;
  while (Now() < end) Frames(1);
}

void Driver::UntilTrue(const std::function<bool()>& condition, double seconds, std::string_view what) {
  const double end = Now() + seconds - Engine::kFrameTime / 2;
  // The condition is tested before any frame runs and again before each look at the deadline, so
  // one that comes true in the last frame still counts.
  for (Frames(0); !condition(); Frames(1)) {
    if (Now() >= end) Fail(fmt::format("waited {} s in vain for {}", seconds, what));
  }
}

void Driver::Until(const Target& target, double seconds) {
  UntilTrue([&] { return IsVisible(target); }, seconds, target.Name());
}

void Driver::UntilGone(const Target& target, double seconds) {
  UntilTrue([&] { return !IsVisible(target); }, seconds, target.Name() + " to go");
}

void Driver::UntilState(std::string_view state, double seconds) {
  UntilTrue([&] { return State() == state; }, seconds, state);
  // The state's scene loads in the next frame.
  Frames(1);
}

void Driver::Suspend(double seconds, const std::function<void()>& meanwhile) {
  mWindow->Post(FocusInput{false});
  // The client needs this frame to handle the loss of focus, because once mSuspended is set it
  // gets none. Advance leaves caught exceptions to the Frames call at the end, when the client is
  // running again.
  Advance(1);
  mSuspended = true;
  Advance(FramesIn(seconds));
  if (meanwhile) meanwhile();
  mSuspended = false;
  mWindow->Post(FocusInput{true});
  Frames(kSettlingFrames);
}

// The wire.

std::vector<std::string> Driver::Sent() { return std::exchange(mLink->sent, {}); }

std::vector<std::string> Driver::Sent(int command) {
  std::vector<std::string> taken;
  // Sent empties the link's list first, so the loop can put the other frames back into it, in
  // their old order. With A, B, A sent, asking for A takes both and leaves B.
  for (std::string& frame : Sent())
    (CommandOf(frame) == command ? taken : mLink->sent).push_back(std::move(frame));
  return taken;
}

std::vector<std::string> Driver::Requests() {
  Sent(ClientProto::CMD_HEARTBEAT);
  return Sent();
}

std::string Driver::UntilSent(int command, double seconds) {
  std::vector<std::string>& sent = mLink->sent;
  // Kept from one frame to the next, so that frames already looked at are not parsed again. This
  // counts on nobody emptying the list during the wait.
  std::size_t index = 0;
  const auto found = [&] {
    while (index < sent.size() && CommandOf(sent[index]) != command) ++index;
    return index < sent.size();
  };
  UntilTrue(found, seconds, fmt::format("command {} to be sent", command));
  std::string frame = std::move(sent[index]);
  sent.erase(sent.begin() + static_cast<std::ptrdiff_t>(index));
  return frame;
}

void Driver::Recv(std::string frame) {
  if (!mLink->IsConnected()) {
    // Inject throws when there is no connection. The settling frames after the wait let the client
    // deal with being connected before the frame reaches it.
    UntilTrue([this] { return mLink->IsConnected(); }, kPatience, "a connection");
    Frames(kSettlingFrames);
  }
  mLink->Inject(std::move(frame));
  Frames(kSettlingFrames);
}

void Driver::Drop() {
  // Cut does nothing when there is no socket, so this check is what makes a pointless cut show up.
  if (!mLink->IsConnected()) Fail("there is no connection to cut");
  mLink->Cut();
  Frames(kSettlingFrames);
}

}  // namespace quill
