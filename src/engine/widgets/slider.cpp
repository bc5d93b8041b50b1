/*
 * Turns a press or drag along a track into a number, and places the filled part and the handle to
 * match. The pointer's place becomes a fraction, then a value that Constrain rounds and clamps
 * before SetValue stores, shows and reports it. Binding writes the fields directly, so OnBound
 * puts them in order first.
 */
#include "engine/widgets/slider.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/templates.h"
#include "engine/widgets/button.h"

namespace quill {
namespace {

void BindNumber(Binder& binder, std::string_view name, double& field) {
  binder.Property(name, [&field](std::string_view text) {
    // The whole text must be a finite number: "12px" stops early, and "inf" parses but fails the
    // last test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(field))
      throw std::invalid_argument("is not a number");
  });
}

/// Stands a track upright that its template lays across the slider.
void TurnUpright(Node& track) {
  // Measured before the anchors change, which alters both sizes. A track 180 wide and 8 high in a
  // parent 200 wide gets {8, -20}: 8 thick, and 20 shorter than the parent's height.
  const Vec2 delta{track.Height(), track.Width() - track.Parent()->Width()};
  track.SetAnchors({0.5f, 0}, {0.5f, 1});
  track.SetSizeDelta(delta);
}

}  // namespace

QUILL_SCRIPT(Slider)

void Slider::Bind(Binder& binder) {
  binder.Fields("track, filled, handle", mTrack, mFill, mHandle);
  binder.Fields("whole, vertical, interactable", mWholeNumbers, mVertical, mInteractable);
  BindNumber(binder, "min", mMin);
  BindNumber(binder, "max", mMax);
  BindNumber(binder, "value", mValue);
}

void Slider::OnBound() {
  mMax = std::max(mMin, mMax);
  mValue = Constrain(mValue);
  if (mVertical && mTrack) TurnUpright(*mTrack);
  if (!mInteractable) SetInteractable(false);
  ShowValue();
}

double Slider::Constrain(double value) const {
  // A NaN would pass through clamp and, unequal even to itself, be reported at every call.
  if (std::isnan(value)) return mMin;
  return std::clamp(mWholeNumbers ? std::round(value) : value, mMin, std::max(mMin, mMax));
}

void Slider::SetValue(double value) {
  value = Constrain(value);
  if (value == mValue) return;
  mValue = value;
  ShowValue();
  onValueChanged(value);
}

void Slider::SetRange(double min, double max) {
  mMin = min;
  mMax = std::max(min, max);
  SetValue(mValue);
  // An unchanged value makes SetValue return early, though its place between the new ends has
  // moved.
  ShowValue();
}

double Slider::NormalizedValue() const { return mMax > mMin ? (mValue - mMin) / (mMax - mMin) : 0; }

void Slider::SetNormalizedValue(double fraction) { SetValue(std::lerp(mMin, mMax, fraction)); }

void Slider::SetInteractable(bool interactable) {
  mInteractable = interactable;
  GetNode()->SetShade(Color::Grey(interactable ? 1 : Pressable::kDisabledShade));
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!mInteractable || event.button != PointerButton::Primary) return;
  const Node& track = mTrack ? *mTrack : *GetNode();
  const float length = track.Size()[Axis()];
  if (length <= 0) return;
  const Vec2 point = track.ScreenToLocal(event.position) - track.LocalRect().min;
  // A pointer past the ends gives a fraction outside 0 to 1, which Constrain clamps. At 50 of 200
  // on a whole-number range of 0 to 10, 0.25 becomes 2.5 and then 3.
  SetNormalizedValue(point[Axis()] / length);
}

void Slider::ShowValue() {
  Vec2 filled{1, 1};
  Vec2 handle{0.5f, 0.5f};
  filled[Axis()] = handle[Axis()] = static_cast<float>(NormalizedValue());
  if (mFill) mFill->SetAnchors({}, filled);
  if (mHandle) mHandle->SetAnchors(handle, handle);
}

}  // namespace quill
