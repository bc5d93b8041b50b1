#pragma once

#include <functional>
#include <string>

#include "core/text/text_ids.h"
#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

enum class enMessageBoxType {
  enMessageBoxType_OK_CACNEL,
  enMessageBoxType_OK,
  enMessageBoxType_OK_NO_CLOSE,
  enMessageBoxType_READ_CLOSE,
};
using enum enMessageBoxType;

enum class enBoxType { OK, CANCEL };

using HandleMessageBoxDelegate = std::function<void(enBoxType pressed)>;

/// A title, a message and one of four sets of buttons.
class UIMessageBoxPage : public Component {
 public:
  /// OK and Cancel only call back: closing is up to `callback`. The close button closes without calling it.
  void OpenMessageBox(enMessageBoxType type, std::string title, std::string content,
                      HandleMessageBoxDelegate callback);
  /// The message of a box that is open.
  void SetContent(std::string content);
  /// Renames the button of a box that has only one.
  void SetSingleOkCaption(enLanguage caption);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void Answer(enBoxType pressed);

  Ref<Button> mCloseButton;
  Ref<Button> mOkButton;
  Ref<Button> mSingleOkButton;
  Ref<Button> mCancelButton;
  Ref<Text> mTitleText;
  Ref<Text> mContentText;
  HandleMessageBoxDelegate mCallback;
};

}  // namespace quill
