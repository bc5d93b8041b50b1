#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/button.h"

namespace quill {

class Text;
class ToggleGroup;

/// A check box, switch or tab: a tap turns it on or off.
class Toggle : public Pressable {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return mOn; }
  void SetOn(bool on);
  /// The label that its style gives it; may be empty.
  const Ref<Text>& Caption() const { return mCaption; }

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;

 private:
  void Activate() override;
  Ref<ToggleGroup> Group() const;
  void ShowValue();

  std::vector<Ref<Node>> mWhenOn;
  std::vector<Ref<Node>> mWhenOff;
  Ref<Text> mCaption;
  std::optional<Color> mOnColor;
  std::optional<Color> mOffColor;
  bool mOn = false;
};

/// At most one of the toggles below its node is on, and a tap never turns that one off. The toggle that goes
/// off reports first; by then both have their new state.
class ToggleGroup : public Component {
 public:
  /// Empty when none is on.
  Ref<Toggle> Chosen() const;
};

}  // namespace quill
