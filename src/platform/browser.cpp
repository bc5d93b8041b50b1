#include "platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/http.h"
#include "platform/log.h"

namespace quill {
namespace {

class SystemBrowser final : public Browser {
  void Launch(const std::string& url) override {
    // SDL hands the address to the desktop's opener as one argument, with no shell in between.
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("The browser did not open: {}", SDL_GetError());
  }
};

}  // namespace

void Browser::Open(const std::string& url) {
  if (IsWebAddress(url)) {
    Launch(url);
  } else {
    LogWarning("Not opened, because it is no web address: {}", url);
  }
}

std::unique_ptr<Browser> MakeSystemBrowser() { return std::make_unique<SystemBrowser>(); }

}  // namespace quill
