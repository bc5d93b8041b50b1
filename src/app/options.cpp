/*
 * Defines the command line and turns its text into launch options. The handlers registered here
 * store the values while CLI11 parses, and refuse bad input by throwing its validation error,
 * which the parse function catches and turns into an exit status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/canvas.h"

namespace quill {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr std::string_view kPortraitAppId = "org.example.skin12";

std::optional<int> ParseNumber(std::string_view text, int least, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "80x" stops early, "+80" and an empty text do not parse,
  // and an overflow sets the error.
  if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most)
    return std::nullopt;
  return value;
}

Vec2 ParseSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = ParseNumber(text.substr(0, cross), kSmallestSide, kLargestSide);
    const auto height = ParseNumber(text.substr(cross + 1), kSmallestSide, kLargestSide);
    // A side out of range falls through to the same error as a missing cross: "100x720" fails
    // because 100 is below 160.
    if (width && height) return {static_cast<float>(*width), static_cast<float>(*height)};
  }
  throw CLI::ValidationError("--size",
                             fmt::format("must be WxH, each from {} to {}", kSmallestSide, kLargestSide));
}

// The handlers keep a reference to `options` and run later, during the parse, so it must outlive
// that.
void AddOptions(CLI::App& program, LaunchOptions& options) {
  const auto addText = [&](const char* name, const char* value, const char* help,
                           const std::function<void(const std::string&)>& take) {
    program.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  addText("--server", "HOST:PORT", "The game server, in place of the built-in one",
          [&](const std::string& text) {
            if (!IsServerAddress(text)) throw CLI::ValidationError("--server", "must be HOST:PORT");
            options.server = text;
          });
  addText("--app-id", "ID",
          "The edition: org.example.quill (the default), .parlor, .live, .skin11 or .skin12",
          [&](const std::string& text) { options.appId = text; });
  program.add_flag("--device", options.device, "Behave as on a phone");
  addText("--size", "WxH", "The window's size",
          [&](const std::string& text) { options.size = ParseSize(text); });
  addText("--data-dir", "DIR", "The folder for the settings and the log",
          [&](const std::string& text) { options.dataDir = text; });
  program.add_flag("--verbose", options.verbose, "Copy the log to standard error");
}

}  // namespace

Device LaunchOptions::MakeDevice() const { return {.appId = appId, .isPhone = device}; }

Vec2 LaunchOptions::WindowSize() const {
  // The portrait edition swaps the sides of the design size; an explicit size wins in either case.
  return size.value_or(appId == kPortraitAppId ? Vec2{kDesignSize.y, kDesignSize.x} : kDesignSize);
}

bool IsServerAddress(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  // The last colon divides, so "::1:7000" has the host "::1". A colon in first place means no
  // host, and port 0 is refused.
  return colon != std::string_view::npos && colon > 0 && ParseNumber(text.substr(colon + 1), 1, 65535);
}

std::optional<int> ParseCommandLine(CLI::App& program, int argc, char** argv, LaunchOptions& options) {
  AddOptions(program, options);
  program.failure_message(CLI::FailureMessage::help);
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a parse error, with exit code 0; real mistakes all become 2.
    return program.exit(error) == 0 ? 0 : kUsageStatus;
  }
  return std::nullopt;
}

}  // namespace quill
