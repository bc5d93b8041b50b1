// Feeds mutated server messages to the live client, in the lobby and at each table, between random taps.
// An input is a list of choices: where to start in a recorded game, and what to change in each message.

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/canvas.h"
#include "engine/pointer.h"
#include "lobby/lobby.h"
#include "lobby/service_pages.h"
#include "recording.h"
#include "support/sign_in.h"

namespace quill {
namespace {

constexpr int kMostSteps = 60;
constexpr int kMostFramesWaited = 90;
/// Long frames let timed sequences run out at little cost.
constexpr double kLongFrame = 0.25;

constexpr const char* kOddNumbers[] = {"0",
                                       "1",
                                       "-1",
                                       "2",
                                       "3",
                                       "4",
                                       "5",
                                       "6",
                                       "7",
                                       "8",
                                       "9",
                                       "10",
                                       "11",
                                       "13",
                                       "14",
                                       "64",
                                       "66",
                                       "77",
                                       "255",
                                       "100000",
                                       "2147483647",
                                       "-2147483648",
                                       "4294967296",
                                       "9223372036854775807",
                                       "-9223372036854775808"};
constexpr const char* kOddTexts[] = {
    "", "-", "0", "x", "4", "5", "6", "1-2000000000", "../x", "<color=#ff0000>", "{NAME}", "ก็"};

/// An answer is handled by its page, so the lobby's inputs begin by opening one.
constexpr void (*kLobbyPages[])() = {[] {},
                                     [] { UILobby::GetInstance()->OpenRoomPage(0); },
                                     [] { UILobby::GetInstance()->OpenDominoRoomPage(0); },
                                     [] { UILobby::GetInstance()->OpenSevenRoomPage(0); },
                                     service_pages::OpenCashier,
                                     service_pages::OpenMail,
                                     service_pages::OpenRecords,
                                     service_pages::OpenHistory,
                                     service_pages::OpenJackpots};

/// The end of the bracket that opens at `from`.
std::size_t ClosingBracket(const std::string& text, std::size_t from) {
  int depth = 0;
  for (std::size_t at = from; at < text.size(); ++at) {
    depth += (text[at] == '[') - (text[at] == ']');
    if (depth == 0) return at;
  }
  return text.size();
}

/// Changes one value and keeps the JSON whole, also inside the records that travel as strings.
void Mutate(std::string& frame, FuzzedDataProvider& choices) {
  std::size_t at = frame.find_first_of(":,[", choices.ConsumeIntegralInRange<std::size_t>(0, frame.size()));
  if (at == frame.npos) return;
  at = frame.find_first_not_of("\\", at + 1);
  if (at == frame.npos) return;
  if (frame[at] == '[') {
    const std::string items = frame.substr(at + 1, ClosingBracket(frame, at) - at - 1);
    frame.replace(at + 1, items.size(),
                  choices.ConsumeBool() ? ""
                  : items.empty()       ? "0"
                                        : items + "," + items);
  } else if (frame[at] == '"') {
    frame.replace(at + 1, frame.find_first_of("\\\"", at + 1) - at - 1, choices.PickValueInArray(kOddTexts));
  } else if (frame[at] == 't' || frame[at] == 'f') {
    frame[at] == 't' ? frame.replace(at, 4, "false") : frame.replace(at, 5, "true");
  } else {
    frame.replace(at, frame.find_first_not_of("-0123456789", at) - at, choices.PickValueInArray(kOddNumbers));
  }
}

class Session {
 public:
  void Play(FuzzedDataProvider& choices) {
    const Recording& recording =
        mRecordings.at(choices.ConsumeIntegralInRange<std::size_t>(0, mRecordings.size() - 1));
    ReturnToLobby();
    &recording == &mRecordings.front() ? choices.PickValueInArray(kLobbyPages)()
                                       : Deliver(recording.front(), choices);
    mGame->Frames(3);

    std::size_t next = choices.ConsumeIntegral<std::uint16_t>();
    for (int step = 0; step < kMostSteps && choices.remaining_bytes() > 0; ++step) {
      switch (choices.ConsumeIntegralInRange(0, 7)) {
        case 0: next = choices.ConsumeIntegral<std::uint16_t>(); break;
        case 1: Tap(choices.ConsumeIntegral<std::uint8_t>()); break;
        case 2: Wait(choices.ConsumeIntegralInRange(1, kMostFramesWaited) / 4); break;
        default: Deliver(recording[next++ % recording.size()], choices);
      }
    }
    Wait(4);
    if (choices.ConsumeProbability<float>() > 0.9f) mGame->GetEngine().Draw();
  }

 private:
  /// The client lives on between inputs, for speed, unless an input has thrown it out.
  void ReturnToLobby() {
    if (mGame && mGame->GetLink().IsConnected() && mGame->State() != kStateLogin) {
      mGame->GetLink().Inject(R"({"cmd":32,"body":{"result":true,"jetton":5000000}})");
      mGame->Frames(4);
    }
    if (!mGame || mGame->State() != kStateHome || !mGame->GetLink().IsConnected() || mGame->HasQuit()) {
      mGame.emplace(DriverOptions{.peer = Peer::Script, .keepHistory = false});
      SignIn(*mGame, kRecordedName, {.id = kRecordedId});
      mGame->GetEngine().onCaught = [](const std::string& what) {
        fmt::print(stderr, "The client had to catch: {}\n", what);
        std::abort();
      };
    }
    for (const std::string& page : mGame->Pages()) UGUITools::Pop(page);
    mGame->Sent();
  }

  /// A message can end the connection, and until the client is back nothing arrives: the frame is lost.
  void Deliver(std::string frame, FuzzedDataProvider& choices) {
    for (int changes = choices.ConsumeIntegralInRange(0, 3); changes > 0; --changes) Mutate(frame, choices);
    if (mGame->GetLink().IsConnected()) mGame->GetLink().Inject(std::move(frame));
    mGame->Frames(1);
  }

  /// Presses one of the nodes that take a press, whatever lies over it.
  void Tap(std::size_t choice) {
    std::vector<Vec2> points;
    for (const Placement& placed : PlaceNodes(mGame->GetEngine().Root())) {
      const auto takesPress = [](const auto& component) {
        return dynamic_cast<PressHandler*>(component.get());
      };
      const Vec2 point = placed.toScreen * placed.node->LocalRect().Center();
      if (std::ranges::any_of(placed.node->Components(), takesPress)) points.push_back(point);
    }
    if (points.empty()) return;
    // Counted from the top, where the open page is.
    const Vec2 point = points[points.size() - 1 - choice % points.size()];
    for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) {
      mGame->GetWindow().Post(PointerInput{phase, {point.x, Screen::Size().y - point.y}});
    }
    mGame->Frames(1);
  }

  void Wait(int longFrames) {
    for (int frame = 0; frame < longFrames; ++frame) mGame->GetEngine().Step(kLongFrame);
  }

  std::array<Recording, 4> mRecordings = RecordGames();
  std::optional<Driver> mGame;
};

}  // namespace
}  // namespace quill

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: at exit the libraries below it have gone already.
  static auto* const session = new quill::Session;
  FuzzedDataProvider choices(data, size);
  session->Play(choices);
  return 0;
}
