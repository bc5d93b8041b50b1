/*
 * Pings the first configured server once at the start, looks for the result every second, and
 * shows the round trip as a signal icon.
 */
#include "signin/net_ping.h"

#include "engine/templates.h"
#include "model/game_manager.h"

namespace quill {
namespace {

constexpr float kSecondsBetweenLooks = 1;
/// Each of these round trips that is exceeded costs one bar.
constexpr std::array kLevels{110, 220, 330};
constexpr int kFullStrength = 4;

}  // namespace

QUILL_SCRIPT(UINetPing)

void UINetPing::Bind(Binder& binder) { QUILL_BIND(binder, mSpriteArray, mNetImage); }

// A level counts only when exceeded: 110 still gives 4, 111 gives 3, and 331 or more gives 1.
int UINetPing::GetNetStrength(int iDelay) {
  return kFullStrength -
         static_cast<int>(std::ranges::count_if(kLevels, [=](int level) { return iDelay > level; }));
}

// The strength is used as the index itself, so the array needs five entries.
void UINetPing::SetDisplay(int iDelay) { mNetImage->SetSprite(mSpriteArray.at(GetNetStrength(iDelay))); }

void UINetPing::OnStart() {
  const IPData* server = GameManager::FirstServer();
  if (!server) return;
  mPing = GetPlatform().pinger->Send(server->ip);
  StartSequence(AwaitPing());
}

Sequence UINetPing::AwaitPing() {
  std::optional<int> roundTrip;
  while (!roundTrip) {
    co_await Seconds{kSecondsBetweenLooks};
    roundTrip = mPing->RoundTrip();
  }
  SetDisplay(*roundTrip);
}

}  // namespace quill
