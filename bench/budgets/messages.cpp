// The longest frame and the peak of memory with each kind of large message that the server may send, up to
// the 16 MiB cap, read and handled in real time: handed to the client in this process, and sent by a server
// of its own over a real socket.

#include <fmt/format.h>

#include "support/large_messages.h"

namespace quill::budgets {
namespace {

std::vector<LargeMessage> Messages() {
  std::vector<LargeMessage> messages = quill::LargeMessages();
  messages.insert(messages.begin(), {"a small message, for comparison", large_messages::InLobby, {[] {
                                       return std::string(R"({"cmd":7777,"body":{"m":1}})");
                                     }}});
  return messages;
}

void Print(const LargeMessage& message, std::string_view road, const MessageTiming& timing) {
  fmt::print(
      "| a message from the server, {}: {} | {:.1f} ms the longest frame ({:.1f} ms without drawing), {:.0f} "
      "MiB at the peak, handled in {:.2f} s; {}, {} heartbeats in 5 s, {} | 50 ms, 90 MiB |\n",
      road, message.name, timing.longestFrame * 1000, timing.longestLogic * 1000, timing.peak,
      timing.handling, timing.shown ? "shown" : "NOT SHOWN", timing.heartbeats,
      timing.resumptions == 0 && timing.connected ? "no reconnect" : "RECONNECTED");
  std::fflush(stdout);
}

}  // namespace

/// Beside them, a small message in the lobby: what the frames and the drawing cost anyway.
void LargeMessages() {
  for (const LargeMessage& message : Messages()) {
    {
      TimedClient client;
      Driver game(client.Options());
      Print(message, "in this process", TimeLargeMessage(game, client, message));
    }
    ScriptServer server({ProgramPath("quill-budgets"), "message server", message.name});
    TimedClient client;
    DriverOptions options = client.Options();
    options.scriptOverSocket = true;
    options.client.server = server.Address();
    Driver game(options);
    Print(message, "over a socket", TimeLargeMessage(game, client, message, &server));
  }
}

void ServeLargeMessages(std::string_view name) {
  for (const LargeMessage& message : Messages()) {
    if (message.name == name) ServeScript(message.texts);
  }
}

}  // namespace quill::budgets
