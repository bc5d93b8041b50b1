#pragma once

#include "engine/pointer.h"
#include "engine/signal.h"

namespace quill {

/// The base of what can be pressed: it shades its node while hovered, pressed or switched off.
class Pressable : public Component, public PressHandler, public HoverHandler {
 public:
  /// The grey of any control that is switched off.
  static constexpr float kDisabledShade = 0.5f;
  static constexpr float kPressedShade = 0.74f;
  static constexpr float kHoveredShade = 0.9f;

  /// Switched off, it looks dimmed and still stops the pointer.
  bool IsInteractable() const { return mInteractable; }
  void SetInteractable(bool interactable);

  void Bind(Binder& binder) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  virtual void Activate() = 0;
  void OnBound() override { ShowState(); }
  void OnHidden() override;

 private:
  void ShowState();

  bool mInteractable = true;
  bool mFeedback = true;
  bool mPressed = false;
  bool mHovered = false;
};

class Button : public Pressable {
 public:
  Signal<> onClick;

 private:
  void Activate() override { onClick(); }
};

}  // namespace quill
