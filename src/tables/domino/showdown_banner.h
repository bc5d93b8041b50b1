#pragma once

#include <array>

#include "engine/tween.h"

namespace quill::Game5 {

/// The band and the word that fly in from either side before the dominoes are turned.
class ShowdownBanner : public Component {
 public:
  static constexpr float mPkTweenTime = 2;

  void FlyIn();
  /// Hides both; the next flight starts off the screen again.
  void ResetPkPosition();

  void Bind(Binder& binder) override;

 private:
  Ref<Node> mTablePKGo;
  Ref<Node> mTablePkTxt;
  // Where each rests, and where it shows.
  std::array<Ref<Node>, 2> mPkGoTf;
  std::array<Ref<Node>, 2> mPkTxtTf;
  Tween mFlight;
};

}  // namespace quill::Game5
