#pragma once

#include "server/floor.h"

namespace quill::server {

/// Now and then tells everybody of the jackpot, a big win, or a tip.
class News {
 public:
  explicit News(Floor& floor);

 private:
  void Publish();

  Floor& mFloor;
  Random mRandom;
  Timer mTimer;
  int mIssue = 0;
};

}  // namespace quill::server
