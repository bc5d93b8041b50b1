/*
 * Tests the client's core through the staged driver: start-up from logo to login, the state
 * machine, the event hub, the sequence runner, editions and sound. Each test starts a fresh stage,
 * acts through the real singletons, lets frames or seconds pass where work is deferred, and then
 * compares the outcome. Several tests collect their observations in one string or list, so that a
 * wrong order fails as well as a missing step.
 */
#include "core/game_config.h"
#include "core/page.h"
#include "core/seams.h"
#include "core/sequence_runner.h"
#include "core/stage.h"
#include "engine/canvas.h"
#include "model/lobby_manager.h"
#include "net/network_manager.h"
#include "platform/settings.h"
#include "signin/logo.h"

namespace quill {
namespace {

class StartUpTest : public StageTest {};

TEST_F(StartUpTest, WalksThroughLogoAndDownloadToLogin) {
  Driver& game =
      Start({.peer = Peer::Script,
             .client = {.server = "game.example:4242", .appId = "org.example.live", .device = true}});
  Strings scenes;
  // A scene is noted only when it differs from the last one, so the list holds the order of the
  // scenes and not the number of frames spent in each.
  game.UntilTrue([&] {
    if (scenes.empty() || scenes.back() != Engine::Get().SceneName())
      scenes.push_back(Engine::Get().SceneName());
    return scenes.back() == "Login";
  });
  EXPECT_EQ(scenes, (Strings{"", "Boot", "Logo", "Download", "Login"}));
  EXPECT_EQ(game.State(), "CStateLogin");
  // The second topic is the application identifier without its dots: "org.example.live" becomes
  // "orgexamplelive".
  EXPECT_EQ(game.GetPlatform().push.Topics(),
            (Strings{"/topics/alluser", "/topics/orgexamplelive", "/topics/android"}));
  const IPData& server = NetworkConfig::Get().josnConfigData->ip_data.at(0);
  EXPECT_EQ(std::pair(server.ip, server.port), std::pair(std::string("game.example"), 4242));
  EXPECT_EQ(UGUITools::GetHeadSprite(15).Name(), "Avatar/15");
  // 15 is the last avatar with a picture; the numbers just outside the range must give an empty
  // sprite and not fail.
  EXPECT_FALSE(UGUITools::GetHeadSprite(16) || UGUITools::GetHeadSprite(-1));

  game.GetPlatform().push.DeliverToken("device-secret");
  EXPECT_EQ(BootSeam::Get().deviceToken, "device-secret");
  // The token has to reach BootSeam, but must not be written to the log on the way.
  EXPECT_EQ(game.GetLog().Count("device-secret"), 0);
}

TEST_F(StartUpTest, ABadConfigurationStaysOnTheLogo) {
  Driver& game = Stage();
  // The texts fail at successive depths: no JSON, cut JSON, a list in place of an object, no
  // address list, an empty one, and an entry with an unusable port.
  for (const char* text : {"", "{", "[]", "{}", R"({"ip_data":[]})", R"({"ip_data":[{"port":"x"}]})"}) {
    UILogo::SaveJsonData(text);
    game.Frames(2);
    EXPECT_EQ(game.State(), kStateLogo) << text;
  }
  // Only the form is checked at this point: a blank address with port 0 is well formed, so the
  // client moves on.
  UILogo::SaveJsonData(R"({"ip_data":[{"ip":"","port":0}]})");
  game.Frames(1);
  EXPECT_EQ(game.State(), kStateDownload);
}

TEST_F(StartUpTest, TheFirstValidServerAddressWins) {
  // {"ip":"10.0.0.1","port":"81"}, {"ip":"10.0.0.2","port":82} and {"ip":"10.0.0.3","port":0}
  const std::string first = "=0nIxgjI6ICdy9GciwiIx4CMuAjLwEjI6ICcpJye";
  const std::string second = "9JDO6ICdy9GciwiIy4CMuAjLwEjI6ICcpJye";
  const std::string noPort = "=0HM6ICdy9GciwiIz4CMuAjLwEjI6ICcpJye";
  // The second source answers after 1 second in all cases. The first wins when it answers at once,
  // and loses when it takes 2 seconds, is refused, gives port 0 or sends something that is no
  // address.
  const std::pair<CannedHttp::Answer, std::string_view> cases[] = {
      {{.body = first}, "10.0.0.1"},      {{.body = first, .seconds = 2}, "10.0.0.2"},
      {{.error = "refused"}, "10.0.0.2"}, {{.body = noPort}, "10.0.0.2"},
      {{.body = "<html>"}, "10.0.0.2"},
  };
  for (const auto& [answer, winner] : cases) {
    Driver& game = Stage();
    game.GetHttp().answers["config1.example.org/server.dat"] = answer;
    game.GetHttp().answers["config2.example.org/server.dat"] = {.body = second, .seconds = 1};
    NetworkManager::Connect("", 0);
    // Longer than the slowest answer, so the one that arrives at 2 seconds has its chance to
    // displace the winner and must not.
    game.Wait(3);
    EXPECT_EQ(NetworkManager::ServerIp(), winner);
    EXPECT_TRUE(game.GetLink().IsConnected());
  }
}

TEST_F(StartUpTest, UnusualScreensGetTheirScalersFitted) {
  // Each row gives a screen and the expected match of the wide and the tall page, in that order.
  // At 2340 by 1080 the wide page goes to 1 and the tall one to 0; at 768 by 1024 both keep the
  // 0.5 they were written with.
  const std::pair<Vec2, Vec2> cases[] = {{{1920, 1080}, {0.5f, 0.5f}},
                                         {{2340, 1080}, {1, 0}},
                                         {{1080, 1920}, {0, 1}},
                                         {{768, 1024}, {0.5f, 0.5f}}};
  for (const auto& [screen, matches] : cases) {
    Driver& game = Stage({.client = {.size = screen}});
    const auto wide = InstantiateText(R"(<page reference="1280 720" match="0.5"/>)", {});
    const auto tall = InstantiateText(R"(<page reference="720 1280" match="0.5"/>)", {});
    game.Frames(3);
    EXPECT_EQ(
        (Vec2{wide->GetComponent<CanvasScaler>()->Match(), tall->GetComponent<CanvasScaler>()->Match()}),
        matches)
        << screen.x;
  }
}

TEST_F(StartUpTest, TheServerCannotNameASceneThatIsNoTable) {
  Driver& game = Stage();
  auto& room = LobbyManager::GetInstance().roomEnterBody;
  room = std::make_shared<ClientProto::SC_CMD_ROOM_ENTER_body>();
  // "Boot" is a scene that exists, as the start-up walk shows, so it is refused for not being a
  // table and not for being unknown.
  room->gameid = "Boot";
  CStateMachine::ChangeState(kStateGame);
  game.Frames(3);
  EXPECT_EQ(game.GetEngine().SceneName(), "Logo");
  EXPECT_EQ(game.GetLog().Count("Invalid roomEnterBody"), 1);
}

class CoreTest : public StageTest {};

// Appends each callback to a string shared by all the states of a test, which makes the order
// between states visible. The string is held by reference and must outlive the states.
class NotingState : public IState {
 public:
  NotingState(std::string name, std::string& notes) : mName(std::move(name)), mNotes(notes) {}
  void OnStateEnter() override { mNotes += " enter" + mName; }
  void OnStateLeave() override { mNotes += " leave" + mName; }
  void OnStateOverride() override { mNotes += " override" + mName; }
  void OnStateResume() override { mNotes += " resume" + mName; }

