/*
 * Lays out full scenes at the hold'em and domino tables and compares the drawn rectangles of their
 * parts, to catch text that is cut off and bubbles or toasts that cover something. Each test
 * enters a room, sends messages that bring the parts into view, waits into the animation and
 * measures there. The waits matter, because parts move and hide over time and hidden ones are
 * mostly passed over.
 */
#include "domino/domino_table.h"
#include "engine/canvas.h"
#include "support/bounds.h"

namespace quill {
namespace {

using namespace TexaspokerProto;

/// What the hold'em and domino tables show, where it could be covered or cut.
class TableScreenTest : public ScriptedRoomTest, public testing::WithParamInterface<std::string> {
 protected:
  std::string GameId() const override { return GetParam(); }
  Ref<Node> SlotNode(int slot) override {
    // Domino seats need their own lookup; hold'em seats are found by node name.
    if (GameId() == "5") return DominoSlot(Game(), slot);
    return Game().GetEngine().Find(fmt::format("PlayerInfo_{}", slot));
  }

  /// The label in view at the slot that reads `text`.
  Ref<Text> LabelAt(int slot, std::string_view text) {
    // An empty slot and a label that is hidden both give an empty reference, so a caller can go on
    // to the next slot.
    if (!SlotNode(slot)) return {};
    for (const Ref<Text>& label : SlotNode(slot)->GetComponentsInChildren<Text>()) {
      if (label->GetText() == text && label->GetNode()->IsShown()) return label;
    }
    return {};
  }
};

TEST_P(TableScreenTest, EveryPlateShowsTheLongestNicknameWhole) {
  // Twelve characters: the widest letters of each case, digits, and Thai with its marks.
  const Strings names = {"mmmmmmmmmmmm", "WWWWWWWWWWWW", "888888888888", "น้ำผึ้งเดือน", "wolfgangmaxi"};
  // The last name goes to the player, and the other four go to chairs 1 to 4, which fills the
  // table.
  Enter({.size = 5, .others = {}, .myName = names.back()});
  for (int chair = 1; chair < 5; ++chair) SitDown(chair, Member(chair, names[chair - 1]));

  EXPECT_THAT(Game().CutOffTexts(), testing::IsEmpty());
  for (const std::string& name : names) {
    Ref<Text> label;
    // Searches the slots instead of working out which one a chair is shown at.
    for (int slot = 0; slot < 9 && !label; ++slot) label = LabelAt(slot, name);
    ASSERT_TRUE(label) << name;
    // Compares the drawn glyphs, not the label's box, with the plate, so marks above and below
    // Thai letters count too.
    EXPECT_TRUE(Holds(WorldBounds(*label->GetNode()->Parent()), InkBounds(*label))) << name;
  }
}

TEST_P(TableScreenTest, TheTurnsToastHidesNeitherTheDealerNorWhatLiesOnTheTable) {
  Enter({.size = 5, .others = {1, 2, 3, 4}});
  const auto turn = [&] { Send(3, R"("iCharId":0,"remaindSec":15000,"callValue":200)"); };
  turn();
  Game().Wait(0.5);
  const std::string toast = "UITipsPage.mContentImage";
  ASSERT_TRUE(Game().IsVisible(toast));
  // Measured while the toast is in view; the rectangle is then compared with each part in turn.
  const Rect tip = DrawnBounds(*Game().Find(toast));
  EXPECT_FALSE(Overlap(tip, DealerBounds(*Game().Find("@Dealer"))));
  for (const char* part : {"@DealerMark", "@BetMarker", "@Pot", "@Pots", "@Hand"}) {
    for (const Ref<Node>& node : Game().FindAll(part)) {
      if (node->IsShown()) {
        EXPECT_FALSE(Overlap(tip, DrawnBounds(*node))) << part;
      }
    }
  }
  // The first toast has to be gone, or the check over the jackpot page would find it instead of
  // the new one.
  Game().UntilGone(toast, 3);

  // Over a page the toast waits until the page has closed.
  Game().Tap("@JackpotButton");
  turn();
  Game().Wait(0.5);
  EXPECT_FALSE(Game().IsVisible(toast));
  Game().Tap(fmt::format("UIGame{}JackpotPage.mCloseButton", GameId()));
  Game().Until(toast, 0.5);
  EXPECT_TRUE(Mentions(Game().Texts(), "200 to call"));
}

TEST_P(TableScreenTest, ABetMarkerOpensInProportion) {
  Enter({.size = 5, .others = {1, 2}});
  Bet(1, enTPBetState_CALL, 300, 4700);
  const std::string plates = fmt::format("UIGame{}PlayerChip.mPlayerChipRootImage", GameId());
  int opening = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Game().Frames(1);
    for (const Ref<Node>& plate : Game().FindAll(plates)) {
      const Vec2 scale = plate->Scale();
      // Once the height reaches full scale the marker is no longer opening, so such frames are
      // skipped.
      if (!plate->IsShown() || scale.y >= 1) continue;
      ++opening;
      EXPECT_NEAR(scale.x, scale.y, 0.01f) << frame;
    }
  }
  // Makes sure that the proportions were really compared: without frames caught in the opening the
  // loop would pass unnoticed.
  EXPECT_GT(opening, 5);
}

TEST_P(TableScreenTest, ChatAtTheShowdownLeavesTheShownHandsAndWinsInView) {
  const bool isDomino = GameId() == "5";
  // A full table, where bubbles have the least room: 7 seats in domino, 9 in hold'em.
  const int size = isDomino ? 7 : 9;
  std::vector<int> others;
  for (int chair = 1; chair < size; ++chair) others.push_back(chair);
  Enter({.size = size, .others = others});
  // Content type 3 is an emoticon and 2 is text. The two bubbles differ in shape, so both are
  // tried.
  const auto say = [&](int chair, bool isEmoticon) {
    Game().Recv(fmt::format(R"({{"cmd":17,"body":{{"playerId":"p{}","content":{{"type":{},"tent":"{}"}}}}}})",
                            chair, isEmoticon ? 3 : 2, isEmoticon ? "wink" : "Well played, everybody!"));
  };
  const auto check = [&](std::string_view when) {
    const Rect screen{-kDesignSize / 2, kDesignSize / 2};
    // Slot 0 is the player's own, who does not speak here, so the bubbles start at slot 1.
    for (int slot = 1; slot < size; ++slot) {
      SCOPED_TRACE(fmt::format("slot {} {}", slot, when));
      const Ref<Node> bubble = SlotNode(slot)->Find("Talk");
      // A failure here ends this call of the lambda, not the whole test.
      ASSERT_TRUE(bubble->IsShown());
      const Rect said = DrawnBounds(*bubble);
      EXPECT_TRUE(Holds(screen, said));
      // Neither its own seat's nor another's.
      for (int other = 1; other < size; ++other) {
        const Ref<Node> view = SlotNode(other)->GetComponentInChildren<SeatView>()->GetNode();
        EXPECT_FALSE(Overlap(said, DrawnBounds(*view->Find(isDomino ? "Hand" : "Hand/Cards")))) << other;
      }
      for (const Ref<Node>& win :
           Game().FindAll(fmt::format("UIGame{}PlayerResult.mWinTextObject", GameId()))) {
        if (win->IsShown()) {
          EXPECT_FALSE(Overlap(said, WorldBounds(*win)));
        }
      }
    }
  };

  Strings players;
  for (const int chair : others) {
    players.push_back(fmt::format(R"({{"CharId":{},"playerid":"p{}","holeCards":{},"cardList":{},)"
                                  R"("winJetton":100,"totalJetton":5100}})",
                                  chair, chair, isDomino ? "[12,33,56,60]" : "[25,2]", "[25,2]"));
  }
  // Half of them speak as the hands turn over, the others once they are shown, and all again at the win.
  for (const int chair : others) {
    if (chair % 2) say(chair, true);
  }
  Send(5, fmt::format(R"("GameResult":[{{"winNoticeType":1,"CmpPlayerList":[{0}]}}],"AllPlayerCmpRes":[{0}])",
                      fmt::join(players, ",")));
  Game().Wait(0.5);
  for (const int chair : others) {
    // Among the even chairs, 4 and 8 send emoticons, 2 and 6 text.
    if (chair % 2 == 0) say(chair, chair % 4 == 0);
  }
  // The waits add up, so the bubbles are checked at 0, 1 and 2.5 seconds after the last chat.
  for (const double after : {0.0, 1.0, 1.5}) {
    Game().Wait(after);
    check("as the hands are shown");
  }
  Game().Until(fmt::format("UIGame{}PlayerResult.mWinTextObject", GameId()), 12);
  // Chairs 1, 3, 5 and 7 now send text after their earlier emoticons, so the odd seats are
  // measured with both kinds.
  for (const int chair : others) say(chair, chair % 2 == 0);
  for (const double after : {0.0, 1.0}) {
    Game().Wait(after);
    check("at the win");
  }
}

INSTANTIATE_TEST_SUITE_P(Games, TableScreenTest, testing::Values("4", "5"));

}  // namespace
}  // namespace quill
