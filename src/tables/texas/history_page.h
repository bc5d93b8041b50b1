#pragma once

#include "tables/common/pages/history_page.h"

namespace quill {

/// An entry of the hold'em history: the date of its hand.
class UIHistoryPageItem : public HistoryPageItem {
  void ShowHand(const PastHand& hand) override;
};

/// The player's last hold'em hands, each as it stood at its end.
class UIHistoryPage : public HistoryPage {
 public:
  UIHistoryPage() : HistoryPage(Describe) {}

  /// "1.7k" for 1,750: one decimal at most, and halves go down.
  static std::string GetNumber(std::int64_t iValue);

  void Bind(Binder& binder) override;

 private:
  static Kind Describe();
  void ShowTable(const PastHand& hand) override;
  void ShowMember(TableSeat& seat, const hisMemberInfo& member, bool isZhuang) override;

  std::vector<Ref<Image>> mPublicPokerArray;
};

}  // namespace quill
