/*
 * Drives the carousel, page view, layout switcher, frame animation and small screen-shape widgets
 * with simulated taps, drags, keys and window sizes. A test first starts the client through Stage,
 * then Build wraps a template in a page, runs two frames and returns the wanted component. The
 * page stays in mPage, through which later steps reach its other nodes. Gestures are followed by a
 * wait, because pages glide to their place and are checked at rest.
 */
#include "core/stage.h"
#include "core/widgets/center_view_panel.h"
#include "core/widgets/layout_switcher.h"
#include "core/widgets/page_view.h"
#include "core/widgets/small_widgets.h"
#include "core/widgets/sprite_animation.h"
#include "engine/ui.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"

namespace quill {
namespace {

class WidgetTest : public StageTest {
 protected:
  template <class T>
  Ref<T> Build(std::string_view xml) {
    Game().GetEngine();
    // The template goes in as a format argument, so braces inside it reach the loader untouched.
    // The former page is not destroyed here; a test that builds several and looks nodes up by name
    // has to destroy each one itself.
    mPage = InstantiateText(fmt::format(R"(<page order="1">{}</page>)", xml), {});
    Game().Frames(2);
    return mPage->GetComponentInChildren<T>();
  }
  /// One letter for each dot: 'X' for the selected one.
  std::string Dots() {
    // A sprite other than the selected one counts as 'o', so "oXoo" is the second of four pages.
    std::string dots;
    for (const Ref<Node>& dot : Game().FindAll("@PageItem")) {
      dots += dot->GetComponent<Image>()->GetSprite().Name() == "UI/DotSelected" ? 'X' : 'o';
    }
    return dots;
  }

  Ref<Node> mPage;
};

// The node must keep the name Dots, which the views refer to in their pageIndicator attribute.
constexpr char kDots[] = R"(<node name="Dots" script="PageIndicator" defaultState="UI/Dot"
                                  selectedState="UI/DotSelected" space="12" pos="0 -250"/>)";

// Stands in for the lobby and notes which room a tile asked for. The index is kept for the texas
// rooms alone.
class NotingLobby : public Component, public CarouselHost {
 public:
  void OpenRoomPage(int index) override { opened.push_back(fmt::format("texas {}", index)); }
  void OpenDominoRoomPage(int) override { opened.push_back("domino"); }
  void OpenSevenRoomPage(int) override { opened.push_back("seven"); }
  void OpenDownLoadOldApk() override { opened.push_back("older"); }
  Strings opened;
};

class CarouselTest : public WidgetTest {
 protected:
  void SetUp() override {
    Stage();
    // The item braces are doubled because this text passes through fmt once before Build; the
    // loader then sees {item}.
    mView = Build<CenterView>(fmt::format(R"(
      <node script="CenterViewPanel ChangeItemImge" mSelectImg="Avatar/1" mUnSelectImg="Avatar/0">
        <node name="View" script="CenterView" bind="mCV" direction="horizontal" size="1000 360" pageIndicator="@Dots">
          <row name="Tiles" fit="width" size="0 360">
            <repeat each="4 5 6 100"><image name="{{item}}" sprite="Avatar/0" size="300 300"/></repeat>
          </row>
        </node>
        <button name="Left" bind="mLeftButton" size="50 50" pos="-530 250"/>
        <button name="Right" bind="mRightButton" size="50 50" pos="530 250"/>
        <repeat each="4 5 6"><text bind="mGame{{item}}PreformGo" text="game {{item}}" pos="0 250"/></repeat>
        {}
      </node>)",
                                          kDots));
    mLobby = mPage->AddComponent<NotingLobby>();
  }
  /// The tile that has come to rest in the middle.
  std::string Centred() {
    // The wait also lets the next gesture start from rest. The item in the middle and the current
    // page are checked against each other, as they could drift apart.
    Game().Wait(1);
    EXPECT_NEAR(mView->CenterItem()->WorldPosition().x, 0, 0.01);
    EXPECT_EQ(mView->CenterItem(), mView->FindItemByIndex(mView->currentPage()));
    return mView->CenterItem()->Name();
  }

  Ref<CenterView> mView;
  Ref<NotingLobby> mLobby;
};

// The tap on 5 is ignored because 4 is in the middle, which leaves one click and one opened room.
// The scale is the sine of a value that falls with distance: sin(1), about 0.84, in the middle and
// sin(0.75), about 0.68, one tile away.
TEST_F(CarouselTest, ATapSelectsOnlyTheCentredTileAlsoOnTheFirstPage) {
  Game().Tap("@5");
  Game().Tap("@4");
  EXPECT_EQ(mLobby->opened, Strings{"texas -10"});
  EXPECT_EQ(Game().Sounds(), Strings{"click"});
  EXPECT_NEAR(Game().Find("@4")->Scale().x, std::sin(1.0f), 1e-4);
  EXPECT_NEAR(Game().Find("@5")->Scale().x, std::sin(0.75f), 1e-4);
}

