// The longest frame with a text of 100,000 letters and no space in each place that shows a server's text.

#include <fmt/format.h>

#include "support/long_texts.h"

namespace quill::budgets {

/// Beside each figure, the same frames with a short word in the place: what the visit costs anyway.
void LongTexts() {
  const auto time = [](const TextPlace& place, const std::string& text) {
    TimedClient client;
    Driver game(client.Options());
    return TimeLongText(game, client, place, text);
  };
  for (const TextPlace& place : TextPlaces()) {
    const TextShowing word = time(place, "Word");
    const TextShowing showing = time(place, std::string(100'000, 'W'));
    fmt::print(
        "| a 100,000-letter text: {} | {:.1f} ms the longest frame ({:.1f} ms with a word), {:.1f} ms "
        "of it laying out text; {}, {} heartbeats in 5 s, {} | 50 ms |\n",
        place.name, showing.longestFrame * 1000, word.longestFrame * 1000, showing.longestShaping * 1000,
        showing.shown ? "shown" : "NOT SHOWN", showing.heartbeats,
        showing.resumptions == 0 && showing.connected ? "no reconnect" : "RECONNECTED");
    std::fflush(stdout);
  }
  // Flags are pictures, each of two letters that a cut must not part.
  std::string flags;
  while (flags.size() < 400'000) flags += "\U0001F1EF";
  for (const TextPlace& place : TextPlaces()) {
    if (place.name != std::string_view("MailTitle")) continue;
    const TextShowing showing = time(place, flags);
    fmt::print(
        "| a mail title of 100,000 regional indicators | {:.1f} ms the longest frame, {:.1f} ms of it laying "
        "out text; {} | 50 ms |\n",
        showing.longestFrame * 1000, showing.longestShaping * 1000, showing.shown ? "shown" : "NOT SHOWN");
  }
}

}  // namespace quill::budgets
