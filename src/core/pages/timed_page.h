#pragma once

#include <string_view>

#include "engine/node.h"

namespace quill {

/// A page that pops its path once it has been up for a while. Its clock starts with its first frame.
class TimedPage : public Component {
 protected:
  explicit TimedPage(float seconds) : mCloseCD(seconds) {}
  void OnStart() override;
  /// The page stays its time from now.
  void RestartClock();

  float mCloseCD;

 private:
  virtual std::string_view Path() const = 0;
  void OnUpdate() override;

  double mStartPlayTime = 0;
};

}  // namespace quill
