#pragma once

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

struct JsonMessage;

/// The house rules, which stand between signing in and the lobby.
class UIAnnouncementPage : public Component {
 public:
  /// Asks the server for the text.
  void OpenAnnouncementPage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void SendQueryRules();
  void HandRulesEvent(const JsonMessage& message);
  void HandleYesEvent();

  Ref<Text> mContentText;
  Ref<Button> mYesButton;
  Ref<Button> mCloseButton;
};

}  // namespace quill
