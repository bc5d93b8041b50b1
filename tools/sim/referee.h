#pragma once

#include <set>

#include "sim/facts.h"

namespace quill::sim {

/// Holds the client to its promises, and throws `DriveError` at the first that it breaks.
class Referee {
 public:
  explicit Referee(Stage& stage) : mStage(stage) {}

  void OnInput();
  void OnReceived(const std::string& frame, int copies);
  void OnSent(const std::string& frame, int copies);
  /// After each frame. `calmSince` is when the link's last fault ended.
  void Step(const std::optional<TableView>& table, double calmSince);

  int Comparisons() const { return mComparisons; }

 private:
  struct Overlay {
    Ref<Node> page;
    int frames = 0;
  };

  void CheckOverlays();
  bool HasSettled(const std::optional<TableView>& table, double calmSince) const;
  void Compare();

  Stage& mStage;
  /// Found while the client ran, where throwing would only be caught by the client.
  std::string mOffence;
  std::set<std::string> mSentSinceInput;
  double mLastInput = 0;
  bool mHasAnsweredTurn = false;
  /// What the protocol gives the client no way to get right, until a later message does.
  std::set<Topic> mExcused;

  std::string mSituation;
  double mSituationSince = 0;
  int mLastResult = 0;
  double mResultSince = 0;
  double mResultArrival = 0;
  double mThrowLands = 0;
  double mTableNewsArrival = 0;
  bool mIsResultUndisturbed = false;
  bool mIsCompared = false;
  int mComparisons = 0;
  std::vector<Overlay> mOverlays;
};

}  // namespace quill::sim
