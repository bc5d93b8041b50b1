#pragma once

#include "tables/common/pages/rules_page.h"

namespace quill::Game5 {

/// The rules of QiuQiu, on four leaves.
class UIGame5RulesPage : public RulesPage {
 public:
  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;

  Ref<Button> mPage1RightBtn;
  Ref<Button> mPage2LeftBtn;
  Ref<Button> mPage2RightBtn;
  Ref<Button> mPage3LeftBtn;
  Ref<Button> mPage3RightBtn;
  Ref<Button> mPage4LeftBtn;
  Ref<Button> mCloseButton;
  Ref<Node> mPg1;
  Ref<Node> mPg2;
  Ref<Node> mPg3;
  Ref<Node> mPg4;
};

}  // namespace quill::Game5
