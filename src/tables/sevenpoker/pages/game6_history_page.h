#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

struct EventArgs_GameHistory;

/// The last games of one machine: a list, newest first, and the chosen game's cards.
class UIGame6HistoryPage : public Component {
 public:
  /// Asks for the history. The answer closes the wait page that the opener has pushed.
  void OpenHistoryPage(int gameId, int roomId);

  void Bind(Binder& binder) override;

 private:
  struct HistoryItem {
    std::string PlayerName;
    std::string Tipe;
    std::int64_t Bet = 0;
    std::int64_t Score = 0;
    std::string Date;
    std::vector<int> Card;
    std::vector<int> KeyCard;
  };

  void OnCreated() override;
  void HandleQueryHistoryEvent(const EventArgs_GameHistory& answer);
  void ShowMachineNumber(int roomId);
  void ShowPanes(bool shown);
  void CreateItemButton();
  void HandleHitstoryItemShowEvent(std::size_t index);
  void SetHistoryItem(const HistoryItem& item);

  Ref<Button> mCloseButton;
  Ref<Button> mMaskButton;
  /// The first child of each is its selection mark.
  std::vector<Ref<Button>> mLeftButtonArray;
  Ref<Node> mLeftRootObj;
  Ref<Node> mRightRootObj;
  Ref<Node> mEmptyObj;
  Ref<Node> mContenRect;
  std::vector<Ref<Image>> mCardImage;
  Ref<Text> mPlayerText;
  Ref<Text> mTypeText;
  Ref<Text> mBetText;
  Ref<Text> mScoreText;
  Ref<Text> mDateText;
  Ref<Text> mHistoryIdText;
  std::vector<HistoryItem> historyItemsLst;
};

}  // namespace quill
