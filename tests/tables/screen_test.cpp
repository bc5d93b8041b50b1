#include "domino/domino_table.h"
#include "support/bounds.h"

namespace quill {
namespace {

/// What the hold'em and domino tables show, where it could be covered or cut.
class TableScreenTest : public ScriptedRoomTest, public testing::WithParamInterface<std::string> {
 protected:
  std::string GameId() const override { return GetParam(); }
  Ref<Node> SlotNode(int slot) override {
    if (GameId() == "5") return DominoSlot(Game(), slot);
    return Game().GetEngine().Find(fmt::format("PlayerInfo_{}", slot));
  }

  /// The label in view at the slot that reads `text`.
  Ref<Text> LabelAt(int slot, std::string_view text) {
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
  Enter({.size = 5, .others = {}, .myName = names.back()});
  for (int chair = 1; chair < 5; ++chair) SitDown(chair, Member(chair, names[chair - 1]));

  EXPECT_THAT(Game().CutOffTexts(), testing::IsEmpty());
  for (const std::string& name : names) {
    Ref<Text> label;
    for (int slot = 0; slot < 9 && !label; ++slot) label = LabelAt(slot, name);
    ASSERT_TRUE(label) << name;
    EXPECT_TRUE(Holds(WorldBounds(*label->GetNode()->Parent()), InkBounds(*label))) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, TableScreenTest, testing::Values("4", "5"));

}  // namespace
}  // namespace quill
