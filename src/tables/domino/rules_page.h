#pragma once

#include "tables/common/pages/rules_page.h"

namespace quill::Game5 {

/// The rules of QiuQiu, on four leaves.
class UIGame5RulesPage : public RulesPage {
 public:
  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;

  Ref<Button> mPage3RightBtn;
  Ref<Button> mPage4LeftBtn;
  Ref<Node> mPg4;
};

}  // namespace quill::Game5
