// Opening and scrolling the hold'em list, with 100 rooms and with 10,000.

#include "engine/widgets/recycled_list.h"
#include "lobby/lobby.h"
#include "measure.h"
#include "support/sign_in.h"

namespace quill {
namespace {

// Builds the server's answer for rooms 1 to `rooms`, all in one group of stakes. The player counts
// repeat 0, 7, 4, 1, 8, 5, 2, 9, 6, 3, each followed by a comma. Doubled braces are fmt's escape
// for a single one.
std::string RoomListReply(std::int64_t rooms) {
  std::string counts;
  for (int room = 0; room < rooms; ++room) counts += std::to_string(room * 7 % 10) + ",";
  return fmt::format(R"({{"cmd":28,"body":{{"gameid":"4","roomType":2,"roomList":{{"roomId":"1-{0}",)"
                     R"("maxMemberRoomId":["","","","","","","","","","1-{0}"],"fastRoom":"1-{1}",)"
                     R"("minMax":[{{"min":2000,"max":20000,"room":"1-{0}"}}],)"
                     R"("blind":[{{"small":50,"big":100,"room":"1-{0}"}}]}},)"
                     R"("playerCount":{{"startRoomId":"1","count":"{2}"}}}}}})",
                     rooms, rooms / 2, counts);
}

class Lobby {
 public:
  explicit Lobby(std::int64_t rooms) : mReply(RoomListReply(rooms)) { SignIn(mGame); }

  void OpenList() {
    // The page has to be open before the answer comes, since it is the page that handles it.
    UILobby::GetInstance()->OpenRoomPage(0);
    mGame.GetLink().Inject(mReply);
    Frame();
  }
  void CloseList() {
    UILobby::GetInstance()->CloseRoomPage();
    Frame();
  }
  Ref<RecycledList> Grid() { return mGame.Get<RecycledList>("UIRoomPage.mTableScroll"); }
  void Frame() {
    mGame.Frames(1);
    mGame.GetEngine().Draw();
  }

 private:
  Driver mGame{{.peer = Peer::Script}};
  std::string mReply;
};

/// From the tap to the rooms drawn, with a server that answers at once.
void OpenRoomList(benchmark::State& state) {
  Lobby lobby(state.range(0));
  // The first iteration closes a list that was never opened, so CloseList must bear that.
  Measure(
      state, [&] { lobby.CloseList(); }, [&] { lobby.OpenList(); });
  // The last timed step was an OpenList, so the page is still there to be counted.
  if (lobby.Grid()->Count() != state.range(0)) state.SkipWithError("the list did not take its rooms");
}
// With 30 iterations the 99th percentile is element 29 of the sorted times, the slowest one.
BENCHMARK(OpenRoomList)
    ->Arg(100)
    ->Arg(10'000)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A frame, drawing included, of a fling over the last forty columns.
void ScrollRoomList(benchmark::State& state) {
  constexpr int kFrames = 300;
  constexpr float kUnitsPerFrame = 40;
  Lobby lobby(state.range(0));
  lobby.OpenList();
  const Ref<RecycledList> grid = lobby.Grid();
  // The distance the list can scroll, known once the rooms are in. It should exceed 299 * 40 =
  // 11,960 units, or the fling would start at a position below 0.
  const float way = grid->Content()->Width() - grid->GetNode()->Width();
  int framesLeft = kFrames;
  // Counts from 299 down to 0, then wraps. With a way of 20,000 the position runs from 1 - 11,960
  // / 20,000 = 0.402 to 1.
  Measure(
      state, [&] { framesLeft = (framesLeft + kFrames - 1) % kFrames; },
      [&] {
        grid->SetHorizontalPosition(1 - static_cast<float>(framesLeft) * kUnitsPerFrame / way);
        lobby.Frame();
      });
}
// As many iterations as kFrames, so one whole fling is timed.
BENCHMARK(ScrollRoomList)
    ->Arg(100)
    ->Arg(10'000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill
