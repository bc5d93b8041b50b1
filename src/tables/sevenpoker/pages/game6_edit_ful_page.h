#pragma once

#include <vector>

#include "tables/sevenpoker/pages/game6_dialogs.h"

namespace quill {

class UIGame6Root;

/// Lets the player pick the rank whose full house wins the FUL bonus.
class UIGame6EditFULPage : public UIGame6DialogBase {
 public:
  /// From 1, the ace, to 13; any other number selects nothing. A confirmed rank goes to `root`.
  void OpenEidtFULPage(int curFul, Ref<UIGame6Root> root) {
    mRoot = std::move(root);
    Select(curFul);
  }

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void Select(int rank);
  void HandleCloseEvent();
  void HandleConfirmEvent();

  Ref<Button> mCloseButton;
  Ref<Button> mBkgButton;
  Ref<Button> mConfirmButton;
  std::vector<Ref<Button>> mSelectButton;  ///< in rank order
  Sprite mSelectSp;
  Sprite mUnSelectSp;
  int mRank = 0;  ///< 0 while none is selected
  Ref<UIGame6Root> mRoot;
};

}  // namespace quill
