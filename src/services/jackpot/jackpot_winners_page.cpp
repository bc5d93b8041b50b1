/*
 * Shows the jackpot winners of one game, one winning hand to a tab. Choosing a game sends a query;
 * its answer is kept whole in mShowData, and a tab then picks its group from there without asking
 * again. Tabs, hand names and the server's group types are tied together by position, so they must
 * keep the same order.
 */
#include "services/jackpot/jackpot_winners_page.h"

#include "core/page.h"
#include "core/widgets/tab_look.h"
#include "model/lobby_manager.h"
#include "services/labels.h"

namespace quill {
namespace {

using ClientProto::JackPotGroup;

constexpr Color mBarTextChooseColor = kWhite;
constexpr Color mBarTextNotChooseColor = Color::FromBytes(95, 142, 222);

// One name for each tab, in tab order: the entry at index 0 names the group of type 1. Both lists
// need as many entries as mTapBar.
constexpr TextId kTexasHands[] = {
    enLanguage::KEY_GAME4_CARDTYPE_ROYAL_FLUSH, enLanguage::KEY_GAME4_CARDTYPE_STRAIGHT_FLUSH,
    enLanguage::KEY_GAME4_CARDTYPE_4KIND, enLanguage::KEY_GAME4_CARDTYPE_FULL_HOUSE};
constexpr TextId kDominoHands[] = {
    enLanguage_Domino::KEY_GAME5_WIN_TYPE_SIX_GOD, enLanguage_Domino::KEY_GAME5_WIN_TYPE_TWIN_SERIES,
    enLanguage_Domino::KEY_GAME5_WIN_TYPE_BIG_SERIES, enLanguage_Domino::KEY_GAME5_WIN_TYPE_SMALL_SERIES};

}  // namespace

QUILL_SCRIPT(UIJackpotPage)

void UIJackpotPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mBackButton, mTexasItemButton, mDuominoButton, mWaitCircle, mTapBar, mContent);
}

void UIJackpotPage::OnCreated() {
  Subscribe(EVENT_CMD_QUERY_JACKPOT_WINLIST, this, &UIJackpotPage::HandleQueryJackpotWinList);
  PopOnClick(mBackButton, UGUITools::S_JACKPOTPAGE);
  for (std::size_t tab = 0; tab < mTapBar.size(); ++tab)
    OnClick(mTapBar[tab], this, [this, tab] { SelectBar(tab, false); });
  OnClick(mTexasItemButton, this, [this] { ChooseGame(enCurGame::TEXAS); });
  OnClick(mDuominoButton, this, [this] { ChooseGame(enCurGame::DOMINO); });
  // Fills mWinTypeStrs, which SelectBar reads even before the first answer.
  SetTopBarText();
}

void UIJackpotPage::OpenJackpotPage() {
  // Winners from an earlier opening must not show while the new answer is awaited.
  mShowData.reset();
  SelectBar(0, true);
  ChooseGame(enCurGame::DEFAULT);
}

// The former winners and hand names stay until the answer comes, so the rows never carry the names
// of the other game. Anything but DOMINO, DEFAULT included, asks for hold'em.
void UIJackpotPage::ChooseGame(enCurGame game) {
  mENCurGame = game;
  ChangeButtonMark();
  mWaitCircle->SetActive(true);
  LobbyManager::GetInstance().SendQueryJackpotWinlist(game == enCurGame::DOMINO ? kDominoGameId
                                                                                : kTexasGameId);
}

void UIJackpotPage::ChangeButtonMark() {
  MarkTab(mTexasItemButton, mENCurGame != enCurGame::DOMINO);
  MarkTab(mDuominoButton, mENCurGame == enCurGame::DOMINO);
}

void UIJackpotPage::HandleQueryJackpotWinList(const EventArgs_jackpotWinList& answer) {
  LogError("HandleQueryJackpotWinList");
  mShowData = answer.info;
  mWaitCircle->SetActive(false);
  // Must come before SelectBar, which copies the name of the hand into every row.
  SetTopBarText();
  SelectBar(0, false);
}

void UIJackpotPage::SetTopBarText() {
  for (std::size_t tab = 0; tab < mTapBar.size(); ++tab) {
    mWinTypeStrs[tab] = LocManager::GetInstance().GetText(
        (mENCurGame == enCurGame::DOMINO ? kDominoHands : kTexasHands)[tab]);
    FillLabels(mTapBar[tab]->GetNode(), {{"Text", mWinTypeStrs[tab]}});
  }
}

void UIJackpotPage::SelectBar(std::size_t iIndex, bool isInit) {
  LogError("SelectBar：{}:{}", iIndex, mShowData.has_value());
  // Without data a tap on a tab does nothing; only the opening passes, to mark the first tab and
  // clear the rows.
  if (!mShowData && !isInit) return;
  for (std::size_t tab = 0; tab < mTapBar.size(); ++tab) {
    const Node& bar = *mTapBar[tab]->GetNode();
    bar.Find("Image")->SetActive(tab == iIndex);
    bar.Find("Text")->GetComponent<Text>()->SetColor(tab == iIndex ? mBarTextChooseColor
                                                                   : mBarTextNotChooseColor);
  }
  // Stays empty when the answer has no group for this tab, and then all rows are hidden.
  JackPotGroup shown;
  if (mShowData) {
    for (const JackPotGroup& group : mShowData->body.jackpotGroupList) {
      // The types count from 1, so tab 0 takes type 1. If a type comes twice, the last group
      // counts.
      if (group.jackPotType == static_cast<int>(iIndex) + 1) shown = group;
    }
  }
  ShowWinners(shown, mWinTypeStrs[iIndex]);
}

// The list is a ring in which nextSaveIndex is the place to be written next, so the newest winner
// lies just before it and the rows run backwards from there. With 5 items and next 2, the rows
// show items 1, 0, 4, 3, 2.
void UIJackpotPage::ShowWinners(const JackPotGroup& group, const std::string& prize) {
  const int count = static_cast<int>(group.itemList.size());
  // Keeps an index outside the list from leading to an item that does not exist.
  const int next = std::clamp(group.nextSaveIndex, 0, count);
  for (int row = 0; row < std::ssize(mContent); ++row) {
    mContent[row]->SetActive(row < count);
    // Also keeps the remainder below from dividing by 0 when the list is empty.
    if (row >= count) continue;
    // Adding count keeps the number from going negative: with next 0, row 0 gives count - 1, the
    // last item.
    const ClientProto::JackPotItem& winner = group.itemList[(next - 1 - row + count) % count];
    FillLabels(mContent[row], {{"date", winner.date},
                               {"name", winner.name},
                               {"prize", prize},
                               {"win", std::to_string(winner.win)},
                               {"roomId", std::to_string(winner.roomId)}});
  }
}

}  // namespace quill
