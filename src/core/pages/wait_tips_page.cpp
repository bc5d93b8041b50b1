/*
 * Names the path that `TimedPage` pops when the wait runs out.
 */
#include "core/pages/wait_tips_page.h"

#include "core/ugui_tools.h"
#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(UIWaitTipsPage)

std::string_view UIWaitTipsPage::Path() const { return UGUITools::S_WAITPAGE; }

}  // namespace quill
