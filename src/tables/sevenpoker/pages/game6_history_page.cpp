/*
 * Asks the server for a machine's past games and shows them as a list beside the details of one
 * game. OpenHistoryPage hides everything, subscribes and sends the query; HandleQueryHistoryEvent
 * then turns the answer into historyItemsLst, which the list and the detail pane both read.
 * Position i in that list belongs to button i, so a click needs to carry only its index.
 */
#include "tables/sevenpoker/pages/game6_history_page.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/page.h"
#include "core/strings.h"
#include "engine/widgets/scroll_view.h"
#include "model/event_args.h"
#include "net/network_manager.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill {
namespace {

using enum enLanguage_7Poker;

constexpr int kMachineDigits = 3;
// The scrolled content is never lower than this many rows, however short the list.
constexpr std::size_t kRowsInView = 10;
constexpr Color kSpareCard = Color::Grey(0.5f);
/// The commoner results; the rare ones stand out in red.
constexpr std::array<std::string_view, 7> kPlainResults{"m4K", "m4Kf", "4K", "4Kf", "FUL", "JP4K", "JP4Kf"};

// The server's text is escaped before the colour tag is put round it, so that it cannot act as
// markup itself. The match with the plain results is exact, including case: "4K" stays plain, "4k"
// would turn red.
std::string ResultMarkup(const std::string& tipe) {
  const std::string text = Isolate(Text::Escape(tipe));
  return std::ranges::count(kPlainResults, tipe) > 0 ? text : "<color=#FF0000FF>" + text + "</color>";
}

}  // namespace

QUILL_SCRIPT(UIGame6HistoryPage)

void UIGame6HistoryPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mCloseButton, mMaskButton, mLeftButtonArray, mLeftRootObj, mRightRootObj, mEmptyObj,
             mContenRect, mCardImage, mPlayerText, mTypeText, mBetText, mScoreText, mDateText,
             mHistoryIdText);
}

void UIGame6HistoryPage::OnCreated() {
  for (const Ref<Button>& button : {mCloseButton, mMaskButton}) {
    PopOnClick(button, UIGame6Config::S_GAME6_HISTORYPAGE(),
               MachineClip(enSound_SevenPoker::SevenPoker_CLOSE));
  }
  for (std::size_t i = 0; i < mLeftButtonArray.size(); ++i) {
    // The index is captured by value, so each button keeps its own row number after the loop has
    // moved on.
    mLeftButtonArray[i]->onClick.Add(this, [this, i] { HandleHitstoryItemShowEvent(i); });
  }
}

void UIGame6HistoryPage::OpenHistoryPage(int gameId, int roomId) {
  // Both panes and the empty notice stay hidden until the answer decides between them. The header
  // shows the requested room meanwhile.
  ShowPanes(false);
  mEmptyObj->SetActive(false);
  ShowMachineNumber(roomId);
  // Subscribed before the request goes out, so the handler is in place whenever the answer comes.
  Subscribe(EVENT_CMD_QUERY_HISTORY, this, &UIGame6HistoryPage::HandleQueryHistoryEvent);
  NetworkManager::SendRecord(
      ClientProto::CS_CMD_QUERY_GAMEHISTORY_POKER7{.gameid = std::to_string(gameId), .roomid = roomId});
}

void UIGame6HistoryPage::HandleQueryHistoryEvent(const EventArgs_GameHistory& answer) {
  // Popped before the answer is looked at, so that an answer without games also ends the wait.
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  if (!answer.games) return;
  historyItemsLst.clear();
  // Newest first; a game past the last button could never be shown, so it is not kept.
  for (auto entry = answer.games->rbegin();
       entry != answer.games->rend() && historyItemsLst.size() < mLeftButtonArray.size(); ++entry) {
    const auto& game = entry->record;
    // An entry without a record is skipped and takes up no button.
    if (!game) continue;
    const std::string date = ToCalendarTime(game->time).Format("dd-MM-yyyy    HH:mm");
    historyItemsLst.push_back(
        {game->name, game->tipe, game->bet, game->score, date, game->cardList, game->ShowKeyCard});
  }
  // The header names the machine of the oldest game.
  for (const auto& entry : *answer.games) {
    // This searches the whole answer from its oldest end, not the kept items, so the game it finds
    // may be too old to be in the list. If no entry has a record, the number set on opening stays.
    if (const auto& game = entry.record) {
      ShowMachineNumber(game->roomId);
      break;
    }
  }
  ShowPanes(!historyItemsLst.empty());
  mEmptyObj->SetActive(historyItemsLst.empty());
  if (historyItemsLst.empty()) return LogInfo("empty history");
  // The rows are filled before one is selected; index 0 is the newest game.
  CreateItemButton();
  HandleHitstoryItemShowEvent(0);
}

