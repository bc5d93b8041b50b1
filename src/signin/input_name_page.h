#pragma once

#include "engine/graphic.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

namespace quill {

/// Asks a new player for a nickname and an avatar, and closes once the account has a name.
class UIInputNamePage : public Component {
 public:
  void OpenInputNamePage();
  void HandleCloseEvent();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void HandleSubmitEvent();
  void HandleChangeHeadEvent();

  Ref<Button> mSubmitButton;
  Ref<Image> mHeadImage;
  Ref<Node> mRootObject;
  Ref<Node> mCellTemplate;
  Ref<InputField> mNameInputField;
};

}  // namespace quill
