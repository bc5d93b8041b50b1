// A text of 200,000 letters in words where the player scrolls through it: the longest frame as it arrives and
// is laid out, and as it is scrolled from its top to its end, with the peak of memory.

#include <fmt/format.h>

#include "budgets.h"
#include "support/long_texts.h"

namespace quill::budgets {

/// Beside each figure, the same frames with a few words in the place: what the visit costs anyway.
void ScrollingTexts() {
  const std::string text = Words(200'000);
  const auto time = [](const ScrollingTextPlace& place, const std::string& text) {
    TimedClient client;
    Driver game(client.Options());
    return TimeScrollingText(game, client, place, text, 300);
  };
  for (const ScrollingTextPlace& place : ScrollingTextPlaces()) {
    const ScrollingShowing words = time(place, Words(200));
    const ScrollingShowing showing = time(place, text);
    Print(
        fmt::format("a 200,000-letter text that scrolls: {}", place.name),
        fmt::format("{:.1f} ms the longest frame as it arrives ({:.1f} ms with a few words; {:.1f} ms of it "
                    "laying out text, {} frames to lay it out), {:.1f} ms as it scrolls; in the thread's own "
                    "time {:.1f} ms and {:.1f} ms; {}; {:.0f} MiB at the peak",
                    showing.longestArrival * 1000, words.longestArrival * 1000, showing.longestShaping * 1000,
                    showing.framesToLayOut, showing.longestScroll * 1000, showing.busiestArrival * 1000,
                    showing.busiestScroll * 1000,
                    showing.shownAtTheEnd + 100 > text.size() ? "read to its end" : "NOT READ TO ITS END",
                    showing.peak),
        "50 ms, 90 MiB");
  }
}

}  // namespace quill::budgets
