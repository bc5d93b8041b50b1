#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "drive/driver.h"
#include "server/practice_server.h"

namespace quill {

/// What the clients of one test share: the clock, the peer and the beat of the frames.
class World {
 public:
  World(Peer peer, std::uint32_t seed);

  Peer GetPeer() const { return mPeer; }
  const std::shared_ptr<Clock>& GetClock() const { return mClock; }
  /// Empty unless the peer is the practice server.
  PracticeServer* GetServer() { return mServer ? &*mServer : nullptr; }
  std::unique_ptr<WebSocketFactory> MakeSockets();

  void Join(Driver& driver) { mDrivers.push_back(&driver); }
  void Leave(Driver& driver) { std::erase(mDrivers, &driver); }
  /// One frame of the server and of every client.
  void Step();

  void NoteCaught(const std::string& what);
  /// The first exception that any engine has caught since the last call.
  std::optional<std::string> TakeCaught() { return std::exchange(mCaught, std::nullopt); }

 private:
  Peer mPeer;
  std::shared_ptr<VirtualClock> mVirtualClock;  ///< empty in real time
  std::shared_ptr<Clock> mClock;
  FramePacer mPacer;
  std::optional<PracticeServer> mServer;
  std::vector<Driver*> mDrivers;
  std::optional<std::string> mCaught;
};

}  // namespace quill
