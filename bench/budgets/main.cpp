// Measures the whole client against its budgets, with the software renderer at 1136x640. Each row runs in a
// process of its own, so that none finds the memory or the caches of another.

#include <malloc.h>

#include <fstream>

#include "app/frame_pacer.h"
#include "budgets.h"
#include "engine/widgets/recycled_list.h"
#include "lists.h"
#include "lobby/service_pages.h"
#include "platform/log.h"
#include "server/practice_server.h"
#include "support/auto_player.h"
#include "support/busy_clock.h"
#include "support/enter_room.h"
#include "support/frames.h"
#include "support/process.h"
#include "support/sign_in.h"

namespace quill {
namespace budgets {
// Defined in long_texts.cpp, which does not see this declaration, so a change of name or signature
// must be made in both places.
void LongTexts();
void LargeMessages();
/// The server of `LargeMessages`' rows over a socket, in a process of its own.
void ServeLargeMessages(std::string_view name);
void ScrollingTexts();
}  // namespace budgets
namespace {

constexpr int kNineSeatRoom = 1;
constexpr int kTwoSeatRoom = 2;
// Half a second of play at 60 frames a second.
constexpr int kFramesBetweenMoves = 30;

/// The client's player, and as many more without a client as it takes to fill the table.
struct Table : Lobby {
  Table(int room, int guests) {
    // The client's own player must come first: Play and FullTable read the state of the table
    // through players.front().
    players.emplace_back(game, "alice");
    PracticeServer& server = game.GetServer();
    for (int guest = 0; guest < guests; ++guest) {
      const std::string name = fmt::format("guest{}", guest);
      // The connection is opened once, when the lambda is made, so each guest keeps one of its own
      // for all it sends.
      const auto send = [&server, connection = server.Open()](const std::string& frame) {
        server.Receive(connection, frame);
        // No client reads a guest's replies, so they are taken and dropped after each frame
        // instead of piling up in the server.
        static_cast<void>(server.TakeFrames(connection));
      };
      // A guest signs in before its AutoPlayer exists, since all players enter the room together
      // below.
      send(fmt::format(R"({{"cmd":1,"body":{{"account":"{}","password":"secret1"}}}})", name));
      players.emplace_back(game, name, send);
    }
    for (const AutoPlayer& player : players) player.Enter("4", room);
    game.UntilState(kStateGame);
  }

  /// Calls `frame` until that many more hands have begun.
  template <class Frame>
  void Play(int hands, Frame frame) {
    // A hand counts when the number changes to one that is not zero. From 3, a reading of 0 is
    // passed over and leaves 3 in place, and a reading of 4 then counts one hand. With `hands` at
    // zero nothing runs.
    for (int number = players.front().Table().handNumber; hands > 0;) {
      for (int i = 0; i < kFramesBetweenMoves; ++i) frame();
      for (AutoPlayer& player : players) player.Act();
      const int now = players.front().Table().handNumber;
      if (now != 0 && std::exchange(number, now) != now) --hands;
      game.Sent();
    }
  }

