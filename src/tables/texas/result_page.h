#pragma once

#include <vector>

#include "engine/animation/particles.h"
#include "engine/text.h"
#include "tables/common/table_records.h"

namespace quill {

/// The banner's row for one hand type.
class UIGame4ResultItem : public Component {
 public:
  void SetDisplay(const std::vector<int>& keyCardList);

  void Bind(Binder& binder) override;

 private:
  std::vector<Ref<Text>> mPokerArray;
  Ref<Image> mFlushImage;
  Ref<Particles> mPaticObj;
};

/// The banner that names a pot's winning hand. It lives in the table's scene ("Shared/Texas/ResultBanner"),
/// where the table shows and hides it.
class UIGame4ResultPage : public Component {
 public:
  void OpenResultPage(const PotCmpRes& potCmpRes);

  void Bind(Binder& binder) override;

 private:
  void OnHidden() override;

  std::vector<Ref<UIGame4ResultItem>> mResultItemArray;  ///< from high card to royal flush
  Ref<Node> mRootImage;
};

}  // namespace quill
