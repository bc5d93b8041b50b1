/*
 * Turns a script with one command per line into calls on a Driver and gathers what the commands
 * print. Driver::Run splits the script, skips what IsCommand rejects and gives the rest to
 * RunCommand, which parses a line into a closure, checks that nothing is left over and then calls
 * it. Arguments holds the unread remainder of the line, so the order in which Parse asks for parts
 * is the syntax of a command. Failures travel as DriveError, and Run puts the line in front of the
 * message.
 */
#include "drive/script.h"

#include "drive/driver.h"

namespace quill {
namespace {

// The carriage return counts as a blank because std::getline removes only the newline, which would
// leave one at the end of each line of a CRLF script.
constexpr std::string_view kBlanks = " \t\r";
/// Larger numbers are mistakes, and would overflow a count of frames.
constexpr double kLargestNumber = 1e7;

std::string_view Trim(std::string_view text) {
  // For a text of blanks alone the search gives npos, which min cuts to the size, so nothing
  // remains. Below, npos + 1 then wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes the parts of one line in turn.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : mRest(Trim(line)) {}

  // The rest is trimmed after each word, so a '#' starts a comment only where a new part would
  // begin; inside a word, as in a#b, it is an ordinary character.
  bool AtEnd() const { return mRest.empty() || mRest.starts_with('#'); }
  void End() const {
    if (!AtEnd()) throw DriveError(fmt::format("unexpected '{}'", mRest));
  }

  /// Up to the next blank that is not in quotes.
  std::string_view Word(std::string_view what) {
    if (AtEnd()) throw DriveError(fmt::format("{} is missing", what));
    // A quote before the first blank stretches the word to the closing quote. With `@"a name" 2`,
    // TakeQuoted moves `after` on to ` 2`, and the word is `@"a name"` with its quotes kept for
    // Target or Unquoted to read.
    std::string_view after = mRest.substr(std::min(mRest.size(), mRest.find_first_of(" \t\"")));
    if (after.starts_with('"')) TakeQuoted(after);
    const std::string_view word = mRest.substr(0, mRest.size() - after.size());
    mRest = Trim(after);
    return word;
  }

  Target TakeTarget() { return Word("TARGET"); }

  double Number(std::string_view what, double least = -kLargestNumber) {
    const std::string_view word = Word(what);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end must be reached, so 5x fails. The range test is written as a negation because
    // from_chars accepts nan, for which both comparisons are false.
    if (error != std::errc{} || end != word.data() + word.size() ||
        !(value >= least && value <= kLargestNumber)) {
      throw DriveError(fmt::format("'{}' will not do for {}", word, what));
    }
    return value;
  }
  double Seconds() { return Number("SECONDS", 0); }
  double SecondsOr(double fallback) { return AtEnd() ? fallback : Seconds(); }

  /// As it stands: it may hold a '#'.
  std::string_view Rest() { return std::exchange(mRest, {}); }

 private:
  // A view into the caller's line, as are the words handed out, so the line must outlive them.
  std::string_view mRest;
};

void Print(std::ostream& out, std::string_view kind, const std::vector<std::string>& values) {
  for (const std::string& value : values) {
    out << kind << ": ";
    // An inner newline is written as \n, so that each value fills exactly one line of output.
    for (const char c : value) c == '\n' ? out << "\\n" : out << c;
    out << '\n';
  }
}

Key ParseKey(std::string_view name) {
  if (name == "escape") return Key::Escape;
  if (name == "enter") return Key::Enter;
  if (name == "tab") return Key::Tab;
  // The cast is needed because isalpha is undefined for a negative char. Capitals are lowered, so
  // Q and q are the same key.
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])) != 0)
    return Key{std::tolower(name[0])};
  throw DriveError(fmt::format("'{}' is not escape, enter, tab or a letter", name));
}

/// Quotes keep outer blanks, or give the empty text.
std::string Unquoted(std::string_view text) {
  if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::string(text);
  std::string_view after = text;
  const std::string inner = TakeQuoted(after);
  // Quotes at both ends need not be a pair: in `"a" b "c"` the first closes after a, something is
  // left over, and the text is returned as it stands.
  return after.empty() ? inner : std::string(text);
}

/// The whole line is read before anything is done, so that a faulty one changes nothing.
std::function<void()> Parse(Arguments& in, Driver& driver, std::ostream& out) {
  const std::string_view name = in.Word("the command");
  // Tested before HasQuit, so this command still works once the client has quit.
  if (name == "sent") return [&] { Print(out, "sent", driver.Sent()); };
  if (driver.HasQuit()) throw DriveError("the client has quit");

  // The initialiser in a capture runs here, while the line is parsed; only the body waits for the
  // call. A bad argument therefore throws before the driver is touched.
  if (name == "wait") return [&, seconds = in.Seconds()] { driver.Wait(seconds); };
  if (name == "tap") return [&, target = in.TakeTarget()] { driver.Tap(target); };
  if (name == "doubleclick") return [&, target = in.TakeTarget()] { driver.DoubleClick(target); };
  if (name == "key") return [&, key = ParseKey(in.Word("the key"))] { driver.PressKey(key); };
  if (name == "text") return [&, target = in.TakeTarget()] { Print(out, "text", {driver.Text(target)}); };
  if (name == "texts") return [&] { Print(out, "text", driver.Texts()); };
  if (name == "recv") return [&, frame = in.Rest()] { driver.Recv(std::string(frame)); };
  if (name == "drop") return [&] { driver.Drop(); };
  if (name == "shot") return [&, file = Unquoted(in.Word("FILE"))] { driver.Shot(file); };
  if (name == "pages") {
    return [&] {
      Print(out, "state", {driver.State()});
      Print(out, "page", driver.Pages());
    };
  }
  if (name == "until") {
    const Target target = in.TakeTarget();
    return [&, target, seconds = in.SecondsOr(Driver::kPatience)] { driver.Until(target, seconds); };
  }
  if (name == "type") {
    const Target target = in.TakeTarget();
    return [&, target, text = Unquoted(in.Rest())] { driver.Type(target, text); };
  }
  if (name == "drag") {
    const Target target = in.TakeTarget();
    // Braces evaluate from left to right, which guarantees that DX is read before DY.
    const Vec2 by{static_cast<float>(in.Number("DX")), static_cast<float>(in.Number("DY"))};
    return
        [&, target, by, seconds = in.SecondsOr(Driver::kDragSeconds)] { driver.Drag(target, by, seconds); };
  }
  throw DriveError(fmt::format("there is no command '{}'", name));
}

}  // namespace

bool IsCommand(std::string_view line) { return !Arguments(line).AtEnd(); }

void RunCommand(Driver& driver, std::string_view line, std::ostream& out) {
  Arguments arguments(line);
  const auto command = Parse(arguments, driver, out);
  // Must stand between parsing and calling: `tap @A @B` fails on the leftover @B with nothing
  // tapped.
  arguments.End();
  command();
}

std::string Driver::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::ostringstream out;
  for (std::string line; std::getline(lines, line);) {
    try {
      if (IsCommand(line)) RunCommand(*this, line, out);
    } catch (const DriveError& error) {
      // The first failing command ends the script, and the output gathered so far is not returned.
      throw DriveError(fmt::format("{}: {}", Trim(line), error.what()));
    }
  }
  return out.str();
}

}  // namespace quill
