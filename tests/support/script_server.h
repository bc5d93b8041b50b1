#pragma once

// The script's side over a real socket: a server in a process of its own, so that what it makes and sends
// counts against it and not against the client. It answers heartbeats, and sends its messages when told.

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "drive/link.h"
#include "net/protocol/client_envelope.h"
#include "support/process.h"

namespace quill {

/// Makes one message. A message is made only when it is sent, as a server does, so that nothing but the
/// client holds it.
using MessageMaker = std::function<std::string()>;

namespace script_server {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

/// The line that asks for the messages, and the one that says they have all been written, with the number of
/// frames written on the connection by then.
constexpr std::string_view kSend = "send";
constexpr std::string_view kSent = "sent ";

/// One connection. Its frames are written one at a time, each made just before it goes.
class Session : public std::enable_shared_from_this<Session> {
 public:
  explicit Session(Tcp::socket socket) : mStream(std::move(socket)) {}

  void Start() {
    mStream.text(true);
    mStream.async_accept([self = shared_from_this()](ErrorCode error) {
      if (!error) self->Read();
    });
  }

  /// `done` is told once they have all been written.
  void Queue(std::vector<MessageMaker> texts, std::function<void(std::size_t)> done) {
    for (MessageMaker& text : texts) mOutbox.push_back(std::move(text));
    mDone = std::move(done);
    Write();
  }

 private:
  void Read() {
    mStream.async_read(mBuffer, [self = shared_from_this()](ErrorCode error, std::size_t) {
      if (error) return;
      const std::string frame = boost::beast::buffers_to_string(self->mBuffer.data());
      self->mBuffer.clear();
      if (CommandOf(frame) == ClientProto::CMD_HEARTBEAT) {
        self->mOutbox.emplace_back([] { return std::string(R"({"cmd":50,"tstamp":0})"); });
        self->Write();
      }
      self->Read();
    });
  }

  void Write() {
    if (mIsWriting) return;
    if (mOutbox.empty()) {
      if (mDone) std::exchange(mDone, {})(mWritten);
      return;
    }
    mIsWriting = true;
    mWriting = mOutbox.front()();
    mOutbox.pop_front();
    mStream.async_write(asio::buffer(mWriting), [self = shared_from_this()](ErrorCode error, std::size_t) {
      if (error) return;
      std::string().swap(self->mWriting);
      ++self->mWritten;
      self->mIsWriting = false;
      self->Write();
    });
  }

  websocket::stream<Tcp::socket> mStream;
  boost::beast::flat_buffer mBuffer;
  std::deque<MessageMaker> mOutbox;
  std::string mWriting;
  bool mIsWriting = false;
  std::size_t mWritten = 0;
  std::function<void(std::size_t)> mDone;
};

class Server {
 public:
  explicit Server(std::vector<MessageMaker> texts) : mTexts(std::move(texts)) {}

  /// Prints its port, then serves until its standard input ends.
  void Run() {
    std::cout << mAcceptor.local_endpoint().port() << std::endl;
    Accept();
    std::thread([this] {
      for (std::string line; std::getline(std::cin, line);) {
        if (line == kSend) asio::post(mContext, [this] { SendTexts(); });
      }
      asio::post(mContext, [this] { mContext.stop(); });
    }).detach();
    mContext.run();
  }

 private:
  void Accept() {
    mAcceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
      if (error) return;
      mSession = std::make_shared<Session>(std::move(socket));
      mSession->Start();
      Accept();
    });
  }

  void SendTexts() {
    if (!mSession) return;
    mSession->Queue(mTexts, [](std::size_t written) { std::cout << kSent << written << std::endl; });
  }

  std::vector<MessageMaker> mTexts;
  asio::io_context mContext;
  Tcp::acceptor mAcceptor{mContext, {asio::ip::make_address("127.0.0.1"), 0}};
  std::shared_ptr<Session> mSession;
};

}  // namespace script_server

/// Serves `texts` from this process; see `ScriptServer`.
inline void ServeScript(std::vector<MessageMaker> texts) { script_server::Server(std::move(texts)).Run(); }

/// A program that calls `ServeScript`, run in a process of its own.
class ScriptServer {
 public:
  explicit ScriptServer(std::vector<std::string> program)
      : mProcess(std::move(program), true), mAddress("127.0.0.1:" + mProcess.ReadLine()) {
    mReader = std::thread([this] {
      for (std::string line; !(line = mProcess.ReadLine()).empty();) {
        if (line.starts_with(script_server::kSent))
          mWritten = std::stol(line.substr(script_server::kSent.size()));
      }
    });
  }
  ~ScriptServer() {
    mProcess.EndInput();
    mReader.join();
  }
  ScriptServer(const ScriptServer&) = delete;
  ScriptServer& operator=(const ScriptServer&) = delete;

  /// "127.0.0.1:PORT".
  const std::string& Address() const { return mAddress; }
  /// Sends its messages to the client that connected last, back to back.
  void Send() {
    mWritten = -1;
    mProcess.WriteLine(script_server::kSend);
  }
  /// Once they have all been written: how many frames had gone out on the connection by then.
  std::optional<std::size_t> Written() const {
    const long written = mWritten;
    return written < 0 ? std::nullopt : std::optional<std::size_t>(written);
  }

 private:
  Process mProcess;
  std::string mAddress;
  std::atomic<long> mWritten = -1;
  std::thread mReader;
};

}  // namespace quill