 private:
  std::string mName;
  std::string& mNotes;
};

TEST_F(CoreTest, AStateChangeWaitsAndTheLastRequestWins) {
  Driver& game = Stage();
  std::string notes;
  CStateMachine::Clear();
  for (const char* name : {"U", "A", "B", "C"}) {
    CStateMachine::RegisterState(name, std::make_shared<NotingState>(name, notes));
  }
  // Registering a name again does not replace the first state: the notes further down say "enterB"
  // and never "entersecond B".
  CStateMachine::RegisterState("B", std::make_shared<NotingState>("second B", notes));
  CStateMachine::Push("U");
  CStateMachine::Push("A");
  CStateMachine::ChangeState("C");
  CStateMachine::ChangeState("B");
  // Push acts at once, so U is covered by A without a frame passing. The two change requests have
  // left no note yet.
  EXPECT_EQ(std::exchange(notes, ""), " enterU overrideU enterA");
  game.Frames(1);
  // Only B, the last request, is carried out. The change takes A off, which uncovers U for a
  // moment, and then puts B on top of it.
  EXPECT_EQ(std::exchange(notes, ""), " leaveA resumeU overrideU enterB");
  CStateMachine::ChangeState("B", true);
  // Changing to the state that is already on top does nothing.
  EXPECT_EQ(std::exchange(notes, ""), "");
  // A restart leaves and enters the current state again, once; a later plain request undoes it.
  CStateMachine::RestartState("B");
  game.Frames(2);
  EXPECT_EQ(std::exchange(notes, ""), " leaveB resumeU overrideU enterB");
  CStateMachine::RestartState("B");
  CStateMachine::ChangeState("B");
  game.Frames(1);
  EXPECT_EQ(std::exchange(notes, ""), "");
  CStateMachine::Clear();
  // Clearing leaves the states from the top down, and U is not resumed in between.
  EXPECT_EQ(notes, " leaveB leaveU");
}

struct Listener : Object {
  void Count() { ++calls; }
  void Add(const EventArgs_StoreAddChips& args) { chips += args.addMoney; }
  int calls = 0;
  std::int64_t chips = 0;
};

TEST_F(CoreTest, EventsReachEachSubscriptionWhileItLasts) {
  Stage();
  constexpr GlobalEventDef kEvent = EVENT_CMD_STORE_ADD_CHIPS;
  GlobalEventNotify& hub = GlobalEventNotify::GetInstance();
  Listener listener;
  Listener leaver;
  auto freed = std::make_unique<Listener>();
  // The subscription belongs to an owner that is destroyed before the first event, so the hub must
  // drop it with the owner.
  Subscribe(kEvent, freed.get(), [] { FAIL() << "its owner is gone"; });
  Subscribe(kEvent, &leaver, [&] {
    leaver.Count();
    // Unsubscribes from inside its own call, which must not disturb the delivery in progress; the
    // second event no longer reaches it.
    UnsubscribeAll(&leaver);
  });
  // The same method is subscribed twice on purpose, and counts twice for one event.
  hub.SubscribeEvent(kEvent, &listener, &Listener::Count).SubscribeEvent(kEvent, &listener, &Listener::Count);
  hub.SubscribeEvent(kEvent, &listener, &Listener::Add);
  freed.reset();

  RaiseEvent(kEvent, EventArgs_StoreAddChips{.addMoney = 5});
  // Takes away one of the two equal subscriptions. The calls are then 2 for the first event and 1
  // for the second, 3 in all, and the chips 5 + 7 = 12.
  hub.UnSubscribeEvent(kEvent, &listener, &Listener::Count);
  RaiseEvent(kEvent, EventArgs_StoreAddChips{.addMoney = 7});
  EXPECT_EQ(std::tuple(leaver.calls, listener.calls, listener.chips), std::tuple(1, 3, 12));
  // The argument type is checked against the event, and the end marker is no event itself.
  EXPECT_THROW(RaiseEvent(kEvent, std::string("text")), std::invalid_argument);
  EXPECT_THROW(RaiseEvent(EVENT_GLOBAL_END), std::out_of_range);

  GlobalEventNotify::DestroyInstance();
  // Unsubscribing after the hub is gone must not bring it back, or late clean-up would create a
  // new one. Only GetInstance does that.
  Unsubscribe(kEvent, &listener);
  EXPECT_EQ(GlobalEventNotify::GetInstanceWithoutCreate(), nullptr);
  EXPECT_EQ(GlobalEventNotify::GetInstance().GetNode()->Name(), "GlobalEventNotify");
}

// Counts after each full second and not at the start, so 1.5 seconds add 1. It has no end of its
// own.
Sequence CountSeconds(int* count) {
  for (;; ++*count) co_await Seconds{1};
}

TEST_F(CoreTest, TheRunnerOutlivesScenesUntilItIsCleared) {
  Driver& game = Stage();
  int count = 0;
  SequenceRunner::StartSequence(CountSeconds(&count));
  game.GetEngine().LoadScene("Logo");
  game.Wait(1.5);
  SequenceRunner::ClearSequences();
  EXPECT_TRUE(SequenceRunner::StartSequence(CountSeconds(&count)).IsRunning());
  game.Wait(1.5);
  // One from each sequence. Had the first survived the clearing, it would have counted again at 2
  // seconds and made the total at least 3.
  EXPECT_EQ(count, 2);
}

TEST_F(CoreTest, TheIdentifierDecidesTheEdition) {
  struct Case {
    const char* appId;
    std::string_view prefix;
    bool skin11, skin12, ownMusic;
  };
  const Case cases[] = {{"org.example.quill.beta", "org.example.quill", false, false, false},
                        {"org.example.live", "org.example.live", false, false, false},
                        {"org.example.beryl.lite", "", false, false, true},
                        {"org.example.coral.lite", "org.example.coral", false, false, true},
                        {"org.example.skin11", "org.example.skin11", true, false, false},
                        {"org.example.skin12", "org.example.skin12", false, true, false},
                        {"net.unknown", "", false, false, false}};
  Driver& game = Stage();
  for (const Case& edition : cases) {
    game.GetPlatform().device.appId = edition.appId;
    // The edition is read from the identifier here, so it has to run again after each change of
    // appId.
    Editions::Init();
    EXPECT_EQ(std::tuple(Editions::GetProductIdsPrefixByPackageId(), Editions::IsSkin11(),
                         Editions::IsSkin12(), Editions::IsNameInPackageName()),
              std::tuple(edition.prefix, edition.skin11, edition.skin12, edition.ownMusic))
        << edition.appId;
  }
}

class SoundTest : public StageTest {
 protected:
  // Channels 1 and 2 are the two effect sources; channel 0 plays the music.
  std::string Effects() {
    return Game().GetAudio().channels[1].clip + "|" + Game().GetAudio().channels[2].clip;
  }
};

TEST_F(SoundTest, EffectsShareTwoSourcesAndLoopsAreCounted) {
  Driver& game = Stage();
  SoundManager& sound = SoundManager::GetInstance();
  sound.StopLoopSound();  // one too many must not count against the next loops
  sound.PlaySoundLoop("Texas_gold");
  sound.PlaySoundLoop("Texas_check");
  sound.PlaySound("click");
  sound.PlaySound("xx");
  sound.StopLoopSound();
  // The second loop request only raised the count, so Texas_gold plays on after one stop. The
  // unknown "xx" did not push out the click.
  EXPECT_EQ(Effects(), "Texas_gold|click");
  sound.StopLoopSound();
  EXPECT_EQ(Effects(), "|click");

  sound.PlaySoundLoop("Texas_gold");
  // Stops both sources and resets the loop count, so the single stop after the next loop is enough
  // to end it.
  sound.StopSound();
  sound.PlaySoundLoop("Texas_check");
  sound.StopLoopSound();
  // A value of 1 switches effects off, which is why the last click leaves no clip.
  game.GetPlatform().settings->SetInt(GameConfig::SETTING_SOUND, 1);
  sound.PlaySound("click");
  EXPECT_EQ(Effects(), "|");
}

TEST_F(SoundTest, MusicRunsMutedAndAnEditionMayBringItsOwn) {
  Driver& game = StageEdition("org.example.jade");
  const RecordingAudio::Channel& music = game.GetAudio().channels[0];
  Editions::GetFlags().BGMGameClip = "domino_background";
  game.GetPlatform().settings->SetInt(GameConfig::SETTING_MUSIC, 1);
  SoundManager::GetInstance().PlayBG(SoundConfig::BGM, false);
  SoundManager::GetInstance().PlayBG("xx", false);
  // Switched-off music still gets its clip and loops at volume 0, so switching it on needs no new
  // start. The unknown "xx" leaves the clip alone.
  EXPECT_EQ(std::tuple(music.clip, music.loop, music.volume), std::tuple("bgmpelk", true, 0));
  game.GetPlatform().settings->SetInt(GameConfig::SETTING_MUSIC, 0);
  // The flag's own clip is used only when the second argument is true; with false, above, the
  // common one was chosen.
  SoundManager::GetInstance().PlayBG(SoundConfig::BGM, true);
  EXPECT_EQ(std::tuple(music.clip, music.volume), std::tuple("domino_background", 1));
}

}  // namespace
}  // namespace quill
