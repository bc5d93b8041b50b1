#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quill {

/// One echo request. Destroying it cancels it.
class Ping {
 public:
  virtual ~Ping() = default;
  /// The round trip in milliseconds; none yet, or never when the host or the system refuses.
  virtual std::optional<int> RoundTrip() = 0;
};

class Pinger {
 public:
  virtual ~Pinger() = default;
  virtual std::unique_ptr<Ping> Send(const std::string& host) = 0;
};

std::unique_ptr<Pinger> MakePinger();

}  // namespace quill
