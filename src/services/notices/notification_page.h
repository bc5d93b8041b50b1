#pragma once

#include <optional>

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

/// A push message, which slides in at the top for a few seconds.
class NotificationTopTipsPage : public Component {
 public:
  void OpenTopTipsPage(std::string strContent);

  void Bind(Binder& binder) override;

 private:
  void OnUpdate() override;
  void HandleCloseEvent();

  Ref<Text> mContentText;
  Ref<Button> mCloseButton;
  Ref<Image> mRootImage;
  std::optional<double> closeTime;  ///< real time; none once it is on its way out
};

}  // namespace quill
