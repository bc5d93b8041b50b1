// The longest frame and the peak of memory with each kind of large message that the server may send, up to
// the 16 MiB cap, read and handled in real time.

#include <fmt/format.h>

#include "support/large_messages.h"

namespace quill::budgets {

/// Beside them, a small message in the lobby: what the frames and the drawing cost anyway.
void LargeMessages() {
  std::vector<LargeMessage> messages = quill::LargeMessages();
  messages.insert(messages.begin(), {"a small message, for comparison", large_messages::InLobby([] {
                                       return std::vector<std::string>{R"({"cmd":7777,"body":{"m":1}})"};
                                     })});
  for (const LargeMessage& message : messages) {
    TimedClient client;
    Driver game(client.Options());
    const MessageTiming timing = TimeLargeMessage(game, client, message);
    fmt::print(
        "| a message from the server: {} | {:.1f} ms the longest frame ({:.1f} ms without drawing), {:.0f} "
        "MiB at the "
        "peak, handled in {:.2f} s; {}, {} heartbeats in 5 s, {} | 50 ms, 90 MiB |\n",
        message.name, timing.longestFrame * 1000, timing.longestLogic * 1000, timing.peak, timing.handling,
        timing.shown ? "shown" : "NOT SHOWN", timing.heartbeats,
        timing.resumptions == 0 && timing.connected ? "no reconnect" : "RECONNECTED");
    std::fflush(stdout);
  }
}

}  // namespace quill::budgets
