#pragma once

// The places where a text that the server sends shows on screen, each with the way there. A test and a
// benchmark send a text of one unbroken word to each, and time the frames that show it.

#include <chrono>
#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "platform/text_shaper.h"
#include "support/busy_clock.h"
#include "support/enter_room.h"
#include "support/frames.h"
#include "support/peak_memory.h"
#include "support/sign_in.h"

namespace quill {

struct TextPlace {
  const char* name;
  /// Goes, with the script peer, to where `text` will show; gives the frames that bring it, in order.
  std::function<std::vector<std::string>(Driver& game, const std::string& text)> reach;
};

/// For the names of parameterised tests.
inline void PrintTo(const TextPlace& place, std::ostream* out) { *out << place.name; }

namespace long_texts {

inline std::string Quoted(const std::string& text) { return Embedded(text); }

/// A hold'em or domino room-enter where the player on chair 1 is called `name`.
inline std::string RoomEnter(const std::string& gameId, const std::string& name) {
  const std::string settings =
      R"({"minGold":2000,"maxGold":20000,"smallStake":50,"bigStake":100,"gameStatus":{"logicSeq":10,)"
      R"("gameStatus":1,"curOpChair":-1}})";
  return fmt::format(R"({{"cmd":31,"body":{{"result":true,"gameid":"{}","roomid":"7","memberlist":[)"
                     R"({{"name":{},"id":"g1","chair":1,"icon":"3","jetton":5000}},)"
                     R"({{"name":"guest2","id":"g2","chair":2,"icon":"3","jetton":5000}}],)"
                     R"("roomInfo":{{"roomId":"7","roomtype":3,"maxmember":{},"fixRoomPrivate":{}}}}}}})",
                     gameId, Quoted(name), gameId == "5" ? 4 : 9, Embedded(settings));
}

/// The machine's room-enter, with the player called `name`.
inline std::string MachineEnter(const std::string& name) {
  const std::string room = fmt::format(
      R"({{"blind":10,"coinToCash":20,"gameStatus":{{"gameUniqueId":77,"gameStatus":1,"logicSeq":10,)"
      R"("nowPlayer":{{"playerid":"1001","playerNickName":{},"totalJetton":500,"allPacketJetton":9000}},)"
      R"("mWinGet":[0,5,10,15,20,30,50,100,200,500,1000],"bBet":[100,200,300,400],"fullSet":12,)"
      R"("gameResult":{{}}}}}})",
      Quoted(name));
  return fmt::format(
      R"({{"cmd":31,"body":{{"result":true,"gameid":"6","roomid":"7","roomInfo":{{"fixRoomPrivate":{}}}}}}})",
      Embedded(room));
}

/// At the login page, with alice's name and password entered and the login button pressed.
inline void LogIn(Driver& game) {
  ReachLoginPage(game);
  game.Type("UILoginPage.mUserNameInputField", "alice");
  game.Type("UILoginPage.mPasswordInputField", "secret1");
  game.Tap("UILoginPage.mLoginButton");
}

/// In the lobby, with the page of `button` open.
inline void OpenFromLobby(Driver& game, const Target& button) {
  SignIn(game);
  game.TapWhenReady(button);
  game.Wait(0.5);
}

/// With the cashier open on its first tab, and its rules agreed to.
inline void OpenCashier(Driver& game) {
  OpenFromLobby(game, "UILobby.mCashierButton");
  sign_in::Exchange(game, ClientProto::CMD_QUERY_BANK_RULES,
                    R"({"cmd":98,"body":{"result":true,"content":"Rules","errmsg":""}})");
  game.TapWhenReady("BankForm.mAnnounceYesButton");
  sign_in::Exchange(game, ClientProto::CMD_QUERY_BANK,
                    R"({"cmd":58,"body":{"result":true,"errmsg":"","isShowInsertBank":false}})");
}

/// The cashier's rules, which its first page shows.
inline std::vector<std::string> CashierRules(Driver& game, const std::string& text) {
  OpenFromLobby(game, "UILobby.mCashierButton");
  game.UntilSent(ClientProto::CMD_QUERY_BANK_RULES);
  return {fmt::format(R"({{"cmd":98,"body":{{"result":true,"content":{},"errmsg":""}}}})", Quoted(text))};
}

/// A place that one answer brings up in the lobby.
inline auto InLobby(std::function<std::string(const std::string& text)> answer) {
  return [answer = std::move(answer)](Driver& game, const std::string& text) {
    SignIn(game);
    return std::vector<std::string>{answer(text)};
  };
}

/// A place that the answer to the list of game `gameId` brings up.
inline auto InList(std::string gameId, std::function<std::string(const std::string& text)> answer) {
  return [gameId = std::move(gameId), answer = std::move(answer)](Driver& game, const std::string& text) {
    SignIn(game);
    OpenList(game, gameId);
    game.UntilSent(ClientProto::CMD_QUERY_ROOMLIST);
    return std::vector<std::string>{answer(text)};
  };
}

inline std::string Account(const std::string& text) {
  return fmt::format(R"({{"bankName":{},"accNumber":"1234567890","accName":{}}})", Quoted(text),
                     Quoted(text));
}

}  // namespace long_texts

inline std::vector<TextPlace> TextPlaces() {
  using namespace long_texts;
  using Frames = std::vector<std::string>;
  return {
      {"SeatName", InLobby([](const std::string& text) { return RoomEnter("4", text); })},
      {"DominoSeatName", InLobby([](const std::string& text) { return RoomEnter("5", text); })},
      {"JackpotWinnersDate",
       [](Driver& game, const std::string& text) {
         OpenFromLobby(game, "UILobby.mJackpotButton");
         return Frames{
             fmt::format(R"({{"cmd":53,"body":{{"jackpotGroupList":[{{"jackPotType":1,)"
                         R"("nextSaveIndex":0,"itemList":[{{"date":{},"name":"a","win":5}}]}}]}}}})",
                         Quoted(text))};
       }},
      {"RecordsCell",
       [](Driver& game, const std::string& text) {
         OpenFromLobby(game, "UILobby.mTransactionButton");
         return Frames{fmt::format(R"({{"cmd":67,"body":{{"result":true,"info":[)"
                                   R"({{"transdate":"2024-01-31","dep":{},"wd":"1","wl":"2"}}]}}}})",
                                   Quoted(text))};
       }},
      {"WinLossRecord",
       [](Driver& game, const std::string& text) {
         OpenFromLobby(game, "UILobby.mTransactionButton");
         game.Recv(R"({"cmd":67,"body":{"result":true,"info":[{"transdate":"2024-01-31","dep":"1"}]}})");
         game.TapWhenReady(game.FindAll("@winlose").front());
         game.UntilSent(ClientProto::CMD_QUERY_TRANS_WINLOSE);
         return Frames{fmt::format(R"({{"cmd":70,"body":{{"result":true,"hal":1,"totalrec":1,)"
                                   R"("queryDate":"2024-01-31","info":[{{"time":{},"category":{},)"
                                   R"("chair":"3","card":"[3:KD-2D]"}}]}}}})",
                                   Quoted(text), Quoted(text))};
       }},
      {"CashierRules", CashierRules},
      {"DepositForm",
       [](Driver& game, const std::string& text) {
         OpenCashier(game);
         return Frames{
             fmt::format(R"({{"cmd":60,"body":{{"yourBank":{},"transToBan":{},"date":"2024-01-31"}}}})",
                         Account(text), Account(text))};
       }},
      {"WithdrawalForm",
       [](Driver& game, const std::string& text) {
         OpenCashier(game);
         game.TapWhenReady("BankForm.mBankTapArray[1]");
         game.Wait(0.5);
         return Frames{fmt::format(R"({{"cmd":61,"body":{{"bank":{},"balance":100}}}})", Account(text))};
       }},
      {"StatusForm",
       [](Driver& game, const std::string& text) {
         OpenCashier(game);
         game.TapWhenReady("BankForm.mBankTapArray[2]");
         game.Wait(0.5);
         return Frames{fmt::format(
             R"({{"cmd":59,"body":{{"trans":[{{"time":{},"nominal":{},"ket":{},"status":{}}}]}}}})",
             Quoted(text), Quoted(text), Quoted(text), Quoted(text))};
       }},
      {"RefusedRoomEnter", InLobby([](const std::string& text) {
         return fmt::format(R"({{"cmd":31,"body":{{"result":false,"errmsg":{}}}}})", Quoted(text));
       })},
      {"MachinePlayerName", InLobby(MachineEnter)},
      {"MachineLeaveReason",
       [](Driver& game, const std::string& text) {
         SignIn(game);
         game.Recv(MachineEnter("alice"));
         game.Until("UIGame6Root.mExitButton");
         return Frames{GameFrame("6", 13, fmt::format(R"({{"result":false,"reason":{}}})", Quoted(text)))};
       }},
      {"NameAtSignIn",
       [](Driver& game, const std::string& text) {
         LogIn(game);
         game.UntilSent(ClientProto::CMD_LOGIN);
         return Frames{sign_in::LoginReply("alice", {.nickname = text, .flags = R"("isShowCashier":false)"}),
                       R"({"cmd":3,"body":{"gamelist":[{"gameid":"4","name":"Texas"}]}})",
                       R"({"cmd":46,"body":{"isInRoom":false}})"};
       }},
      {"NameFromNicknamePage", InLobby([](const std::string& text) {
         return fmt::format(R"({{"cmd":37,"body":{{"result":true,"nickName":{}}}}})", Quoted(text));
       })},
      {"HandHistorySeat",
       [](Driver& game, const std::string& text) {
         OpenFromLobby(game, "UILobby.mHistoryButton");
         game.UntilSent(ClientProto::CMD_QUERY_GAMEHISTORY);
         const std::string hand = fmt::format(
             R"({{"uniqueId":11,"roomType":3,"roomId":7,"mxPlayer":6,"time":1706699100,"selfChair":2,)"
             R"("Button":3,"publicCardList":[1,2,3,4,5],"smallBlindCount":500,"bigBlindCount":1000,)"
             R"("memList":[{{"bIsSet":true,"bIsPlay":true,"name":"alice","iChairId":2,"winJetton":50}},)"
             R"({{"bIsSet":true,"bIsPlay":true,"name":{},"iChairId":3,"winJetton":-50}}]}})",
             Quoted(text));
         return Frames{fmt::format(R"({{"cmd":49,"body":{{"hisList":[{}]}}}})", Embedded(hand))};
       }},
      {"RoomListNotice", InList("4",
                                [](const std::string& text) {
                                  return fmt::format(
                                      R"({{"cmd":28,"body":{{"gameid":"4","roomType":99,)"
                                      R"("roomList":{{"roomId":"8-9"}},"willShowMessage":{}}}}})",
                                      Quoted(text));
                                })},
      {"MachineListNotice", InList("6",
                                   [](const std::string& text) {
                                     return GameFrame(
                                         "6", 12,
                                         fmt::format(R"({{"roomType":99,"roomList":[{{"roomId":1}}],)"
                                                     R"("willShowMessage":{}}})",
                                                     Quoted(text)));
                                   })},
      {"MachineListName", InList("6",
                                 [](const std::string& text) {
                                   return GameFrame("6", 12,
                                                    fmt::format(R"({{"roomType":7,"roomList":[{{"roomId":1,)"
                                                                R"("nowName":{},"royal":5}}]}})",
                                                                Quoted(text)));
                                 })},
      {"MailTitle",
       [](Driver& game, const std::string& text) {
         OpenFromLobby(game, "UILobby.mMailButton");
         return Frames{fmt::format(R"({{"cmd":39,"body":{{"isInBox":true,"mailList":[)"
                                   R"({{"mailid":"1","title":{},"information":{}}}]}}}})",
                                   Quoted(text), Quoted(text))};
       }},
  };
}

/// A text of the server's that the player reads by scrolling through it.
struct ScrollingTextPlace {
  const char* name;
  /// Goes, with the script peer, to where `text` will show; gives the frames that bring it, in order.
  std::function<std::vector<std::string>(Driver& game, const std::string& text)> reach;
  /// The label that shows it.
  Target label;
  /// What the player does, once the frames are in, to see it; none where they show it.
  std::function<void(Driver& game)> open;
};

inline void PrintTo(const ScrollingTextPlace& place, std::ostream* out) { *out << place.name; }

inline std::vector<ScrollingTextPlace> ScrollingTextPlaces() {
  using namespace long_texts;
  using Frames = std::vector<std::string>;
  return {
      {"Announcement",
       [](Driver& game, const std::string& text) {
         LogIn(game);
         sign_in::Exchange(game, ClientProto::CMD_LOGIN, sign_in::LoginReply("alice", {}));
         game.Recv(R"({"cmd":3,"body":{"gamelist":[{"gameid":"4","name":"Texas"}]}})");
         game.UntilSent(ClientProto::CMD_QUERY_RULES_NEWS);
         return Frames{fmt::format(R"({{"cmd":66,"body":{{"result":true,"isRules":true,"content":{}}}}})",
                                   Quoted(text))};
       },
       "UIAnnouncementPage.mContentText"},
      {"CashierRules", CashierRules, "BankForm.mAnnounceValueText"},
      {"SystemMail",
       [](Driver& game, const std::string& text) {
         OpenFromLobby(game, "UILobby.mMailButton");
         return Frames{fmt::format(R"({{"cmd":39,"body":{{"isInBox":true,"mailList":[{{"mailid":"1",)"
                                   R"("date":"2026-01-01 09:00","title":"Terms","information":{},)"
                                   R"("isReaded":true}}]}}}})",
                                   Quoted(text))};
       },
       "UIMailPage.mReadContentText", [](Driver& game) { game.Tap("UIMailPageItem.mItemButton"); }},
  };
}

/// Words, `letters` of them in all: "rule0001 says that a player keeps …".
inline std::string Words(std::size_t letters) {
  std::string text;
  for (int rule = 1; text.size() < letters; ++rule)
    text += fmt::format("rule{:04} says that a player keeps the chips won at the table. ", rule);
  text.resize(letters);
  return text;
}

/// The byte of `label` that shows at the bottom left corner of the view that scrolls it.
inline std::size_t ByteAtTheBottom(const Text& label) {
  const Node& view = *label.GetNode()->GetComponentInParent<ScrollView>()->GetNode();
  const Vec2 corner = view.LocalToWorld() * (view.LocalRect().min + Vec2{4, 4});
  const Vec2 local = label.GetNode()->LocalToWorld().Inverse() * corner;
  const Rect rect = label.ShapedRect();
  return label.Shaped().IndexAt({local.x - rect.min.x, rect.max.y - local.y});
}

/// What a client showed of a long text, and how it kept up meanwhile.
struct TextShowing {
  double longestFrame = 0;    ///< seconds, drawing included
  double longestShaping = 0;  ///< seconds that one frame spent laying out text
  bool shown = false;         ///< the text's start is on a label in view
  long heartbeats = 0;        ///< sent in the five seconds after
  long resumptions = 0;       ///< the sign-ins again that a silent link calls for
  bool connected = false;
};

/// The client's own shaper, timed.
class TimedShaper final : public TextShaper {
 public:
  std::shared_ptr<const ShapedText> Shape(const Paragraph& paragraph) override {
    return Timed([&] { return real->Shape(paragraph); });
  }
  std::unique_ptr<TextLayout> LayOut(const Paragraph& paragraph) override {
    return std::make_unique<TimedLayout>(*this, real->LayOut(paragraph));
  }
  std::shared_ptr<TextShaper> real;
  double spent = 0;

