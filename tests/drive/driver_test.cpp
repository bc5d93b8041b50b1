/*
 * Tests the driver's commands on a page made for the purpose, whose widgets are each reachable or
 * unreachable in a different way. Opening it starts a client, builds the page from markup and
 * keeps a reference to its script, which logs taps and drags. A test then runs script text or
 * calls the driver directly, and compares that log, the command's output or its failure text with
 * what is expected. The log matters as much as the failure text, since a refused command must
 * leave it unchanged.
 */
#include "support/driver_test.h"

#include "engine/pointer.h"
#include "engine/templates.h"
#include "engine/text.h"
#include "engine/widgets/button.h"
#include "platform/credentials.h"
#include "platform/settings.h"

namespace quill {
namespace {

/// Notes what the driver does to it.
class ProbePage : public Component, public DragHandler {
 public:
  // Several buttons share the name mButtons and are collected in page order, so mButtons[0] is
  // Lower.
  void Bind(Binder& binder) override { QUILL_BIND(binder, mButtons, mFaulty, mField, mCover); }
  // Keeps the whole way since the press, not the last step. Both points are converted to the
  // node's own space first, which takes the window's scale out of the result.
  void OnDrag(const PointerEvent& event) override {
    dragged = GetNode()->ScreenToLocal(event.position) - GetNode()->ScreenToLocal(event.pressPosition);
  }
  void OnEndDrag(const PointerEvent&) override { ++drags; }

  Strings taps;
  Vec2 dragged;
  int drags = 0;
  Ref<Node> mCover;

 private:
  void OnCreated() override {
    for (const Ref<Button>& button : mButtons) {
      button->onClick.Add(this, [this, button] { taps.push_back(button->GetNode()->Name()); });
    }
    mFaulty->onClick.Add(this, [] { throw std::runtime_error("a faulty handler"); });
  }

  std::vector<Ref<Button>> mButtons;
  Ref<Button> mFaulty;
  Ref<Node> mField;
};

QUILL_SCRIPT(ProbePage)

constexpr std::string_view kProbe = R"(
<page name="Probe" order="30000" script="ProbePage" fill="#204060">
  <button bind="mButtons" name="Lower" size="200 60" pos="-300 200" text="Twin"/>
  <button bind="mButtons" name="Upper one" size="200 60" pos="0 200" text="Twin"/>
  <button bind="mButtons" name="Hidden" size="200 60" pos="300 200" text="Twin" active="false"/>
  <button bind="mButtons" name="Away" size="200 60" pos="2000 0" text="Away"/>
  <button bind="mButtons" name="Faded" size="200 60" pos="300 100" text="Faded" opacity="0"/>
  <node size="100 60" pos="-300 0" clip="true">
    <button bind="mButtons" name="Masked" size="200 60" pos="80 0"/>
  </node>
  <button bind="mFaulty" size="200 60" pos="300 0"/>
  <text name="Quote" size="400 80" pos="0 -200" text="Say &quot;#1&quot;&#10;twice"/>
  <input bind="mField" size="400 54" pos="0 -100" value="old"/>
  <node bind="mCover" name="Cover" size="1136 640" hit="true" active="false"/>
</page>)";

class ProbeTest : public DriverTest {
 protected:
  Driver& Open(DriverOptions options = {}) {
    Driver& game = Start(std::move(options));
    game.Frames(1);
    const Ref<Node> page = InstantiateText(kProbe, {});
    // Keeps the page alive when the client under it moves on to another scene.
    page->SurviveSceneChanges();
    mProbe = page->GetComponent<ProbePage>();
    game.Frames(1);
    return game;
  }

  /// The failure's text, or "ok".
  std::string Outcome(std::string_view script) {
    // Only a DriveError becomes text; another exception would escape and fail the test.
    try {
      Game().Run(script);
    } catch (const DriveError& error) {
      return error.what();
    }
    return "ok";
  }

