#pragma once

#include <memory>
#include <vector>

#include "engine/graphic.h"
#include "platform/ping.h"

namespace quill {

/// A signal icon (template "Shared/NetPing"): measures the way to the configured server once.
class UINetPing : public Component {
 public:
  /// From 1 to 4, for a round trip in milliseconds.
  static int GetNetStrength(int iDelay);
  void SetDisplay(int iDelay);

  void Bind(Binder& binder) override;

 private:
  void OnStart() override;
  Sequence AwaitPing();

  std::vector<Sprite> mSpriteArray;  ///< by strength
  Ref<Image> mNetImage;
  std::unique_ptr<Ping> mPing;
};

}  // namespace quill