  // The players are given `game`, which sits in the base, so they are destroyed before it.
  std::vector<AutoPlayer> players;
};

void DrawLoginPage() {
  Driver game({.peer = Peer::Script});
  // The button is looked for after a frame has been drawn and waited out, so the loop ends only
  // once the page has been through a drawing, unless the button is there from the start.
  for (FramePacer pacer; !game.IsVisible("UILoginPage.mLoginButton"); pacer.WaitForFrame()) {
    game.Frames(1);
    game.GetEngine().Draw();
  }
  // Leaves without running destructors, so that StartUp does not time the teardown. Control never
  // returns to main from here.
  std::_Exit(0);
}

void StartUp() {
  Samples times;
  for (int run = 0; run < 7; ++run) {
    // The time covers the whole child, from its launch to its exit.
    times.push_back(Milliseconds([] { Process({ProgramPath("quill-budgets"), "login"}).Wait(); }));
  }
  // Of seven sorted times, 7 * 50 / 100 picks index 3, the middle one, so a single slow first run
  // does not set the figure.
  Print("start to login page drawn, warm", fmt::format("{:.0f} ms", Percentile(times, 50)), "250 ms");
}

void StillPage() {
  constexpr int kFrames = 300;
  Driver game({.keepHistory = false});
  ReachLoginPage(game);
  game.Wait(5);
  // Draws whatever is still pending, so that a drawing counted below comes from a change on the
  // still page.
  game.GetEngine().Draw();
  int drawings = 0;
  FramePacer pacer;
  // std::clock counts processor time and not elapsed time, so the pacer's sleep between frames
  // costs nothing.
  const std::clock_t before = std::clock();
  for (int frame = 0; frame < kFrames; ++frame, pacer.WaitForFrame()) {
    game.Frames(1);
    drawings += game.GetEngine().Draw();
  }
  // Divides the processor time by the time the frames stand for. With a frame of 1/60 s, 300
  // frames are 5 s, so 0.05 s of work would be 1%.
  const double share =
      static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / (kFrames * Engine::kFrameTime);
  Print("a still page", fmt::format("{} drawings; {:.2f}% of a core", drawings, 100 * share),
        "no drawing; 1%");
}

void FullTable() {
  Table table(kNineSeatRoom, 2);
  Driver& game = table.game;
  std::vector<std::string> held;
  // Game messages are set aside here, so that each can be injected and timed alone between frames.
  // All other frames go on as usual.
  game.GetLink().toClient = [&](std::string& frame) {
    if (CommandOf(frame) != ClientProto::CMD_GAME_MESSAGE) return 1;
    held.push_back(frame);
    return 0;
  };
  Samples logic, dealing, messages;
  table.Play(6, [&] {
    logic.push_back(Milliseconds([&] { game.Frames(1); }));
    // The exchange empties `held` before the loop, so a message set aside while these are handled
    // waits for the next frame and cannot disturb the iteration.
    for (std::string& frame : std::exchange(held, {})) {
      game.GetLink().Inject(std::move(frame));
      // Pumped outside the timing, so the figure holds only the work of UpdateNetwork.
      game.GetLink().Pump();
      // Milliseconds times 1000, as the budget for a message is in microseconds.
      messages.push_back(1000 * Milliseconds(NetworkManager::UpdateNetwork));
    }
    bool drew = false;
    const double drawing = Milliseconds([&] { drew = game.GetEngine().Draw(); });
    // A frame that drew nothing is left out, as its near-zero time would pull the median down.
    if (drew && table.players.front().Table().phase == TableView::Phase::Dealing) dealing.push_back(drawing);
  });
  // The peak is not reset in this row, so it takes in signing in and sitting down as well as the
  // six hands.
  Print("peak memory at a nine-seat table", fmt::format("{:.0f} MiB", Mebibytes("VmHWM:")), "90 MiB");
  Print("a frame's logic at a full table", fmt::format("{:.3f} ms median", Percentile(logic, 50)), "0.3 ms");
  // Percentile reads with at(), so a run that drew no frame during a deal throws here instead of
  // printing a figure. With 200 samples the 99th percentile is index 198.
  Print("a frame's drawing during a deal",
        fmt::format("{:.1f} ms median, {:.1f} ms at the 99th percentile", Percentile(dealing, 50),
                    Percentile(dealing, 99)),
        "8 ms, 16 ms");
  Print("a game message, from queue to widgets", fmt::format("{:.0f} µs median", Percentile(messages, 50)),
        "100 µs");
}

void OpeningPages() {
  using namespace service_pages;
  Lobby lobby;
  Samples first, later;
  for (const auto open :
       {OpenSettings, OpenMail, OpenCashier, OpenRecords, OpenJackpots, OpenTutorial, OpenHistory}) {
    Samples times;
    for (int time = 0; time < 6; ++time) {
      // Remembers how many pages were open, so the loop below closes whatever the opening added,
      // be it one page or several.
      const std::size_t below = lobby.game.Pages().size();
      times.push_back(Milliseconds([&] {
        open();
        lobby.Frame();
      }));
      // What happens in this wait is not timed: the sample holds only the opening call and the
      // first frame after it.
      lobby.game.Wait(1);
      while (lobby.game.Pages().size() > below) UGUITools::PopPage(UGUITools::GetTopStackPage());
      // Draws the lobby without the page, so that this work does not fall into the next sample.
      lobby.Frame();
    }
    first.push_back(times.front());
    // The first opening is left out, as it has a figure of its own. Of the five others, 5 * 50 /
    // 100 picks index 2, the middle one.
    later.push_back(Percentile({times.begin() + 1, times.end()}, 50));
  }
  // Each maximum is taken on its own, so the two figures may come from different pages.
  Print("opening a page (the slowest of seven)",
        fmt::format("{:.0f} ms the first time, {:.0f} ms after", std::ranges::max(first),
                    std::ranges::max(later)),
        "50 ms, 16 ms");
}

void MemoryGrowth() {
  constexpr int kFramesBetweenDrawings = 120;
  Table table(kTwoSeatRoom, 0);
  // Play takes the function by value, so each call counts from zero in a copy of its own.
  const auto frame = [&, count = 0]() mutable {
    // Both branches advance the game by one frame, and only each 120th is drawn as well. That
    // keeps 1,000 hands quick while drawing still takes part.
    ++count % kFramesBetweenDrawings == 0 ? table.Frame() : table.game.Frames(1);
  };
  // The first 100 hands fill caches and pools, so that the difference shows lasting growth and not
  // the warming up.
  table.Play(100, frame);
  const double before = Mebibytes("VmRSS:");
  table.Play(900, frame);
  Print("memory growth from hand 100 to hand 1,000", fmt::format("{:.1f} MiB", Mebibytes("VmRSS:") - before),
        "5 MiB");
}

/// A mailbox of 100,000 mails: memory once they are listed, and while the list is scrolled through.
void LongMailbox() {
  constexpr int kMails = 100'000;
  constexpr int kScrollSteps = 50;
  Lobby lobby;
  Driver& game = lobby.game;
  service_pages::OpenMail();
  game.Wait(1);
  lobby.Frame();
  const double before = Mebibytes("VmRSS:");
  const double liveBefore = AllocatedMebibytes();

  // The frame is built and handed over whole, so that the bench keeps no copy of its own.
  std::string frame = R"({"cmd":39,"body":{"isInBox":true,"mailList":[)";
  for (int id = 0; id < kMails; ++id) {
    // Appends straight to the frame, without a temporary string for each mail. Every third mail,
    // from the first on, is marked as read.
    fmt::format_to(std::back_inserter(frame),
                   R"({}{{"mailid":"{}","date":"2026-01-01 17:00:02","title":"Your weekly bonus, number {}",)"
                   R"("information":"Thank you for playing with us this week. Your bonus is waiting.",)"
                   R"("isReaded":{}}})",
                   id ? "," : "", id, id, id % 3 == 0);
  }
  frame += "]}}";
  // The peak counts from here, with the answer held as a socket holds it, and not what making it took.
  frame.shrink_to_fit();
  // Freed memory goes back to the system first. Writing 5 then lowers the recorded peak to the
  // resident size of that moment.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const double listing = Milliseconds([&] {
    game.GetLink().Inject(std::move(frame));
    lobby.Frame();
    lobby.Frame();
  });
  const double live = AllocatedMebibytes() - liveBefore;
  const Ref<RecycledList> list = game.Get<RecycledList>("UIMailPage.mMailList");
  // Without the full count the figures would describe a shorter list, so the row fails instead of
  // printing them.
  if (list->Count() != kMails) throw std::runtime_error(fmt::format("{} mails are listed", list->Count()));
  Samples frames;
  for (int step = 0; step <= kScrollSteps; ++step) {
    // Only the height moves: step 0 gives 1, step 25 gives 0.5 and step 50 gives 0.
    list->SetNormalizedPosition({0, 1 - static_cast<float>(step) / kScrollSteps});
    frames.push_back(Milliseconds([&] { lobby.Frame(); }));
  }
  // Unlike Measure in lists.cpp, this reads resident memory after the scroll and gives the median
  // frame, not the slowest.
  Print(
      "mail with 100,000 rows",
      fmt::format("{:.0f} MiB ({:+.0f} MiB for the mails, {:.0f} MiB of it in use), {:.0f} MiB at the peak; "
                  "listed in {:.0f} ms, {:.1f} ms a frame while scrolling",
                  Mebibytes("VmRSS:"), Mebibytes("VmRSS:") - before, live, Mebibytes("VmHWM:"), listing,
                  Percentile(frames, 50)),
      "90 MiB");
}

