#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "server/account.h"

namespace quill::server {

/// Hands each frame, decoded, to the handler of its command. What does not decode is dropped.
class Router {
 public:
  /// `handler(Connection&, const Request&)` serves anybody. What it returns, if anything, is the answer.
  template <class Request, class Handler>
  void OnAnybody(Handler handler) {
    mRoutes[Request{}.cmd] = [handler](Connection& connection, std::string_view frame) {
      if (const auto request = FromJson<Request>(frame)) Call(handler, connection, *request);
    };
  }

  /// As `OnAnybody` for `handler(Account&, const Request&)`, which serves only those signed in.
  template <class Request, class Handler>
  void On(Handler handler) {
    OnAnybody<Request>([handler](Connection& connection, const Request& request) {
      if (connection.account) Call(handler, *connection.account, request);
    });
  }

  void Route(Connection& connection, std::string_view frame) const {
    const auto envelope = FromJson<Envelope>(frame);
    const auto route = envelope ? mRoutes.find(envelope->cmd) : mRoutes.end();
    if (route != mRoutes.end()) route->second(connection, frame);
  }

 private:
  struct Envelope {
    int cmd = 0;
    QUILL_FIELDS(cmd)
  };

  template <class Handler, class Sender, class Request>
  static void Call(const Handler& handler, Sender& sender, const Request& request) {
    if constexpr (std::is_void_v<decltype(handler(sender, request))>) {
      handler(sender, request);
    } else {
      sender.Send(handler(sender, request));
    }
  }

  std::map<int, std::function<void(Connection&, std::string_view)>> mRoutes;
};

}  // namespace quill::server
