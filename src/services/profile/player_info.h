#pragma once

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

/// The player's own avatar, nickname and balance, kept current; its template is "Shared/PlayerBar".
class UIPlayerInfo : public Component {
 public:
  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void HandleHeadEvent();
  void HandleChangeHeadEvent();
  void HandleChangeHeadChipsEvent();

  Ref<Button> mHeadButton;
  Ref<Image> mHeadImage;
  Ref<Text> mNameText;
  Ref<Text> mChipsText;
  /// The game whose units the balance is shown in.
  int CurId = 0;
};

}  // namespace quill