void UIGame6HistoryPage::ShowMachineNumber(int roomId) {
  mHistoryIdText->SetText(ZeroPad(roomId, kMachineDigits));
}

void UIGame6HistoryPage::ShowPanes(bool shown) {
  mLeftRootObj->SetActive(shown);
  mRightRootObj->SetActive(shown);
}

void UIGame6HistoryPage::CreateItemButton() {
  // Buttons beyond this count are hidden, which also clears rows left from a longer list.
  const std::size_t rows = std::min(historyItemsLst.size(), mLeftButtonArray.size());
  for (std::size_t i = 0; i < mLeftButtonArray.size(); ++i) {
    const Ref<Node> button = mLeftButtonArray[i]->GetNode();
    button->SetActive(i < rows);
    if (i < rows) button->GetComponentInChildren<Text>()->SetText(historyItemsLst[i].Tipe);
  }
  // The handler keeps no more games than there are buttons and stops early on an empty list, so
  // there is a first button to measure here.
  const float rowHeight = mLeftButtonArray.front()->GetNode()->Height();
  // Four games still give a content of ten rows; fifteen games, with as many buttons, give
  // fifteen.
  mContenRect->SetHeight(rowHeight * static_cast<float>(std::max(rows, kRowsInView)));
  mContenRect->GetComponentInParent<ScrollView>()->ScrollToStart();
}

void UIGame6HistoryPage::HandleHitstoryItemShowEvent(std::size_t index) {
  if (index >= historyItemsLst.size()) return;
  for (std::size_t i = 0; i < mLeftButtonArray.size(); ++i) {
    // Every button is visited, so the mark of the previous choice goes out as the new one lights
    // up.
    mLeftButtonArray[i]->GetNode()->Child(0)->SetActive(i == index);
  }
  SetHistoryItem(historyItemsLst[index]);
}

void UIGame6HistoryPage::SetHistoryItem(const HistoryItem& item) {
  const auto amountLine = [](enLanguage_7Poker caption, std::int64_t amount) {
    return MachineText(caption) + MoneyConvert::GetThousandsSeparator(amount);
  };
  const Ref<Node> name = mPlayerText->GetNode();
  mPlayerText->SetText(item.PlayerName);
  // Measured after the text is set, since the preferred width depends on it. A name that wants 180
  // in a parent 150 wide gets 150; a shorter one gets just its own width.
  name->SetWidth(std::min(mPlayerText->PreferredWidth(), name->Parent()->Width()));
  mBetText->SetText(amountLine(KEY_GAME6_HISTORYPAGE_BET, item.Bet));
  mScoreText->SetText(amountLine(KEY_GAME6_HISTORYPAGE_SCORE, item.Score));
  mDateText->SetText(MachineText(KEY_GAME6_HISTORYPAGE_DATE) + item.Date);
  mTypeText->SetText(MachineText(KEY_GAME6_HISTORYPAGE_TIPE) + ResultMarkup(item.Tipe));

  for (std::size_t slot = 0; slot < mCardImage.size(); ++slot) {
    const Ref<Image>& card = mCardImage[slot];
    // The same images serve every game, so slots past this game's cards are switched off and
    // skipped before the card list is indexed.
    card->SetActive(slot < item.Card.size());
    if (!card->IsActive()) continue;
    const Sprite face = UIGame6Config::GetPokerSprite(item.Card[slot]);
    // A code without a sprite shows the card back instead.
    card->SetSprite(face ? face : Sprite::Load("Game6Poker/card_back"));
    // Key cards keep full colour and the others are dimmed. Both cases set the colour, because the
    // image may still have that of the game shown before.
    card->SetColor(std::ranges::count(item.KeyCard, item.Card[slot]) > 0 ? kWhite : kSpareCard);
  }
}

}  // namespace quill
