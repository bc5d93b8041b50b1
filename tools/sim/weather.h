#pragma once

#include <functional>

#include "sim/stage.h"

namespace quill::sim {

/// Spoils the link now and then, and lets it recover in between.
class Weather {
 public:
  /// Told of each frame, with how many times it arrives.
  using Watcher = std::function<void(const std::string& frame, int copies)>;

  Weather(Stage& stage, Watcher toClient, Watcher toServer);
  ~Weather();

  void Step();
  /// When the last fault ended; in the future while one lasts.
  double CalmSince() const { return mCalmSince; }
  /// Something else has shaken the client.
  void NoteFault() { mCalmSince = std::max(mCalmSince, mStage.game.Now()); }
  int Faults() const { return mFaults; }

 private:
  void Spoil();
  void Clear();
  Link::Filter MakeFilter(std::string_view arrow, Watcher watcher);

  Stage& mStage;
  double mCalmSince = 0;
  double mNextFault;
  bool mIsSpoiled = false;
  bool mIsLagging = false;
  /// How many times an unlucky frame arrives.
  int mCopies = 1;
  int mFaults = 0;
};

}  // namespace quill::sim
