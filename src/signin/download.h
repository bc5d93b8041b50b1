#pragma once

#include <string>

#include "engine/text.h"

namespace quill {

/// The download scene: loads the tables and passes on to sign-in.
class UIDownload : public Component {
 public:
  /// Updates the resource bundles, and passes on when that succeeds. Start-up does without it.
  void DoDownload();

  void Bind(Binder& binder) override;

 private:
  void OnStart() override { PassOn(); }
  static void PassOn();
  static void OnAssetBundleInitFinish(bool ok, const std::string& error);

  Ref<Image> mDownloadImage;
  Ref<Text> mDownloadText;
};

}  // namespace quill
