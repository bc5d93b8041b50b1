/*
 * Declares a page that holds the server's last answer and shows one group of it at a time.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/widgets/button.h"
#include "model/event_args.h"

namespace quill {

/// The latest jackpot winners of hold'em or domino, by the hand that won.
class UIJackpotPage : public Component {
 public:
  void OpenJackpotPage();

  void Bind(Binder& binder) override;

 private:
  // DEFAULT is what the page opens with, and it is treated as hold'em.
  enum class enCurGame { DEFAULT, TEXAS, DOMINO };

  void OnCreated() override;
  void ChooseGame(enCurGame game);
  void ChangeButtonMark();
  void HandleQueryJackpotWinList(const EventArgs_jackpotWinList& answer);
  void SetTopBarText();
  void SelectBar(std::size_t iIndex, bool isInit);
  void ShowWinners(const ClientProto::JackPotGroup& group, const std::string& prize);

  Ref<Button> mBackButton;
  Ref<Button> mTexasItemButton;
  Ref<Button> mDuominoButton;
  Ref<Node> mWaitCircle;
  std::array<Ref<Button>, 4> mTapBar;
  // The rows are fixed in number; winners beyond them are not shown.
  std::vector<Ref<Node>> mContent;
  // Empty from the opening until an answer comes.
  std::optional<ClientProto::SC_CMD_QUERY_JACKPOT_WINLIST> mShowData;
  // The hand names by tab, also written into the rows as the prize.
  std::array<std::string, 4> mWinTypeStrs;
  enCurGame mENCurGame = enCurGame::DEFAULT;
};

}  // namespace quill
