#pragma once

#include "engine/graphic.h"

namespace quill {

/// The ring round the head of the player to act: it fills over the turn, from green through yellow to red.
class TimerRing : public Component {
 public:
  /// For a turn of `iTotalTime` milliseconds of which `iCurTime` remain. No ring for a turn without length.
  virtual void PlayTimeCutDown(int iCurTime, int iTotalTime);
  void CloseAnimation() { SetActive(false); }

  static Color ColorAt(float fill);

  void Bind(Binder& binder) override;

 protected:
  /// Every frame while the ring runs.
  virtual void OnTimeLeft(double /*seconds*/) {}

 private:
  void OnUpdate() override;
  void ShowFill(float fill);
  void UpdateImageColor();

  Ref<Image> mCutTimeImage2;
  double mStartChangeTime = 0;
  double mTotalTime = 0;
};

}  // namespace quill
