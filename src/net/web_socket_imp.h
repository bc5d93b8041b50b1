#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/signal.h"

namespace quill {

/// The one connection to the game server. Its listeners are called on the main thread only.
class WebSocketImp {
 public:
  /// The result of an attempt that a `Close` or a newer `Connect` overtook.
  static constexpr std::string_view kAbandoned = "we can not connect";

  struct Listeners {
    /// Once for each `Connect`: empty for success, else the failure.
    Signal<const std::string&> mConnectEvent;
    /// An open connection failed. Messages that were still queued are lost with it.
    Signal<const std::string&> mErrorEvent;
    /// A message: the listener may take the text, so that a long one is let go as soon as it is read.
    Signal<std::string&> mRecvStringEvent;
    Signal<std::string&> mRecvByteEvent;
  };
  static Listeners& Events();

  /// Closes the present connection and starts a new one; `bUseByte` chooses who is told of its messages.
  static void Connect(const std::string& strUri, bool bUseByte);
  /// Tells no listener.
  static void Close();
  /// Both send one binary message, and throw when there is no connection.
  static void SendString(std::string_view strData) { SendByte(strData); }
  static void SendByte(std::string_view byteData);
  /// Hands on the messages that have arrived, oldest first, while `wantsMore` holds; the rest wait in the
  /// socket, which reads no more while they wait. Call it once a frame.
  static void RunWebSocket(const std::function<bool()>& wantsMore);
  /// Changes whenever the connection does.
  static unsigned Generation();
};

}  // namespace quill
