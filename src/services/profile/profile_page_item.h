/*
 * Declares an avatar cell that keeps a number and a callback, and leaves the choice among cells to
 * its owner.
 */
#pragma once

#include <functional>

#include "engine/graphic.h"
#include "engine/widgets/button.h"

namespace quill {

/// One avatar to choose from (template "Shared/AvatarCell").
class UIProfilePageItem : public Component {
 public:
  using HandleHeadItemDelegate = std::function<void(UIProfilePageItem& item)>;

  // Sets the picture, number and callback but not the look, so follow it with SetMask or
  // SetDefault.
  void SetDisplay(const Sprite& picture, int iID, HandleHeadItemDelegate callback);
  /// The selected look.
  void SetMask() { ShowSelected(true); }
  void SetDefault() { ShowSelected(false); }
  int GetHeadID() const { return mID; }

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void HandleHeadItemEvent();
  void ShowSelected(bool selected);

  Ref<Button> mHeadItemButton;
  Ref<Image> mIconImage;
  Ref<Image> mIconMaskImage;
  Ref<Image> mMarkImage;
  int mID = 0;
  // Empty until SetDisplay; a tap does nothing while it is.
  HandleHeadItemDelegate onHeadItemEvent;
};

}  // namespace quill
