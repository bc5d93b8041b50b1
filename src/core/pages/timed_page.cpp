/*
 * Measures how long a page has been up and pops its path after more than `mCloseCD` seconds.
 */
#include "core/pages/timed_page.h"

#include "core/ugui_tools.h"
#include "engine/engine.h"

namespace quill {

void TimedPage::OnStart() { RestartClock(); }
void TimedPage::RestartClock() { mStartPlayTime = Time::Now(); }

void TimedPage::OnUpdate() {
  if (Time::Now() - mStartPlayTime > mCloseCD) UGUITools::Pop(Path());
}

}  // namespace quill