 private:
  class TimedLayout final : public TextLayout {
   public:
    TimedLayout(TimedShaper& shaper, std::unique_ptr<TextLayout> real)
        : mShaper(shaper), mReal(std::move(real)) {}
    std::shared_ptr<const ShapedText> Continue(std::size_t bytes) override {
      return mShaper.Timed([&] { return mReal->Continue(bytes); });
    }
    bool IsDone() const override { return mReal->IsDone(); }

   private:
    TimedShaper& mShaper;
    std::unique_ptr<TextLayout> mReal;
  };

  template <class Work>
  std::shared_ptr<const ShapedText> Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    auto result = work();
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
  }
};

/// A client of the script peer whose real-time clock also runs while a frame works, and whose text shaping is
/// timed.
struct TimedClient {
  DriverOptions Options() {
    clock->Stop();
    return {.peer = Peer::Script, .prepare = [clock = clock, shaper = shaper](Platform& platform) {
              clock->base = std::exchange(platform.clock, clock);
              shaper->real = std::exchange(platform.text, shaper);
            }};
  }
  std::shared_ptr<BusyClock> clock = std::make_shared<BusyClock>();
  std::shared_ptr<TimedShaper> shaper = std::make_shared<TimedShaper>();
};

/// Takes `game`, started with `client.Options()`, to `place`, sends `text` there, and times every frame from
/// then on.
inline TextShowing TimeLongText(Driver& game, TimedClient& client, const TextPlace& place,
                                const std::string& text) {
  constexpr int kFramesAfterEach = 30;
  constexpr double kWatchSeconds = 5;
  const std::vector<std::string> messages = place.reach(game, text);
  game.Sent();
  // What is on screen already is drawn, so that the figures are of what the text brings.
  game.GetEngine().Draw();
  game.GetWindow().DrawInTime(true);

  TextShowing showing;
  const auto frame = [&] {
    client.clock->StartFrame();
    client.shaper->spent = 0;
    const auto start = std::chrono::steady_clock::now();
    game.Frames(1);
    game.GetEngine().Draw();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    showing.longestFrame = std::max(showing.longestFrame, took.count());
    showing.longestShaping = std::max(showing.longestShaping, client.shaper->spent);
    client.clock->Stop();
  };
  for (const std::string& message : messages) {
    game.GetLink().Inject(message);
    for (int i = 0; i < kFramesAfterEach; ++i) frame();
  }
  const std::string start = text.substr(0, 1000);
  showing.shown = std::ranges::any_of(
      game.Texts(), [&](const std::string& label) { return label.find(start) != std::string::npos; });
  game.Sent();
  for (int i = 0; i < std::lround(kWatchSeconds / Engine::kFrameTime); ++i) frame();

  const std::vector<std::string> sent = game.Sent();
  const auto count = [&](int command) {
    return std::ranges::count_if(sent, [&](const std::string& frame) { return CommandOf(frame) == command; });
  };
  showing.heartbeats = count(ClientProto::CMD_HEARTBEAT);
  showing.resumptions = count(ClientProto::CMD_RECONNECT_LOGIN);
  showing.connected = game.GetLink().IsConnected();
  game.GetWindow().DrawInTime(false);
  return showing;
}