using Maker = std::function<std::string(int n)>;
using Kinds = std::vector<std::pair<std::string, Maker>>;

/// The game messages that hold'em and domino share, numbered from `seq` on, in step.
Kinds TableMessages(const std::string& gameId, int& seq) {
  // Makes messages that carry a step number. `seq` is held by reference, so all the makers count
  // on together, and it must outlive them.
  const auto in = [&seq, gameId](int sub, std::string members) -> Maker {
    return [&seq, gameId, sub, members](int n) {
      // `members` must hold one placeholder, for `n`, ahead of the one for the step, and its
      // literal braces must be doubled. With n = 3 and seq = 10, the first kind ends in
      // "n":3,"logicSeq":11. The text is put together at run time, so a wrong brace throws only
      // then.
      return GameFrame(gameId, sub,
                       fmt::format(fmt::runtime("{{" + members + R"(,"logicSeq":{}}})"), n, ++seq));
    };
  };
  // For messages without a step number: `seq` stays as it is, and `members` brings its own outer
  // braces.
  const auto out = [gameId](int sub, std::string members) -> Maker {
    return [gameId, sub, members](int n) {
      return GameFrame(gameId, sub, fmt::format(fmt::runtime(members), n));
    };
  };
  return {
      {"hands", in(1, R"("isFirstTurn":false,"cardList":[36,12],"n":{})")},
      {"boards", in(2, R"("publicCardList":[1,18,35],"n":{})")},
      {"turn notices",
       in(3, R"("iCharId":1,"remaindSec":10,"bShowCheck":true,"bShowBet":true,"callValue":100,)"
             R"("iMyJetton":4900,"n":{})")},
      {"bets", in(4, R"("iCharId":1,"betType":2,"betCount":{},"totalJetton":4900,"allPacketJetton":80000)")},
      {"results", in(5, R"("GameResult":[{{"CmpPlayerList":[],"WinnerList":[1],"ShowKeyCard":[],)"
                        R"("winNoticeType":1}}],"AllPlayerCmpRes":[{{"CharId":1,"playerid":"g1",)"
                        R"("winJetton":{},"totalJetton":5200,"cardList":[36,12],"holeCards":[36,12]}}],)"
                        R"("AllJackpotWinRes":[])")},
      {"jackpot buys", out(6, R"({{"result":true,"jackpotVal":{}}})")},
      {"hand starts",
       in(7, R"("playerIdList":[{{"charId":1,"totalJetton":5000}},{{"charId":2,"totalJetton":5000}}],)"
             R"("checkCardCD":0,"gameUniqueId":{},"button":1)")},
      {"game states", in(8, R"("gameUniqueId":{},"gameStatus":1,"curOpChair":-1)")},
      {"pre-selections", out(9, R"({{"selectRes":{}}})")},
      {"pre-selection updates", out(10, R"({{"canSelect":1,"selectRes":{}}})")},
      {"raise pages", in(11, R"("result":true,"n":{})")},
      {"pots", in(12, R"("potList":[{}],"potShow":[100])")},
      {"jackpot wins", out(13, R"({{"val":{}}})")},
      {"added chips", in(14, R"("iCharId":1,"addToJetton":{},"allPacketJetton":8000)")},
      {"presence checks", out(15, R"({{"uniqueId":{}}})")},
  };
}

