/*
 * Weighs and times client pages while a server answer fills them with a very long list. Each
 * public function describes one page as a LongList, whose callbacks open the page, build the JSON
 * answer and find the scroll view, and hands it to Measure. Measure calls them in that order,
 * because the memory baselines belong between opening the page and building the answer. The answer
 * enters through the link, and the frames that follow list it and scroll it.
 */
#include "lists.h"

#include <functional>

#include "budgets.h"
#include "core/ugui_tools.h"
#include "engine/widgets/scroll_view.h"
#include "lobby/service_pages.h"
#include "support/enter_room.h"
#include "support/frames.h"

namespace quill {
namespace {

// The default length for Rows and the number of rooms in LongRoomList. The row titles and the
// totalrec in LongRecordHands spell the number out, so they must change with it.
constexpr int kRows = 100'000;
// The scroll loop includes both ends, so 50 steps give 51 timed frames.
constexpr int kScrollSteps = 50;

/// A list that the server fills: how to open its page, the answer that fills it, and the view that scrolls
/// it.
struct LongList {
  std::string_view what;
  // Runs before the memory baselines, so what the page itself loads is not charged to the list.
  std::function<void(Lobby&)> open;
  // A function and not a string, so that the text does not exist yet when the baselines are read.
  std::function<std::string()> answer;
  /// None for a page whose rows are fixed.
  std::function<Ref<ScrollView>(Driver&)> list;
  /// The practice server, or none for a page whose answers the bench gives.
  Peer peer = Peer::Practice;
};

/// A JSON list of `count` items, each made by `item`.
template <class Item>
std::string Rows(Item item, int count = kRows) {
  std::string rows = "[";
  for (int row = 0; row < count; ++row) {
    // The comma goes before each item but the first, so a count of zero gives "[]" and no list
    // ends in a comma.
    if (row) rows += ',';
    rows += item(row);
  }
  return rows + "]";
}

/// Memory once the answer is in and drawn, with the peak, and the frames of a scroll from end to end.
void Measure(const LongList& list) {
  Lobby lobby(list.peer);
  Driver& game = lobby.game;
  list.open(lobby);
  game.Wait(1);
  lobby.Frame();
  const double before = Mebibytes("VmRSS:");
  // Resident memory also holds pages that the allocator keeps for itself, so what is in use is
  // read apart from it.
  const double liveBefore = AllocatedMebibytes();
  std::string frame = list.answer();
  // The size is taken here because the string is moved into the link below.
  const double answerSize = static_cast<double>(frame.size()) / (1 << 20);
  // The peak counts from here, with the answer held as a socket holds it, and not what making it took.
  frame.shrink_to_fit();
  // Trimming comes before the reset: writing 5 sets the peak back to the present resident size,
  // which would otherwise still hold freed memory from building the answer.
  malloc_trim(0);
  // The temporary stream closes at the end of the statement, so the reset is written before the
  // timing starts.
  std::ofstream("/proc/self/clear_refs") << "5";
  const double listing = Milliseconds([&] {
    game.GetLink().Inject(std::move(frame));
    lobby.Frame();
    lobby.Frame();
  });
  // This and the resident figure are read before the scroll. The peak is read in the Print below,
  // so it takes in the scroll as well.
  const double live = AllocatedMebibytes() - liveBefore;
  const double resident = Mebibytes("VmRSS:");
  Samples frames;
  if (list.list) {
    const Ref<ScrollView> view = list.list(game);
    for (int step = 0; step <= kScrollSteps; ++step) {
      const float way = static_cast<float>(step) / kScrollSteps;
      // Both axes move, so one loop serves lists that run sideways or down: step 0 gives (0, 1),
      // step 25 gives (0.5, 0.5) and step 50 gives (1, 0).
      view->SetNormalizedPosition({way, 1 - way});
      frames.push_back(Milliseconds([&] { lobby.Frame(); }));
    }
  }
  // These frames leave the view where it is. They also keep the samples from being empty on a page
  // without a scroll view, as std::ranges::max needs at least one.
  for (int frame = 0; frame < 10; ++frame) frames.push_back(Milliseconds([&] { lobby.Frame(); }));
  Print(list.what,
        fmt::format("{:.0f} MiB ({:+.0f} MiB for the list, {:.0f} MiB of it in use), {:.0f} MiB at the peak "
                    "with an answer of {:.0f} MiB; listed in {:.0f} ms, {:.1f} ms the slowest frame after",
                    resident, resident - before, live, Mebibytes("VmHWM:"), answerSize, listing,
                    std::ranges::max(frames)),
        "90 MiB, 16 ms");
}

template <class T>
std::function<Ref<ScrollView>(Driver&)> ListOf(std::string target) {
  // The lookup happens when Measure calls the function, after the answer is listed. The name is
  // captured by value because the parameter is gone by then.
  return [target](Driver& game) -> Ref<ScrollView> { return game.Get<T>(Target(target)); };
}

std::string HandJson(int row) {
  std::string seats;
  for (int chair = 0; chair < 6; ++chair) {
    // Chair 0 wins 1500 and the five others lose 300 each, so a hand adds up to zero. In row 100
    // the names run from player3 to player8.
    seats += fmt::format(R"({}{{"bIsSet":true,"bIsPlay":true,"name":"player{}","iChairId":{},"winJetton":{},)"
                         R"("feeJetton":5,"totalJetton":20000,"icon":"3","handCards":[12,40],"betState":0}})",
                         chair ? "," : "", row % 97 + chair, chair, chair == 0 ? 1500 : -300);
  }
  // Hands lie a minute apart. The last row's time is 1,705,999,940, which still fits a 32-bit int.
  return fmt::format(
      R"({{"uniqueId":{},"roomType":2,"roomId":7,"mxPlayer":6,"time":{},"selfChair":0,)"
      R"("Button":1,"JackPot":0,"publicCardList":[1,18,35,52,5],"smallBlind":50,"bigBlind":100,)"
      R"("memList":[{}],"smallBlindCount":50,"bigBlindCount":100}})",
      row, 1'700'000'000 + row * 60, seats);
}

}  // namespace

void LongRecordDays() {
  Measure({"records, days (67) with 100,000 rows", [](Lobby&) { service_pages::OpenRecords(); },
           [] {
             // The envelope is joined as plain text with single braces. Only the row goes through
             // fmt::format, where a literal brace is doubled.
             return R"({"cmd":67,"body":{"result":true,"info":)" + Rows([](int row) {
                      return fmt::format(R"({{"transdate":"2026-01-{:02} 17:00:02","dep":"{}","wd":"0",)"
                                         R"("wl":"-{}"}})",
                                         row % 28 + 1, row * 10, row % 500);
                    }) +
                    "}}";
           },
           ListOf<ScrollView>("UIBankRecordPage.mTransItemContent")});
}

void LongRecordHands() {
  Measure({"records, one day's hands (70) with 100,000 rows", [](Lobby&) { service_pages::OpenRecords(); },
           [] {
             return R"({"cmd":70,"body":{"result":true,"hal":1,"totalrec":100000,"queryDate":"2026-01-05",)"
                    R"("info":)" +
                    Rows([](int row) {
                      // The balances agree with the change of -100: row 5 goes from 20005 to
                      // 19905.
                      return fmt::format(
                          R"({{"time":"2026-01-05 17:{:02}:02","category":"Texas Hold'em","before":"{}",)"
                          R"("change":"-100","after":"{}","refStr":"TX{}","chair":"3","table":"12",)"
                          R"("periode":"{}","card":"[0:AH-0S-KD],[3:QC-JC]"}})",
                          row % 60, 20000 + row, 19900 + row, row, 80000 + row);
                    }) +
                    "}}";
           },
           ListOf<ScrollView>("UIBankRecordPage.mWlItemContent")});
}

void LongJackpotWinners() {
  // The empty braces at the end leave out the scroll view, so Measure times only its ten still
  // frames here.
  Measure(
      {"jackpot winners (53) with 100,000 rows",
       [](Lobby&) { service_pages::OpenJackpots(); },
       [] {
         return R"({"cmd":53,"body":{"jackpotGroupList":[{"jackPotType":1,"nextSaveIndex":7,"itemList":)" +
                Rows([](int row) {
                  return fmt::format(
                      R"({{"date":"2026-01-05 17:00:02","name":"winner{}","win":{},"roomId":{}}})", row,
                      100000 + row, row % 40 + 1);
                }) +
                "}]}}";
       },
       {}});
}

void LongBonusList() {
  Measure({"cashier bonus list (65) with 100,000 rows",
           [](Lobby& lobby) {
             // The bench plays the server for this page, so it gives the cashier's reply itself
             // before it taps the bonus button.
             service_pages::OpenCashier();
             lobby.game.Wait(1);
             lobby.game.Recv(R"({"cmd":60,"body":{"result":true}})");
             lobby.game.TapWhenReady("BankForm.mDepositBonusBtn");
           },
           [] {
             return R"({"cmd":65,"body":{"result":true,"bonus":)" + Rows([](int row) {
                      return fmt::format(R"({{"time":"2026-01-{:02} 17:00:02","amount":{},"bonus":{}}})",
                                         row % 28 + 1, 50000 + row, 500 + row % 100);
                    }) +
                    "}}";
           },
           ListOf<ScrollView>("BankForm.mBonusItemContent"), Peer::Script});
}

void LongHandHistory() {
  Measure({"hand history (49) with 100,000 rows", [](Lobby&) { service_pages::OpenHistory(); },
           [] {
             return R"({"cmd":49,"body":{"hisList":)" +
                    Rows([](int row) { return Embedded(HandJson(row)); }) + "}}";
           },
           ListOf<ScrollView>("UIHistoryPageItem.mDateText")});
}

void LongMachineHistory() {
  Measure({"machine history (84) with 100,000 rows",
           [](Lobby& lobby) {
             Driver& game = lobby.game;
             OpenList(game, "6");
             // One room is enough: it gives the page an item whose history button can be tapped
             // below.
             game.Recv(GameFrame(
                 "6", 12, R"({"roomType":7,"roomList":[{"roomId":7,"royal":5000,"k5":2,"str":3,"k4":1}]})"));
             game.Wait(1);
             // Boxes are closed one at a time, as more than one may be open, and the history
             // button is tapped only when none is left.
             while (game.HasPage(UGUITools::S_MESSAGEBOX()))
               game.TapWhenReady("UIMessageBoxPage.mCloseButton");
             game.TapWhenReady("UIRoomSevenPageItem.mHistoryButton");
           },
           [] {
             return R"({"cmd":84,"body":{"hisList":)" + Rows([](int row) {
                      return Embedded(fmt::format(
                          R"({{"uniqueId":{},"roomId":7,"time":{},"type":10,"tipe":"STR","name":"player{}",)"
                          R"("bet":100,"score":{},"cardList":[1,18,35,52,5,22,39],"ShowKeyCard":[1,18]}})",
                          row, 1'700'000'000 + row * 60, row % 97, row % 3 * 500));
                    }) +
                    "}}";
           },
           ListOf<ScrollView>("UIGame6HistoryPage.mContenRect")});
}

void LongRoomList() {
  Measure({"hold'em rooms (28) with 100,000 rows", [](Lobby& lobby) { OpenList(lobby.game, "4"); },
           [] {
             std::string counts;
             // As 7 and 10 share no factor, ten rooms in a row get ten different counts: 0, 7, 4,
             // 1, 8, 5, 2, 9, 6, 3.
             for (int room = 0; room < kRows; ++room) counts += std::to_string(room * 7 % 10) + ",";
             // Rooms are given as ranges and not as items, so Rows has no part here: the list is
             // "1-100000" and the fast rooms are "1-50000". Only the count string grows, by one
             // number a room.
             return fmt::format(
                 R"({{"cmd":28,"body":{{"gameid":"4","roomType":2,"roomList":{{"roomId":"1-{0}",)"
                 R"("maxMemberRoomId":["","","","","","","","","","1-{0}"],"fastRoom":"1-{1}",)"
                 R"("minMax":[{{"min":2000,"max":20000,"room":"1-{0}"}}],)"
                 R"("blind":[{{"small":50,"big":100,"room":"1-{0}"}}]}},)"
                 R"("playerCount":{{"startRoomId":"1","count":"{2}"}}}}}})",
                 kRows, kRows / 2, counts);
           },
           ListOf<ScrollView>("UIRoomPage.mTableScroll")});
}

void LongMachineList() {
  Measure({"machines (game 6, 12) with 100,000 rows, 10 history codes a day",
           [](Lobby& lobby) { OpenList(lobby.game, "6"); },
           [] {
             return GameFrame("6", 12,
                              R"({"roomType":7,"roomList":)" + Rows([](int row) {
                                // Every third machine, from row 0 on, has a player's name, and the
                                // others an empty one.
                                return fmt::format(
                                    R"({{"roomId":{},"nowName":"{}","royal":{},"k5":2,"str":3,"k4":1,)"
                                    R"("hisToday":[8,16,11,9,16,16,11,8,3,15],)"
                                    R"("hisYesterday":[11,16,8,9,16,16,11,8,3,15]}})",
                                    row + 1, row % 3 ? "" : "player", 5000 + row);
                              }) + "}");
           },
           ListOf<ScrollView>("UIRoomSevenPage.mTableScroll")});
}

void LongMachineHistories() {
  // Two days of 2,000 codes on 2,000 machines make 8,000,000 codes, so the weight lies inside the
  // rows and not in their number.
  constexpr int kMachines = 2'000;
  Measure({"machines (game 6, 12): 2,000 with 2,000 history codes a day",
           [](Lobby& lobby) { OpenList(lobby.game, "6"); },
           [] {
             // Made once and pasted twice into each row. The codes 0 to 24 take 40 digits, so 80
             // rounds take 3,200, and with 1,999 commas and two brackets a day is 5,201
             // characters.
             const std::string day = Rows([](int code) { return std::to_string(code % 25); }, 2'000);
             return GameFrame("6", 12,
                              R"({"roomType":7,"roomList":)" +
                                  Rows(
                                      [&day](int row) {
                                        return fmt::format(R"({{"roomId":{},"royal":5,)"
                                                           R"("hisToday":{},"hisYesterday":{}}})",
                                                           row + 1, day, day);
                                      },
                                      kMachines) +
                                  "}");
           },
           ListOf<ScrollView>("UIRoomSevenPage.mTableScroll")});
}

}  // namespace quill
