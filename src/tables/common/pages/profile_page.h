#pragma once

#include <cstdint>
#include <optional>

#include "engine/text.h"
#include "tables/common/pages/side_page.h"
#include "tables/common/table_records.h"

namespace quill {

/// A seated player's avatar, name and chips.
class SeatProfilePage : public SidePage {
 public:
  void OpenGame4ProfilePage(const RoomMember& roomMember);

  void Bind(Binder& binder) override;

 protected:
  SeatProfilePage(std::string_view path, std::string closeSound);
  /// Called once `mChips` is written. Only the player's own seat has an amount.
  virtual void ShowOffTable(std::optional<std::int64_t> amount) = 0;

  Ref<Text> mChips;
  Ref<Text> mChipsAll;

 private:
  Ref<Image> mHeadIconImage;
  Ref<Text> mNameText;
};

/// The profile that the seats of both games open.
class UIGame4ProfilePage final : public SeatProfilePage {
 public:
  UIGame4ProfilePage();

 private:
  void ShowOffTable(std::optional<std::int64_t> amount) override;
};

}  // namespace quill