/// A server that pushes one kind of message at 100,000 a second for a second, in the lobby with the hold'em
/// rooms open, at a hold'em table where four others sit, then at a domino table and at the machine, and last
/// the kick that ends the session. Every frame is timed, and drawn, until the client has caught up; memory is
/// the peak of each kind's run.
void Flood() {
  constexpr int kPerSecond = 100'000;
  // The division drops the remainder and gives 1,666, so 60 frames carry 99,960 messages.
  constexpr int kPerFrame = kPerSecond / 60;
  const auto clock = std::make_shared<BusyClock>();
  // The busy clock takes the place of the platform's clock and keeps the former one as its base.
  // This must happen while the platform is prepared, which is why the row builds a Driver and not
  // a Lobby.
  Driver game({.peer = Peer::Script,
               .prepare = [clock](Platform& platform) { clock->base = std::exchange(platform.clock, clock); },
               .keepHistory = false});
  OpenLog(game.DataDir(), false);
  SignIn(game);
  // The step that the next message follows. A room-enter states it, and each message in step then
  // raises it by one before use, so the first after 10 carries 11.
  int seq = 10;
  const auto member = [](int chair, int n) {
    return fmt::format(R"({{"name":"guest{}","id":"g{}","chair":{},"icon":"3","jetton":5000}})", n, n, chair);
  };
  // The table as a room-enter gives it, whole.
  const auto roomEnter = [&](const std::string& gameId, int logicSeq) {
    const std::string settings = fmt::format(
        R"({{"minGold":2000,"maxGold":20000,"smallStake":50,"bigStake":100,"gameStatus":{{"logicSeq":{},)"
        R"("gameStatus":1,"curOpChair":-1}}}})",
        logicSeq);
    // Chairs 1 to 4 are taken by g1 to g4, the players that the table messages below refer to.
    // Game "5" gets seven seats and the others nine.
    return fmt::format(
        R"({{"cmd":31,"body":{{"result":true,"gameid":"{}","roomid":"7","memberlist":[{},{},{},{}],)"
        R"("roomInfo":{{"roomId":"7","roomtype":3,"maxmember":{},"fixRoomPrivate":{}}}}}}})",
        gameId, member(1, 1), member(2, 2), member(3, 3), member(4, 4), gameId == "5" ? 7 : 9,
        Embedded(settings));
  };

  // Kept across all calls of `flood`, because the system's own peak is reset for each kind.
  double peak = 0;
  const auto flood = [&](const std::string& where, const Kinds& kinds) {
    for (const auto& [kind, make] : kinds) {
      Samples frames;
      int sent = 0;
      std::size_t answers = 0;
      const auto frame = [&] {
        // Each frame is announced to the busy clock before its work starts, in the settling frames
        // as well.
        clock->StartFrame();
        frames.push_back(Milliseconds([&] {
          game.Frames(1);
          game.GetEngine().Draw();
        }));
        // Counted outside the timed part. The sum shows how much a flood makes the client send
        // back.
        answers += game.Requests().size();
      };
      // The table has been drawn, and what the last kind left has gone.
      for (int still = 0; still < 120; ++still) frame();
      // The settling frames went through the same lambda, so their times and requests are thrown
      // away.
      frames.clear();
      answers = 0;
      malloc_trim(0);
      std::ofstream("/proc/self/clear_refs") << "5";
      for (int step = 0; step < 60; ++step) {
        // A kick ends the connection.
        for (int i = 0; i < kPerFrame && game.GetLink().IsConnected(); ++i)
          game.GetLink().Inject(make(sent++));
        frame();
      }
      // Waits at most 3,600 frames, a minute at 60 a second, so a client that never catches up
      // still gets its row, with 60.0 s.
      int behind = 0;
      for (; game.GetLink().IsBehind() && behind < 60 * 60; ++behind) frame();
      peak = std::max(peak, Mebibytes("VmHWM:"));
      Print(fmt::format("{}: {} {}, a second of 100,000 a second", where, kind, sent),
            fmt::format(
                "{:.0f} ms the slowest frame, {:.1f} s to catch up, {:.0f} MiB at the peak, {} sent back",
                std::ranges::max(frames), behind / 60.0, Mebibytes("VmHWM:"), answers),
            "50 ms, 90 MiB");
    }
  };

  // What the lobby and a table both take: a flood of it in the lobby, with the room list open.
  const Kinds anywhere = {
      {"broadcasts", [](int n) { return fmt::format(R"({{"cmd":48,"body":{{"msg":"0Line {}"}}}})", n); }},
      {"marquee",
       [](int n) {
         return fmt::format(R"({{"cmd":27,"body":{{"tmpId":-1,"gameid":"4","szParamList":["Line {}"]}}}})",
                            n);
       }},
      {"unread mail",
       [](int n) {
         // Runs from 1 to 50, so the count keeps changing but never reaches zero.
         return fmt::format(R"({{"cmd":92,"isHaveUnreadMail":true,"unreadMailCount":{}}})", 1 + n % 50);
       }},
      {"jackpot", [](int n) { return fmt::format(R"({{"cmd":44,"body":{{"name":"a","coin":{}}}}})", n); }},
      {"counts",
       [](int n) {
         return fmt::format(R"({{"cmd":56,"body":{{"roomList":{{"startRoomId":"1","count":"{}"}}}}}})",
                            n % 9);
       }},
  };
  Kinds lobby = {
      {"server lists",
       [](int n) {
         return fmt::format(R"({{"cmd":4,"body":{{"serverlist":[{{"id":"{}","host":"127.0.0.1","port":9000,)"
                            R"("gamelist":[{{"gameid":"4","name":"Texas"}}]}}]}}}})",
                            n);
       }},
      {"asset changes",
       [](int n) { return fmt::format(R"({{"cmd":18,"body":{{"chgType":1,"chgVal":{}}}}})", n); }},
  };
  // Copied and not moved, as the hold'em table takes the same kinds later.
  std::ranges::copy(anywhere, std::back_inserter(lobby));
  // Last: the first list opens the announcement over the lobby.
  lobby.emplace_back("game lists", [](int) {
    return std::string(R"({"cmd":3,"body":{"gamelist":[{"gameid":"4","name":"Texas"},)"
                       R"({"gameid":"5","name":"Domino"},{"gameid":"6","name":"Machine"}]}})");
  });
  OpenList(game, "4");
  // The room list is given only after the client has asked for it, so that it comes as the answer
  // to a request.
  game.UntilSent(ClientProto::CMD_QUERY_ROOMLIST);
  game.Recv(
      R"({"cmd":28,"body":{"gameid":"4","roomType":2,"roomList":{"roomId":"1-40",)"
      R"("blind":[{"small":50,"big":100,"room":"1-40"}],"minMax":[{"min":2000,"max":20000,"room":"1-40"}]},)"
      R"("playerCount":{"startRoomId":"1","count":"1,4,,1"}}})");
  game.Until("@Table");
  flood("the lobby", lobby);

  // States the step from which the hold'em messages go on. The flood of the lobby has not moved
  // `seq`, so it is still 10.
  game.Recv(roomEnter("4", seq));
  game.Until("UIGame4Root.mBackButton");
  game.Wait(2);
  Kinds holdEm = {
      {"toasts", [](int) { return std::string(R"({"cmd":45,"body":{"result":false,"reason":"307"}})"); }},
      {"sit-downs",
       [&](int n) {
         // Uses chairs 5 to 8, beside the four that are taken: n = 0 to 3 gives 5, 6, 7, 8, and
         // then it starts again.
         return fmt::format(R"({{"cmd":29,"body":{{"result":true,"chair":{},"member":{},"logicSeq":{}}}}})",
                            5 + n % 4, member(5 + n % 4, n), ++seq);
       }},
      {"stand-ups",
       [&](int n) {
         // Goes through the same chairs as the sit-downs before it, so there are players to stand
         // up.
         return fmt::format(R"({{"cmd":30,"body":{{"result":true,"chair":{},"logicSeq":{}}}}})", 5 + n % 4,
                            ++seq);
       }},
      {"chat",
       [](int n) {
         // The senders are g1 to g4, the players who came with the room-enter.
         return fmt::format(
             R"({{"cmd":17,"body":{{"playerId":"g{}","content":{{"type":0,"tent":"hi {}"}}}}}})", 1 + n % 4,
             n);
       }},
      {"mail read",
       [](int n) {
         return fmt::format(R"({{"cmd":40,"body":{{"result":true,"mailId":"{}","isRead":true}}}})", n);
       }},
      {"room-enters", [&](int) { return roomEnter("4", ++seq); }},
      {"countdowns",
       [&](int n) { return fmt::format(R"({{"cmd":33,"body":{{"time":{},"logicSeq":{}}}}})", n % 9, seq); }},
      {"bets out of step",
       [](int n) {
         // The numbers start at 1,000,000 and leave gaps of three, while three full kinds in step
         // have brought `seq` to 299,890. `seq` itself is not moved, so the table messages after
         // this go on in step.
         return GameFrame("4", 4,
                          fmt::format(R"({{"iCharId":1,"betType":2,"betCount":100,"totalJetton":4900,)"
                                      R"("logicSeq":{}}})",
                                      1'000'000 + 3 * n));
       }},
  };
  std::ranges::copy(anywhere, std::back_inserter(holdEm));
  // The makers keep a reference to `seq`, which lives until the end of this function, so moving
  // them out of the temporary list is enough.
  std::ranges::move(TableMessages("4", seq), std::back_inserter(holdEm));
  flood("hold'em", holdEm);

  // A table is left for the lobby before another game's.
  const auto sitAt = [&](const std::string& enter, const Target& table) {
    // The leave result must be handled before the next room-enter, so the client is first run
    // until it is back in its home state.
    game.Recv(R"({"cmd":32,"body":{"result":true,"jetton":-999999999,"reason":"0"}})");
    game.UntilState(kStateHome);
    game.Recv(enter);
    game.Until(table);
    game.Wait(2);
  };
  // Reset before the room-enter is built, because the enter and the first message after it must
  // agree: 10, then 11.
  seq = 10;
  sitAt(roomEnter("5", seq), "UIGame5Root.mBackButton");
  Kinds domino = TableMessages("5", seq);
  // Carries no step number, so it leaves `seq` alone. The chairs go round from 1 to 4.
  domino.emplace_back("last dominoes", [](int n) {
    return GameFrame("5", 16, fmt::format(R"({{"iCharId":{},"card":36}})", 1 + n % 4));
  });
  flood("domino", domino);

  seq = 10;
  constexpr std::string_view kPrizes = "[0,5,10,15,20,30,50,100,200,500,1000]";
  // The machine's settings state the current step too. The prize list goes in as an argument, so
  // its text is not read as a format.
  const std::string machine = fmt::format(
      R"({{"blind":10,"coinToCash":20,"gameStatus":{{"gameUniqueId":77,"gameStatus":1,"logicSeq":{},)"
      R"("nowPlayer":{{"playerid":"1001","playerNickName":"alice","totalJetton":500,"allPacketJetton":9000}},)"
      R"("mWinGet":{},"bBet":[100,200,300,400],"fullSet":12,"gameResult":{{}}}}}})",
      seq, kPrizes);
  sitAt(
      fmt::format(
          R"({{"cmd":31,"body":{{"result":true,"gameid":"6","roomid":"7","roomInfo":{{"fixRoomPrivate":{}}}}}}})",
          Embedded(machine)),
      "UIGame6Root.mExitButton");
  // The counterpart of `in` in TableMessages for game "6": the same rules for placeholders and
  // braces hold for `members`.
  const auto at = [&seq](int sub, std::string members) -> Maker {
    return [&seq, sub, members](int n) {
      return GameFrame("6", sub, fmt::format(fmt::runtime("{{" + members + R"(,"logicSeq":{}}})"), n, ++seq));
    };
  };
  // Formatted twice: here the prizes go in and {{}} becomes {}, which `at` later fills with `n`.
  // Braces that must last through both rounds are therefore written four times, as in the game
  // starts below.
  const std::string bet = fmt::format(R"("iCharId":0,"betCount":10,"betLists":[10],"totalJetton":{{}},)"
                                      R"("allPacketJetton":9000,"mGameState":2,"murniWinGet":{})",
                                      kPrizes);
  // Not formatted here, so {} still waits for `n`, and the doubled braces turn into single ones in
  // `at`.
  const std::string result =
      R"("nowPlayer":{{"playerid":"1001","winJetton":20,"totalJetton":{},)"
      R"("allPacketJetton":9000}},"cardList":[1,18,35,52,5,22,39],"ShowKeyCard":[1,18],)"
      R"("cardType":1,"jPCardType":0)";
  flood(
      "machine",
      {
          {"cash in", at(1, R"("nowCoin":{},"allPacketJetton":9000)")},
          {"cash out", at(2, R"("nowCoin":{},"allPacketJetton":9000)")},
          {"full houses", at(3, R"("card":12,"n":{})")},
          {"bets", at(4, R"("betType":5,)" + bet)},
          {"folds", at(5, R"("betType":1,)" + bet)},
          {"cards", at(6, R"("cardLength":3,"cardList":[1,18,35],"n":{})")},
          {"results", at(7, result)},
          {"saves", at(8, result)},
          {"game starts", at(9, fmt::format(R"("nowPlayer":{{{{"playerid":"1001","playerNickName":"alice",)"
                                            R"("totalJetton":500,"allPacketJetton":9000}}}},"gameStatus":1,)"
                                            R"("gameUniqueId":{{}},"murniWinGet":{})",
                                            kPrizes))},
          {"others leaving",
           [](int n) {
             // Has no step number, so the balances after it go on from where the cards and bets
             // left off.
             return GameFrame(
                 "6", 13,
                 fmt::format(R"({{"result":true,"levelPlayerId":"g{}","jetton":100,"reason":"0"}})", n));
           }},
          {"balances", at(15, R"("nowCoin":0,"allPacketJetton":{})")},
      });

  // Must stay the last flood: a kick ends the connection, after which nothing more is injected.
  // The printed number of messages is therefore the number sent before that.
  flood(
      "the session",
      {{"kicks", [](int n) { return fmt::format(R"({{"cmd":55,"reason":0,"reasonStr":"Kick {}"}})", n); }}});
  Print("a flood, peak memory", fmt::format("{:.0f} MiB", peak), "90 MiB");
}

