#pragma once

#include <array>
#include <vector>

#include "core/widgets/center_view.h"
#include "engine/widgets/button.h"

namespace quill {

/// What the tiles of the carousel open. The lobby page derives from it too.
class CarouselHost {
 public:
  virtual ~CarouselHost() = default;
  virtual void OpenRoomPage(int roomTypeIndex) = 0;
  virtual void OpenDominoRoomPage(int roomTypeIndex) = 0;
  virtual void OpenSevenRoomPage(int roomTypeIndex) = 0;
  virtual void OpenDownLoadOldApk() = 0;
};

/// Gives the carousel below it two arrows and a start item. A selected tile, named "4", "5", "6" or "100", is
/// opened by the `CarouselHost` on the panel's node or above it.
class CenterViewPanel : public Component {
 public:
  /// The room type index that stands for no choice.
  static constexpr int kAnyRoomType = -10;

  void OnSelectItem();

  void Bind(Binder& binder) override;

  /// Read at the end of the first frame.
  int initPageIndex = 0;

 private:
  void OnStart() override;
  Sequence SetUp();

  Ref<Button> mLeftButton;
  Ref<Button> mRightButton;
  Ref<CenterView> _centerView;
};

/// Marks a carousel's centred item with a picture, and shows the decorations of the centred game.
///
/// A template binds what is shown while game 4 is centred to `mGame4PreformGo`, and what is shown while it is
/// not to `mGame4PreformGoOff`; likewise 5 and 6. Unless all three games have some, none is touched.
class ChangeItemImge : public Component {
 public:
  void Bind(Binder& binder) override;

 private:
  struct Decorations {
    std::string_view gameId;
    std::vector<Ref<Node>> whenCentered;
    std::vector<Ref<Node>> whenNot;

    bool IsEmpty() const { return whenCentered.empty() && whenNot.empty(); }
    void Show(bool isCentered) const;
  };

  void OnFixedUpdate() override;
  void ShowPicture(const Ref<Node>& item, const Sprite& picture) const;
  void ShowDecorations() const;

  Sprite mSelectImg;
  Sprite mUnSelectImg;
  Ref<CenterView> mCV;
  std::array<Decorations, 3> mGames{{{"4"}, {"5"}, {"6"}}};
  Ref<Node> mCurCenterTF;
};

}  // namespace quill
