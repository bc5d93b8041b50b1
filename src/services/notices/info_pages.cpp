// The pages that only show what their templates hold.

#include "core/page.h"
#include "net/protocol/json.h"
#include "platform/browser.h"

namespace quill {
namespace {

// What the tutorial page reads from its JSON resource; QUILL_FIELDS lists the member for FromJson.
struct Links {
  std::string tutorialVideo;
  QUILL_FIELDS(tutorialVideo)
};

class UITutorialPage : public Component {
 public:
  void Bind(Binder& binder) override { QUILL_BIND(binder, mBackButton, mPlayButton); }

 private:
  void OnCreated() override {
    PopOnClick(mBackButton, UGUITools::S_TUTORIALPAGE);
    OnClick(mPlayButton, this, HandlePlayEvent);
  }

  // Reads the resource on each tap, so the page keeps no copy of the link and the handler can be
  // static.
  static void HandlePlayEvent() {
    // A missing resource is parsed as empty text, and a failed parse falls back to a default
    // Links, so neither case needs a branch of its own.
    const auto links = FromJson<Links>(Engine::Get().ReadResource("config/links.json").value_or(""));
    GetPlatform().browser->Open(links.value_or(Links{}).tutorialVideo);
  }

  Ref<Button> mBackButton;
  Ref<Button> mPlayButton;
};

class UIBonusPage : public Component {
 public:
  void Bind(Binder& binder) override { QUILL_BIND(binder, mBackButton, mShareButton); }

 private:
  void OnCreated() override {
    PopOnClick(mBackButton, UGUITools::S_BOUNSPAGE);
    mShareButton->onClick.Add(this, [] { PlaySound(SoundConfig::CLICK); });
  }

  Ref<Button> mBackButton;
  Ref<Button> mShareButton;
};

}  // namespace

QUILL_SCRIPT(UITutorialPage)
QUILL_SCRIPT(UIBonusPage)

}  // namespace quill
