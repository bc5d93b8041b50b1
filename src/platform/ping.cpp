/*
 * Measures how long a host takes to answer an ICMP echo. Each ping runs the name lookup and the
 * exchange on a thread of its own, which hands the result over through a future that the caller
 * polls. A failed lookup, send or wait gives an empty result, so the caller cannot tell it from a
 * reply still awaited.
 */
#include "platform/ping.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

namespace quill {
namespace {

constexpr int kPatienceMilliseconds = 5000;

/// The kernel fills in the identifier and the checksum, and hands this socket only its own replies.
std::optional<int> Exchange(int socket, const addrinfo& target) {
  using namespace std::chrono;
  // The echo headers of ICMP and ICMPv6 share one eight-byte layout, so this struct serves both
  // and only the type differs.
  icmphdr echo{};
  echo.type = target.ai_family == AF_INET6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
  const auto start = steady_clock::now();
  if (sendto(socket, &echo, sizeof echo, 0, target.ai_addr, target.ai_addrlen) < 0) return std::nullopt;
  pollfd reply{.fd = socket, .events = POLLIN};
  if (poll(&reply, 1, kPatienceMilliseconds) <= 0) return std::nullopt;
  // Readiness from poll does not guarantee a datagram, so a blocking receive here could outlast
  // the patience.
  if (recv(socket, &echo, sizeof echo, MSG_DONTWAIT) < 0) return std::nullopt;
  return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

std::optional<int> Measure(const std::string& host) {
  const addrinfo hints{.ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> target(found, freeaddrinfo);
  // Only the first address found is tried, and its family picks the protocol.
  const int protocol = target->ai_family == AF_INET6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
  const int socket = ::socket(target->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, protocol);
  if (socket < 0) return std::nullopt;
  const auto roundTrip = Exchange(socket, *target);
  close(socket);
  return roundTrip;
}

class IcmpPing final : public Ping {
 public:
  explicit IcmpPing(const std::string& host) {
    // Detached, so that dropping a ping never waits for the name lookup or the reply.
    std::packaged_task task([host] { return Measure(host); });
    mResult = task.get_future();
    std::thread(std::move(task)).detach();
  }

  std::optional<int> RoundTrip() override {
    const bool ready = mResult.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    return ready ? mResult.get() : std::nullopt;
  }

 private:
  // Shared, because get() empties a plain future, and RoundTrip may be asked again once the result
  // is in.
  std::shared_future<std::optional<int>> mResult;
};

class IcmpPinger final : public Pinger {
 public:
  std::unique_ptr<Ping> Send(const std::string& host) override { return std::make_unique<IcmpPing>(host); }
};

}  // namespace

std::unique_ptr<Pinger> MakePinger() { return std::make_unique<IcmpPinger>(); }

}  // namespace quill
