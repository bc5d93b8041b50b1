#pragma once

#include <string_view>

#include "engine/node.h"

namespace quill {

/// The logo scene: reads the boot configuration and moves on. After a failure it only logs, and stays.
class UILogo : public Component {
 public:
  static void SaveJsonData(std::string_view text);

 private:
  void OnStart() override;
  Sequence FetchConfig();
};

}  // namespace quill