/// An hour at a table in virtual time, drawn a few times a second, with the window resized and a page opened
/// and closed every minute, as a player at a desk does. The first minute visits every size and page once, so
/// that the figures compare what an hour adds, not what a first visit loads.
void AnHourAtTheTable() {
  using namespace service_pages;
  constexpr int kMinutes = 60;
  // 3,600 frames at 30 a move make 120 moves.
  constexpr int kMovesPerMinute = 60 * 60 / kFramesBetweenMoves;
  constexpr int kFramesBetweenDrawings = 15;
  constexpr Vec2 kSizes[] = {{1136, 640}, {1920, 1080}, {1280, 720}, {1600, 900}, {1024, 768}};
  constexpr void (*kPages[])() = {OpenSettings, OpenHistory, OpenJackpots, OpenMail, OpenRecords};
  Table table(kTwoSeatRoom, 0);
  Driver& game = table.game;
  // Lives outside `play`, so the rhythm of drawings runs on across calls, even those of a few
  // moves.
  int frame = 0;
  // Counts moves and not hands, unlike Table::Play, so that a minute lasts equally long however
  // the hands go.
  const auto play = [&](int moves) {
    for (int move = 0; move < moves; ++move) {
      for (int i = 0; i < kFramesBetweenMoves; ++i) {
        ++frame % kFramesBetweenDrawings == 0 ? table.Frame() : game.Frames(1);
      }
      for (AutoPlayer& player : table.players) player.Act();
      game.Sent();
    }
  };
  /// A page over the table for a while, at a window of `size`.
  const auto visit = [&](Vec2 size, void (*open)(), int moves) {
    game.GetWindow().Resize(size);
    // Toasts come and go by themselves meanwhile, so what closes is what was not open before.
    const std::vector<Ref<Node>> before = UGUITools::GetPages();
    open();
    // The page stays open for half of the moves, and the rest are played after it closes. An odd
    // number gives the extra move to the second half.
    play(moves / 2);
    for (const Ref<Node>& page : UGUITools::GetPages()) {
      if (std::ranges::find(before, page) == before.end()) UGUITools::PopPage(page);
    }
    play(moves - moves / 2);
  };

  constexpr int kVisits = std::size(kSizes) * std::size(kPages);
  for (int stop = 0; stop < kVisits; ++stop) {
    // The remainder picks the size and the quotient the page, so 25 stops meet each pair once:
    // stop 7 is size 2 with page 1. Each lasts 120 / 25 = 4 moves.
    visit(kSizes[stop % std::size(kSizes)], kPages[stop / std::size(kSizes)], kMovesPerMinute / kVisits);
  }
  /// Resident memory once nothing is over the table, neither toast nor showdown, so that the figures compare.
  const auto settled = [&] {
    // Plays on one move at a time until the pages have gone by themselves. After 120 moves it
    // gives up and fails the row, since a page left open would spoil the comparison.
    for (int move = 0; !UGUITools::GetPages().empty(); ++move) {
      if (move == kMovesPerMinute) throw std::runtime_error("a page stays over the table");
      play(1);
    }
    table.Frame();
    return Mebibytes("VmRSS:");
  };
  // Repeats one size and page for a full minute before the first figure, so that it is read under
  // the same conditions as the last.
  visit(kSizes[0], kPages[0], kMovesPerMinute);
  const double firstMinute = settled();
  // Size and page share the index minute % 5, so minute 7 uses number 2 of both. Minute 60 gives
  // 0, the page of the first minute; another number of minutes or pages would need care to keep
  // that.
  for (int minute = 2; minute <= kMinutes; ++minute) {
    // The last minute is at the first size, so that the two figures compare.
    visit(kSizes[minute == kMinutes ? 0 : minute % std::size(kSizes)], kPages[minute % std::size(kPages)],
          kMovesPerMinute);
  }
  const double last = settled();
  Print("memory after an hour with resizes and pages",
        fmt::format("{:.0f} MiB at minute one, {:.0f} MiB at the end ({:+.1f} MiB); {:.0f} MiB at the peak",
                    firstMinute, last, last - firstMinute, Mebibytes("VmHWM:")),
        "within 5 MiB; 90 MiB");
}

