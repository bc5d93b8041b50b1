/*
 * Runs the two parts of the banner side by side in one timeline, kept in mFlight so that a new
 * flight or a reset can stop it.
 */
#include "tables/domino/showdown_banner.h"

#include "engine/templates.h"

namespace quill::Game5 {

QUILL_SCRIPT(ShowdownBanner)

void ShowdownBanner::Bind(Binder& binder) { QUILL_BIND(binder, mTablePKGo, mTablePkTxt, mPkGoTf, mPkTxtTf); }

void ShowdownBanner::FlyIn() {
  const auto fly = [this](const Ref<Node>& part, const std::array<Ref<Node>, 2>& way) {
    part->SetWorldPosition(way.front()->WorldPosition());
    part->SetActive(true);
    return Animate().Move(part, way.back()->WorldPosition(), mPkTweenTime).SetEase(Ease::InOutElastic);
  };
  // A flight still under way would go on moving the same two nodes, so it ends before they return
  // to their starts.
  mFlight.Kill();
  mFlight = Animate().Timeline().Append(fly(mTablePKGo, mPkGoTf)).Join(fly(mTablePkTxt, mPkTxtTf));
}

void ShowdownBanner::ResetPkPosition() {
  mFlight.Kill();
  mTablePKGo->SetActive(false);
  mTablePkTxt->SetActive(false);
}

}  // namespace quill::Game5
