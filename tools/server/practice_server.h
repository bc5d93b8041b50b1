#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quill::server {
class House;
}

namespace quill {

/// The practice card room as a plain function of frames and time: it has no socket, thread or clock.
class PracticeServer {
 public:
  /// Never reused, and never 0. A closed or unknown one is harmless in every call.
  using ConnectionId = std::uint64_t;

  /// `startUnixTime` is the wall clock, in seconds, at elapsed time 0. Equal seeds and inputs play alike.
  PracticeServer(std::uint64_t seed, std::int64_t startUnixTime);
  ~PracticeServer();

  [[nodiscard]] ConnectionId Open();
  /// The peer has gone. Its account keeps its seat for a while, so that it can reconnect.
  void Close(ConnectionId connection);

  /// Handles a client's frame at the present time. The answers wait for `TakeFrames`.
  void Receive(ConnectionId connection, std::string_view frame);

  /// Runs all that is due by `elapsed`, counted from construction. One comparison when nothing is.
  void AdvanceTo(std::chrono::milliseconds elapsed);

  /// The frames for this connection since the last call, oldest first.
  [[nodiscard]] std::vector<std::string> TakeFrames(ConnectionId connection);

  /// True once the server has ended the connection and its last frame was taken; the host then closes it.
  [[nodiscard]] bool IsClosed(ConnectionId connection) const;

 private:
  friend class PracticeInspector;

  std::unique_ptr<server::House> mHouse;
};

}  // namespace quill