// Tiles are 300 apart. A slow drag of 120 is less than half of that and falls back to 4; the same
// distance in 0.2 s is a flick and reaches 5; a slow 200 is more than half and reaches 6.
TEST_F(CarouselTest, DragsGlideToTheNearestTileAndFlicksGoFurther) {
  int glides = 0;
  mView->onScrollOver.Add(mView.Get(), [&] { ++glides; });
  Game().Drag("@View", {-120, 0}, 1);
  EXPECT_EQ(Centred(), "4");
  Game().Drag("@View", {-120, 0}, 0.2);
  EXPECT_EQ(Centred(), "5");
  Game().Drag("@View", {-200, 0}, 1);
  EXPECT_EQ(Centred(), "6");
  // The drag that fell back also counts as a finished glide, hence three.
  EXPECT_EQ(std::pair(glides, Dots()), std::pair(3, std::string("ooXo")));
  // The drags began on tiles but must not count as taps.
  EXPECT_EQ(mLobby->opened, Strings{});

  EXPECT_EQ(mView->CenterItem()->SiblingIndex(), 3) << "it is drawn last";
  EXPECT_EQ(Game().Get<Image>("@6")->GetSprite().Name(), "Avatar/1");
  EXPECT_EQ(Game().Get<Image>("@5")->GetSprite().Name(), "Avatar/0");
  EXPECT_TRUE(Game().IsVisible(Label("game 6")) && !Game().IsVisible(Label("game 5")));
  Game().Tap("@6");
  EXPECT_EQ(mLobby->opened, Strings{"seven"});
}

// At release there is no distance left to glide, yet the page and the dots still have to change.
TEST_F(CarouselTest, ADragThatEndsExactlyOnATileTurnsThePage) {
  Game().Press("@View");
  Game().Move({-300, 0}, 1.5);
  ASSERT_NEAR(Game().Find("@5")->WorldPosition().x, 0, 1);
  Game().Release();
  EXPECT_EQ(Centred(), "5");
  EXPECT_EQ(Dots(), "oXoo");
}

TEST_F(CarouselTest, ArrowsAndDotsTurnPagesAndARepeatedInitKeepsThem) {
  Game().Tap("@Left");
  EXPECT_EQ(Centred(), "4");
  Game().Tap(Game().FindAll("@PageItem").at(3));
  // Tapped without waiting for the glide that the dot started; there is no page beyond the last.
  Game().Tap("@Right");
  EXPECT_EQ(Centred(), "100");
  Game().Tap("@Left");
  EXPECT_EQ(Centred(), "6");

  // A second Init must keep the page, add no more dots and not connect the buttons twice, or the
  // next tap on Left would turn two pages.
  mView->Init();
  EXPECT_EQ(Centred(), "6");
  EXPECT_EQ(Dots(), "ooXo");
  Game().Tap("@Left");
  EXPECT_EQ(Centred(), "5");
}

TEST_F(WidgetTest, APageViewTurnsOnePageForAFlickOrHalfAView) {
  Driver& game = Stage();
  // The sign of a drag towards the later pages.
  const std::tuple<const char*, const char*, Vec2> directions[] = {{"horizontal", "row", {-1, 0}},
                                                                   {"vertical", "column", {0, 1}}};
  // In a column the later pages lie below, so the drag towards them goes up.
  for (const auto& [direction, layout, onwards] : directions) {
    const auto view = Build<PageView>(fmt::format(R"(
      <node name="View" script="PageView" direction="{0}" size="300 300" pageIndicator="@Dots">
        <{1} fit="both"><repeat count="3"><node size="300 300"/></repeat></{1}>
      </node>{2})",
                                                  direction, layout, kDots));
    // Half a view is 150. From page 0, -200 has nowhere to go, 140 falls short and 160 turns to 1;
    // a flick of 70 turns to 2, where 200 finds no further page, and a flick back ends on 1.
    const std::tuple<float, double, int> drags[] = {{-200, 1, 0}, {140, 1, 0}, {160, 1, 1},
                                                    {70, 0.1, 2}, {200, 1, 2}, {-70, 0.1, 1}};
    for (const auto& [way, seconds, page] : drags) {
      game.Drag("@View", onwards * way, seconds);
      game.Wait(1);
      EXPECT_EQ(view->currentPage(), page) << direction << way;
      EXPECT_NEAR(view->FindItemByIndex(page)->WorldPosition().Length(), 0, 0.01) << direction << way;
    }
    view->Init();
    EXPECT_EQ(Dots(), "oXo");
    // The next direction uses the same node names, so this page has to go first.
    mPage->Destroy();
  }
}

