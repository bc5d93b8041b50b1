#include "services/broadcast/broadcast.h"

#include "engine/ui.h"
#include "model/lobby_manager.h"

namespace quill {
namespace {

constexpr int kFramesBetweenChecks = 10;
constexpr char kEveryScene = '0';
// In the band's own units: a text enters at the window's right edge, and runs on for as far beyond its own
// width as the lead-in and the tail make.
constexpr float kStartX = 480;
constexpr float kLeadIn = 432;
constexpr float kTail = 100;
constexpr float kUnitsPerSecond = 60;
constexpr int kPasses = 3;
/// The window of the full band, from the text's start to where it has left on the other side.
constexpr float kFullWindow = 530;

}  // namespace

QUILL_SCRIPT(UIBroadcast)
QUILL_SCRIPT(UIBroadcastForVertical)

void RollingBroadcast::Bind(Binder& binder) { QUILL_BIND(binder, mCurGameId); }

float RollingBroadcast::WayOf(const Text& label) { return label.PreferredWidth() + kLeadIn + kTail; }

void UIBroadcast::Bind(Binder& binder) {
  RollingBroadcast::Bind(binder);
  QUILL_BIND(binder, showRoot, mValueText);
}

void UIBroadcastForVertical::Bind(Binder& binder) {
  RollingBroadcast::Bind(binder);
  QUILL_BIND(binder, m_ShowRootH, m_ShowRootV, m_ValueTextH, m_ValueTextV);
}

void RollingBroadcast::OnStart() {
  if (mCurGameId == "-1") mCurGameId = Engine::Get().SceneName();
  for (const Band& band : Bands()) FitUnits(band);
}

void RollingBroadcast::FitUnits(const Band& band) {
  // A narrower band keeps the timing and shrinks its units, and its text keeps its size on the screen.
  const Ref<Node> track = band.label->GetNode()->Parent();
  const float width = track->Parent()->Size().x;
  // A band that has no width yet keeps its units rather than shrinking them to nothing.
  if (!(width > 0)) return;
  const float scale = std::min(1.0f, width / kFullWindow);
  track->SetScale(scale);
  track->SetAnchoredPosition({-kStartX * scale, track->AnchoredPosition().y});
  band.label->SetFontSize(band.label->GetFont().size / scale);
}

void RollingBroadcast::OnUpdate() {
  if (Time::FrameCount() % kFramesBetweenChecks == 0) CheckPlay();
}

bool RollingBroadcast::CheckPlay() {
  auto& queue = LobbyManager::GetInstance().msgQueue;
  if (bPlaying || queue.empty()) return false;
  const std::string line = std::move(queue.front());
  queue.pop_front();
  if (line.empty() || (line.front() != kEveryScene && !mCurGameId.starts_with(line.front()))) return false;
  bPlaying = true;
  Play(line.substr(1));
  return true;
}

void RollingBroadcast::Play(const std::string& content) {
  const std::vector<Band> bands = Bands();
  for (const Band& band : bands) {
    band.root->SetActive(true);
    band.label->SetText(content);
    band.label->GetNode()->SetLocalX(kStartX);
  }
  const float seconds = WayOf(*bands.back().label) / kUnitsPerSecond;
  Tween scroll;
  for (const Band& band : bands) {
    scroll = Animate().LocalMoveX(band.label, kStartX - WayOf(*band.label), seconds);
    scroll.SetEase(Ease::Linear).SetLoops(kPasses);
  }
  scroll.OnComplete([this] { EndLine(); });
}

void RollingBroadcast::EndLine() {
  bPlaying = false;
  if (CheckPlay()) return;
  for (const Band& band : Bands()) band.root->SetActive(false);
}

}  // namespace quill
