/*
 * Connects a carousel to the page around it. The panel sets the carousel up at the end of a frame
 * and turns a selection into a call on the nearest CarouselHost, chosen by the tile's name.
 * ChangeItemImge works apart from it: at each fixed update it compares the centred item with the
 * one it remembers, and acts only on a change.
 */
#include "core/widgets/center_view_panel.h"

#include <algorithm>

#include "core/sound.h"
#include "engine/ui.h"

namespace quill {
namespace {

// CarouselHost is an interface and no component type, so the components are cast one by one; the
// node itself is tried before its parents.
CarouselHost* HostOf(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (auto* host = dynamic_cast<CarouselHost*>(component.get())) return host;
    }
  }
  return nullptr;
}

void ShowUpToFirstGap(const std::vector<Ref<Node>>& nodes, bool show) {
  for (const Ref<Node>& node : nodes) {
    if (!node) return;
    node->SetActive(show);
  }
}

}  // namespace

QUILL_SCRIPT(CenterViewPanel)
QUILL_SCRIPT(ChangeItemImge)

void CenterViewPanel::Bind(Binder& binder) { QUILL_BIND(binder, mLeftButton, mRightButton, initPageIndex); }

void CenterViewPanel::OnStart() { StartSequence(SetUp()); }

/// Waits, so that the lobby has removed the tiles that it does not offer and the rest are laid out.
Sequence CenterViewPanel::SetUp() {
  co_await EndOfFrame{};
  _centerView = GetNode()->GetComponentInChildren<CenterView>(true);
  _centerView->onSelect.Set(this, &CenterViewPanel::OnSelectItem);
  if (mLeftButton) mLeftButton->onClick.Set(_centerView.Get(), &CenterView::PrevPage);
  if (mRightButton) mRightButton->onClick.Set(_centerView.Get(), &CenterView::NextPage);
  // Init numbers the items and GotoPage looks its item up by that number, so Init must come first.
  _centerView->Init();
  _centerView->GotoPage(initPageIndex, true);
}

void CenterViewPanel::OnSelectItem() {
  PlaySound(SoundConfig::CLICK);
  CarouselHost* host = HostOf(GetNode());
  if (!host || !_centerView || !_centerView->CenterItem()) return;
  // A tile of any other name gives the click sound and opens nothing.
  const std::string tile = _centerView->CenterItem()->Name();
  if (tile == "4") host->OpenRoomPage(kAnyRoomType);
  if (tile == "5") host->OpenDominoRoomPage(kAnyRoomType);
  if (tile == "6") host->OpenSevenRoomPage(kAnyRoomType);
  if (tile == "100") host->OpenDownLoadOldApk();
}

void ChangeItemImge::Bind(Binder& binder) {
  QUILL_BIND(binder, mSelectImg, mUnSelectImg, mCV);
  for (Decorations& game : mGames) {
    binder.Field(fmt::format("mGame{}PreformGo", game.gameId), game.whenCentered);
    binder.Field(fmt::format("mGame{}PreformGoOff", game.gameId), game.whenNot);
  }
}

void ChangeItemImge::OnFixedUpdate() {
  const Ref<Node> centered = mCV->CenterItem();
  // The centred item is empty until the carousel's Init has run, so the first pictures wait for
  // it.
  if (!centered || centered == mCurCenterTF) return;
  ShowPicture(mCurCenterTF, mUnSelectImg);
  ShowPicture(centered, mSelectImg);
  mCurCenterTF = centered;
  ShowDecorations();
}

void ChangeItemImge::ShowPicture(const Ref<Node>& item, const Sprite& picture) const {
  if (item && mSelectImg && mUnSelectImg) item->GetComponent<Image>()->SetSprite(picture);
}

void ChangeItemImge::Decorations::Show(bool isCentered) const {
  ShowUpToFirstGap(whenCentered, isCentered);
  ShowUpToFirstGap(whenNot, !isCentered);
}

/// In two passes, because games may share a decoration.
void ChangeItemImge::ShowDecorations() const {
  if (std::ranges::any_of(mGames, &Decorations::IsEmpty)) return;
  // If 4 and 5 share a decoration and 4 is centred, a single pass would show it for 4 and hide it
  // again for 5. While a tile such as 100 is centred, all three games stay in their state for not
  // centred.
  for (const Decorations& game : mGames) game.Show(false);
  for (const Decorations& game : mGames) {
    if (game.gameId == mCurCenterTF->Name()) game.Show(true);
  }
}

}  // namespace quill