class SwitcherTest : public WidgetTest {
 protected:
  void BuildSwitcher(std::string_view rotation) {
    Stage({.client = {.appId = "org.example.skin12", .size = Vec2{1136, 640}}});
    Build<UIWhirlScp>(fmt::format(R"(
      <node script="UIWhirlScp" m_enScreenOrientation="{}">
        <node name="H" bind="m_HorizontalGo" size="9 9">
          <input name="Field" bind="m_SyncH"/><toggle name="Box" bind="m_SyncH" style="check" pos="0 100"/>
        </node>
        <node name="V" bind="m_VerticalGo" size="9 9" active="false">
          <input name="Field" bind="m_SyncV"/><toggle name="Box" bind="m_SyncV" style="check" pos="0 100"/>
        </node>
      </node>)",
                                  rotation));
  }
  // Two frames let the switcher react. Both variants showing would give "HV" and none an empty
  // string, so a comparison with one letter also checks that the other is hidden.
  std::string Shown() {
    Game().Frames(2);
    return std::string(Game().IsVisible("@H") ? "H" : "") + (Game().IsVisible("@V") ? "V" : "");
  }
};

TEST_F(SwitcherTest, FollowsTheWindowAndTheKeysWithItsInputsInStep) {
  BuildSwitcher("AutoRotation");
  Game().Type("@Field", "qwerty");
  EXPECT_EQ(Shown(), "H") << "letters typed into a field are no commands";
  Game().Tap("@Box");
  Game().PressKey(Key{'q'});
  EXPECT_EQ(Shown(), "V");
  EXPECT_EQ(Game().Text("@Field"), "qwerty");
  EXPECT_TRUE(Game().Get<Toggle>("@Box")->IsOn());
  Game().PressKey(Key{'w'});
  EXPECT_EQ(Shown(), "H");
  Game().GetWindow().Resize({700, 700});
  // A square window counts as upright, and the resize overrides the variant chosen by key.
  EXPECT_EQ(Shown(), "V");
}

TEST_F(SwitcherTest, OnALandscapeScreenGravityDecides) {
  BuildSwitcher("LetRight");
  // The order matters. Without a sideways pull the last variant stays: V when lying flat after
  // -0.8, and H for the zero vector after 0.9.
  const std::pair<Vec3, std::string_view> holds[] = {
      {{0.7f, 0, 0}, "H"}, {{-0.8f, 0, 0}, "V"}, {{0, 0, -1}, "V"}, {{0.9f, -0.9f, 0}, "H"}, {{}, "H"}};
  for (const auto& [gravity, variant] : holds) {
    Game().GetPlatform().device.acceleration = gravity;
    EXPECT_EQ(Shown(), variant);
  }
  Game().PressKey(Key{'q'});
  EXPECT_EQ(Shown(), "V");
}

TEST_F(WidgetTest, AFrameAnimationStepsSoundsAndStopsOrLoops) {
  Driver& game = Stage();
  const auto animation =
      Build<UISpriteAnimation>(R"(<image script="UISpriteAnimation" frames="Emoticon/smile"/>)");
  // The last character of the sprite name is the frame's digit.
  const auto frame = [&] { return animation->GetComponent<Image>()->GetSprite().Name().back(); };
  animation->SetPlaySound(1, "click");
  animation->PlayFromStart(true);
  game.Wait(0.3);
  EXPECT_EQ(std::pair(frame(), game.Sounds()), std::pair('2', Strings{}));
  game.Wait(2);
  // After 2.3 s in all, the animation rests on its last frame, and the sound was played once.
  EXPECT_EQ(std::tuple(frame(), game.Sounds(), animation->IsPlaying),
            std::tuple('4', Strings{"click"}, false));

  animation->Stop();
  animation->Loop = true;
  animation->PlayReverse();
  game.Wait(0.3);
  EXPECT_EQ(frame(), '4');
}

TEST_F(WidgetTest, SmallWidgetsFollowTheScreensShape) {
  const std::tuple<Vec2, float, float> cases[] = {
      {{1920, 1080}, 60, 0}, {{2340, 1080}, 49, 0}, {{540, 1170}, 231, 2}};
  Driver& game = Stage();
  // The window is resized before the build, so the widgets meet each shape at their start. The
  // tuples are compared exactly, and the angle of 2 is reached within the two frames that Build
  // runs.
  for (const auto& [screen, fieldOfView, height] : cases) {
    game.GetWindow().Resize(screen);
    const auto camera =
        Build<Camera>(R"(<node script="Camera UICameraScale UISpriteAutoLength UIRotate" bind="mCamera"/>)");
    EXPECT_EQ(std::tuple(camera->fieldOfView, camera->GetNode()->Scale().y, camera->GetNode()->Angle()),
              std::tuple(fieldOfView, height, 2));
  }
}

}  // namespace
}  // namespace quill
