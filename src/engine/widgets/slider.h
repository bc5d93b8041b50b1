#pragma once

#include "engine/pointer.h"
#include "engine/signal.h"

namespace quill {

/// Chooses a number from a range, 0 to 1 at first. Whole numbers are exact up to 2^53.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  Signal<double> onValueChanged;

  double Value() const { return mValue; }
  /// Held to the range.
  void SetValue(double value);
  /// A `max` below `min` counts as `min`.
  void SetRange(double min, double max);
  /// From 0 at the left or bottom to 1; 0 when the range is empty.
  double NormalizedValue() const;
  void SetNormalizedValue(double fraction);
  bool IsInteractable() const { return mInteractable; }
  void SetInteractable(bool interactable);

  void Bind(Binder& binder) override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  /// Moves the handle to the pointer.
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnBound() override;

 private:
  int Axis() const { return mVertical ? 1 : 0; }
  double Constrain(double value) const;
  void ShowValue();

  Ref<Node> mTrack;
  Ref<Node> mFill;
  Ref<Node> mHandle;
  double mMin = 0;
  double mMax = 1;
  double mValue = 0;
  bool mWholeNumbers = false;
  bool mVertical = false;
  bool mInteractable = true;
};

}  // namespace quill
