#include "doc_templates.h"
#include "engine/templates.h"
#include "support/driver_test.h"

namespace quill {
namespace {

/// Holds what the examples bind where they show a widget without the page around it. A new example that binds
/// such a widget under another name adds a field here.
class DocExample : public Component {
 public:
  void Bind(Binder& binder) override {
    QUILL_BIND(binder, mRemember, mMusic, mTabs, mAmount, mName, mPassword, mLetter, mScroll, mRows, mList,
               mFlip, mSparks);
  }

 private:
  Ref<Node> mRemember, mMusic, mAmount, mName, mPassword, mLetter, mScroll, mRows, mList, mFlip, mSparks;
  std::vector<Ref<Node>> mTabs;
};

QUILL_SCRIPT(DocExample)

class DocTemplatesTest : public DriverTest {};

// The scripts that the examples name are the product's, and those of the code examples beside them.
TEST_F(DocTemplatesTest, EveryTemplateOfTheDocsBuildsAndRuns) {
  Driver& game = Start({.peer = Peer::Script});
  game.Wait(0.5);
  ASSERT_GT(std::size(kDocTemplates), 0U);
  for (const DocTemplate& example : kDocTemplates) {
    SCOPED_TRACE(fmt::format("the template whose line 1 is {}:{}", example.file, example.line));
    Ref<Node> built;
    EXPECT_NO_THROW(
        built = InstantiateText(fmt::format(R"(<node script="DocExample">{}</node>)", example.xml), nullptr));
    if (!built) continue;
    EXPECT_NO_THROW(game.Wait(0.2));
    built->Destroy();
    game.Frames(1);
  }
}

}  // namespace
}  // namespace quill
