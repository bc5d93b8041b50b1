/*
 * Sets up the clock and the peer that several drivers share, and moves them all on by one frame
 * per Step. With a remote peer time is real and the pacer sets the beat; otherwise a virtual clock
 * advances by a fixed frame.
 */
#include "drive/world.h"

#include "drive/peers.h"

namespace quill {

World::World(Peer peer, std::uint32_t seed) : mPeer(peer) {
  if (peer == Peer::Remote) {
    mClock = MakeSystemClock();
  } else {
    mClock = mVirtualClock = std::make_shared<VirtualClock>();
  }
  if (peer == Peer::Practice) mServer.emplace(seed, mClock->UnixTime());
}

std::unique_ptr<WebSocketFactory> World::MakeSockets() {
  if (mServer) return MakePracticePeer(*mServer);
  return mPeer == Peer::Script ? MakeScriptPeer() : MakeWebSocketFactory();
}

void World::Step() {
  const double elapsed = mVirtualClock ? Engine::kFrameTime : mPacer.WaitForFrame();
  if (mVirtualClock) mVirtualClock->Advance(elapsed);
  // Follows the clock's advance, so that server and clients work at the same time within a frame.
  if (mServer) mServer->AdvanceTo(std::chrono::milliseconds(std::llround(mClock->RealTime() * 1000)));
  for (Driver* driver : mDrivers) driver->StepClient(elapsed);
}

void World::NoteCaught(const std::string& what) {
  if (!mCaught) mCaught = what;
}

}  // namespace quill
