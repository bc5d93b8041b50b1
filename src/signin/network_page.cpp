#include "core/pages/timed_page.h"
#include "core/ugui_tools.h"
#include "engine/templates.h"

namespace quill {

/// Covers the screen while the client connects. It closes itself, so that a lost answer never leaves it up.
class UINetworkPage : public TimedPage {
 public:
  static constexpr float kPatience = 3;

  UINetworkPage() : TimedPage(kPatience) {}

 private:
  std::string_view Path() const override { return UGUITools::S_NETWORKPAGE; }
};

QUILL_SCRIPT(UINetworkPage)

}  // namespace quill