  Ref<ProbePage> mProbe;
};

TEST_F(ProbeTest, EveryKindOfTargetTapsTheTopmostVisibleMatch) {
  Open().Run(R"(
    # A comment.
    tap ProbePage.mButtons[0]
    tap "Twin"  # Another.
    tap @Lower
    tap @"Upper one"
  )");
  // Three buttons read Twin. Hidden comes last but is inactive, so the text finds Upper one, the
  // later of the two that are shown.
  EXPECT_EQ(mProbe->taps, (Strings{"Lower", "Upper one", "Lower", "Upper one"}));
}

TEST_F(ProbeTest, AFailureSaysWhyAndDoesNothing) {
  Open();
  // Masked reaches from x -20 to 180 inside a clip that ends at 50. Part of it can be seen, but
  // its centre at 80 cannot, and that is enough to refuse the tap. An index past the end counts as
  // not shown, whereas an unknown field name is an error of its own.
  const std::pair<const char*, const char*> cases[] = {
      {"tap @Hidden", "is not shown"},
      {"tap @Away", "off screen"},
      {"tap @Faded", "transparent"},
      {"tap @Masked", "off screen"},
      {"tap ProbePage.mButtons[9]", "is not shown"},
      {"tap ProbePage.mButtons[x]", "no number"},
      {"until ProbePage.mMissing", "binds no field mMissing"},
      {"until @Hidden 0.5", "waited 0.5 s"},
      {"tap Lower", "is no target"},
      {"tap \"Twin", "closing quote"},
      {"tap @Lower twice", "unexpected 'twice'"},
      {"tap", "TARGET is missing"},
      {"wait -1", "will not do"},
      {"wait nan", "will not do"},
      {"drag @Lower 5", "DY is missing"},
      {"type @Quote words", "takes no text"},
      {"key home", "not escape, enter, tab or a letter"},
      {"shot /nonexistent/a.png", "cannot write"},
      {"dance", "no command 'dance'"},
  };
  for (const auto& [script, reason] : cases) EXPECT_TRUE(Mentions({Outcome(script)}, reason)) << script;
  EXPECT_EQ(mProbe->taps, Strings{});
}

TEST_F(ProbeTest, ACoveredTargetIsTappedOnlyOnceItIsFree) {
  Driver& game = Open();
  mProbe->mCover->SetActive(true);
  EXPECT_TRUE(Mentions({Outcome("tap @Lower")}, "is covered by Probe > Cover"));
  // The cover goes away only as the clock runs, which TapWhenReady() lets happen while it retries.
  // A single entry in the log shows that the refused tap before it never landed.
  mProbe->After(2, [this] { mProbe->mCover->SetActive(false); });
  game.TapWhenReady("@Lower");
  EXPECT_EQ(mProbe->taps, Strings{"Lower"});
}

TEST_F(ProbeTest, ACaughtExceptionFailsItsOwnCommandOnly) {
  Open();
  // What a handler throws is reported by the command that set it off, and the next command starts
  // afresh.
  EXPECT_TRUE(Mentions({Outcome("tap ProbePage.mFaulty")}, "a faulty handler"));
  EXPECT_EQ(Outcome("tap @Lower"), "ok");
  // The step falls due at 1 s, within the two seconds of the wait, so the wait is the command that
  // fails.
  mProbe->After(1, [] { throw std::runtime_error("a faulty step"); });
  EXPECT_TRUE(Mentions({Outcome("wait 2")}, "a faulty step"));
}

TEST_F(ProbeTest, ReadsAndTypesTexts) {
  Driver& game = Open();
  // Hidden, Away and Faded are left out because they cannot be seen, while the value of an input
  // field counts as text.
  EXPECT_EQ(game.Texts("@Probe"), (Strings{"Twin", "Twin", "Say \"#1\"\ntwice", "old"}));
  // The line break is printed as a backslash and an n, which keeps each text on one line of
  // output.
  EXPECT_EQ(game.Run(R"(text "Say \"#1\"\ntwice")"), "text: Say \"#1\"\\ntwice\n");
  EXPECT_TRUE(game.IsVisible(Label("Say \"#1\"\ntwice")));
  // Typing replaces the old value and takes the rest of the line as it stands, so # starts no
  // comment here. A key adds to the value, and typing nothing empties it.
  EXPECT_EQ(game.Run("type ProbePage.mField น้ำ # 1\nkey q\ntext ProbePage.mField"), "text: น้ำ # 1q\n");
  EXPECT_EQ(game.Run("type ProbePage.mField\ntext ProbePage.mField"), "text: \n");
}

TEST_F(ProbeTest, GesturesAreInDesignUnitsAtAnyWindowSize) {
  // The window is twice the 1136 by 640 of the design, so a drag of 100, 50 covers 200, 100 of its
  // pixels and must still be logged as 100, 50.
  Driver& game = Open({.client = {.device = true, .size = Vec2{2272, 1280}}});
  game.Run("drag @Quote 100 50");
  EXPECT_NEAR((mProbe->dragged - Vec2{100, 50}).Length(), 0, 0.01);
  game.Press("@Quote");
  game.Move({0, -40});
  EXPECT_NEAR(mProbe->dragged.y, -40, 0.01);
  // The count is still that of the scripted drag, as a held gesture ends only with Release().
  EXPECT_EQ(mProbe->drags, 1);
  game.Release();
  EXPECT_EQ(mProbe->drags, 2);
}

TEST_F(ProbeTest, OnlyAShotDraws) {
  Driver& game = Open();
  game.Wait(1);
  const Color page = Color::FromRgb(0x204060);
  // This corner holds no widget, so it would have the page's fill if the second of waiting had
  // drawn anything.
  EXPECT_NE(game.GetWindow().PixelAt({5, 5}), page);
  game.Shot(game.DataDir() / "shot.png");
  EXPECT_EQ(game.GetWindow().PixelAt({5, 5}), page);
  EXPECT_GT(std::filesystem::file_size(game.DataDir() / "shot.png"), 0u);
}

TEST_F(ProbeTest, ASecondClientSharesTheClockAndNothingElse) {
  Driver& first = Open();
  Driver& second = Start();
  bool stepped = false;
  // Starting the second client has made its engine the current one. The probe belongs to the
  // first, so that one is made current before a step is scheduled on it.
  first.GetEngine().MakeCurrent();
  mProbe->After(1, [&] { stepped = true; });
  second.Wait(1.1);
  EXPECT_TRUE(stepped);
  EXPECT_EQ(first.Now(), second.Now());
  EXPECT_FALSE(second.IsVisible("@Probe"));
  EXPECT_TRUE(first.IsVisible("@Probe"));
  EXPECT_NE(first.DataDir(), second.DataDir());
}

TEST_F(ProbeTest, ARestartKeepsOnlySettingsAndCredentials) {
  Driver& game = Open();
  game.GetPlatform().settings->SetInt("kept", 7);
  game.GetPlatform().credentials->Set("password", "hunter2");
  game.Restart();
  // The reference outlives the page and turns false once the page is gone, so it can still be
  // asked here.
  EXPECT_FALSE(mProbe);
  EXPECT_EQ(game.GetPlatform().settings->GetInt("kept"), 7);
  EXPECT_EQ(game.GetPlatform().credentials->Get("password"), "hunter2");
}

}  // namespace
}  // namespace quill