// The names are the arguments with which main starts itself, and the rows run and print in this
// order. "login" and "message server" are taken by main and cannot name a row. This is not the
// kRows of lists.cpp, as each lies in an unnamed namespace.
constexpr std::pair<std::string_view, void (*)()> kRows[] = {{"start", StartUp},
                                                             {"still", StillPage},
                                                             {"table", FullTable},
                                                             {"pages", OpeningPages},
                                                             {"growth", MemoryGrowth},
                                                             {"mail", LongMailbox},
                                                             {"flood", Flood},
                                                             {"hour", AnHourAtTheTable},
                                                             // The other lists that the server fills.
                                                             {"records", LongRecordDays},
                                                             {"hands", LongRecordHands},
                                                             {"winners", LongJackpotWinners},
                                                             {"bonus", LongBonusList},
                                                             {"history", LongHandHistory},
                                                             {"machine history", LongMachineHistory},
                                                             {"rooms", LongRoomList},
                                                             {"machines", LongMachineList},
                                                             {"machine histories", LongMachineHistories},
                                                             {"texts", budgets::LongTexts},
                                                             {"messages", budgets::LargeMessages},
                                                             {"scrolling texts", budgets::ScrollingTexts}};

}  // namespace
}  // namespace quill

/// Without an argument, runs itself for every row.
int main(int argc, char** argv) {
  using namespace quill;
  // Empty in the parent, and the name of one row or helper in a child.
  const std::string_view wanted = argc > 1 ? argv[1] : "";
  if (wanted == "login") DrawLoginPage();
  if (wanted == "message server" && argc > 2) {
    budgets::ServeLargeMessages(argv[2]);
    return 0;
  }
  // Only the parent prints the head of the table, so the children's lines join up below it.
  if (wanted.empty()) fmt::print("| what | measured | budget |\n|---|---|---|\n");
  for (const auto& [name, measure] : kRows) {
    // In the parent nothing matches, as no row has an empty name, so measuring happens only in
    // children.
    if (name == wanted) measure();
    if (!wanted.empty()) continue;
    Process row({ProgramPath("quill-budgets"), std::string(name)});
    // The output is read to its end before the wait, so a child cannot be held up by output that
    // nobody takes.
    fmt::print("{}", row.ReadAll());
    // The first row that fails ends the run with an error. The rows before it are already printed,
    // and those after it are not started.
    if (row.Wait() != 0) return 1;
  }
}