/// How a client laid out a long text that scrolls, and how it kept up while it arrived and was scrolled.
struct ScrollingShowing {
  double longestArrival = 0;  ///< seconds of a frame, drawing included, until it is all laid out
  double longestScroll = 0;   ///< likewise, while it is scrolled from the top to the end in steps
  /// The same in the processor time of the client's thread, which other programs on the machine do not add
  /// to.
  double busiestArrival = 0;
  double busiestScroll = 0;
  double longestShaping = 0;  ///< seconds that one frame spent laying out text
  int framesToLayOut = 0;
  std::size_t shownAtTheEnd = 0;  ///< the byte at the bottom of the view, scrolled to the end
  double peak = 0;                ///< MiB of memory at most, from the text's arrival to the end
};

/// Takes `game`, started with `client.Options()`, to `place`, sends `text` there, times every frame until it
/// is laid out, and then while it scrolls to its end in `steps`.
inline ScrollingShowing TimeScrollingText(Driver& game, TimedClient& client, const ScrollingTextPlace& place,
                                          const std::string& text, int steps = 60) {
  constexpr int kMostFrames = 60 * 60;
  const std::vector<std::string> messages = place.reach(game, text);
  game.Sent();
  game.GetEngine().Draw();
  game.GetWindow().DrawInTime(true);
  ResetPeak();

  ScrollingShowing showing;
  const auto threadTime = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  };
  const auto timed = [&](double& longest, double& busiest, const auto& work) {
    client.clock->StartFrame();
    client.shaper->spent = 0;
    const auto start = std::chrono::steady_clock::now();
    const double startBusy = threadTime();
    work();
    game.GetEngine().Draw();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, took.count());
    busiest = std::max(busiest, threadTime() - startBusy);
    showing.longestShaping = std::max(showing.longestShaping, client.shaper->spent);
    client.clock->Stop();
  };
  const auto frame = [&] { game.Frames(1); };
  for (const std::string& message : messages) {
    game.GetLink().Inject(message);
    timed(showing.longestArrival, showing.busiestArrival, frame);
  }
  for (int i = 0; i < 10; ++i) timed(showing.longestArrival, showing.busiestArrival, frame);
  if (place.open) {
    // Each of the frames that the player's tap takes.
    game.eachFrame = [&](const std::function<void()>& step) {
      timed(showing.longestArrival, showing.busiestArrival, step);
    };
    place.open(game);
    game.eachFrame = nullptr;
  }
  const Ref<Text> label = game.Get<Text>(place.label);
  for (; label->IsLayingOut() && showing.framesToLayOut < kMostFrames; ++showing.framesToLayOut)
    timed(showing.longestArrival, showing.busiestArrival, frame);

  const Ref<ScrollView> view = label->GetNode()->GetComponentInParent<ScrollView>();
  for (int step = 1; step <= steps; ++step) {
    timed(showing.longestScroll, showing.busiestScroll, [&] {
      view->SetNormalizedPosition({0, 1 - static_cast<float>(step) / static_cast<float>(steps)});
      game.Frames(1);
    });
  }
  showing.shownAtTheEnd = ByteAtTheBottom(*label);
  showing.peak = PeakMebibytes();
  game.GetWindow().DrawInTime(false);
  return showing;
}

}  // namespace quill
