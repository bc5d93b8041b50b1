/*
 * Fills one table row from a machine's record and keeps the game and room ids for its buttons. The
 * click handlers are attached once and read those ids at the click, so they act on whichever
 * machine SetDisplay showed last. The history codes of today and yesterday become one line of
 * text, whose length then decides the font size.
 */
#include "lobby/machines/machine_row.h"

#include <algorithm>
#include <array>

#include "core/page.h"
#include "model/lobby_manager.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/pages/game6_history_page.h"

namespace quill {
namespace {

/// By history code.
constexpr std::array<std::string_view, 25> kAbbreviations{
    "mROYAL", "",      "mSTR",   "m4K",    "mROYALf", "",        "mSTRf",   "m4Kf", "ROYAL",
    "5K",     "STR",   "4K",     "ROYALf", "5Kf",     "STRf",    "4Kf",     "FUL",  "JP4K",
    "JP4Kf",  "JPSTR", "JPSTRf", "JP5K",   "JP5Kf",   "JPROYAL", "JPROYALf"};
/// All others are rare, and shown in red.
constexpr std::array<std::string_view, 7> kCommonHands{"m4K", "m4Kf", "4K", "4Kf", "FUL", "JP4K", "JP4Kf"};

struct FontStep {
  std::size_t mostLetters;
  float size;
};
// The steps must ascend by mostLetters, because ShowHistory searches them by bisection.
constexpr std::array<FontStep, 7> kHistoryFonts{
    {{31, 20}, {63, 18}, {81, 16}, {88, 15}, {94, 14}, {111, 12}, {191, 10}}};

// A new hand code without an abbreviation stops the build here instead of shifting or losing
// texts.
static_assert(std::size(kAbbreviations) == Poker7Proto::HandCodes::kNoHand);

std::string_view HistoryTrans(char code) {
  // Where char is signed, a byte from 128 up would be negative; the cast turns -56 into 200, which
  // the range check then rejects.
  const auto index = static_cast<unsigned char>(code);
  return index < std::size(kAbbreviations) ? kAbbreviations[index] : "";
}

// Names are joined by single spaces, and rare ones are wrapped in a colour tag. The codes 3 and 8
// give "m4K <color=#FF0000FF>ROYAL</color>".
std::string DayText(std::string_view codes) {
  std::string text;
  for (const char code : codes) {
    const std::string_view hand = HistoryTrans(code);
    if (!text.empty()) text += ' ';
    text += std::ranges::count(kCommonHands, hand) ? std::string(hand)
                                                   : fmt::format("<color=#FF0000FF>{}</color>", hand);
  }
  return text;
}

}  // namespace

QUILL_SCRIPT(UIRoomSevenPageItem)

void UIRoomSevenPageItem::Bind(Binder& binder) {
  QUILL_BIND(binder, mNoText, mNameText, mRoyalText, mFiveKText, mSTRText, mFourKText, mHistoryText,
             mHistoryButton, mJoinButton, mBtnRedSprite, mBtnGraySprite);
}

void UIRoomSevenPageItem::OnCreated() {
  const std::string click = MachineClip(enSound_SevenPoker::SevenPoker_CLICK);
  OnClick(mJoinButton, this, &UIRoomSevenPageItem::HandleEnterRoomEvent, click);
  OnClick(mHistoryButton, this, &UIRoomSevenPageItem::HandleHistoryEvent, click);
}

void UIRoomSevenPageItem::SetDisplay(int gameId, const Poker7Proto::oneRoom& machine) {
  mGameId = gameId;
  mRoomId = machine.roomId;
  GetNode()->SetName(std::to_string(mRoomId));
  mNoText->SetText(std::to_string(mRoomId));
  mNameText->SetText(machine.nowName);
  mRoyalText->SetText(MoneyConvert::GetThousandsSeparator(machine.royal));
  mFiveKText->SetText(MoneyConvert::GetThousandsSeparator(machine.k5));
  mSTRText->SetText(MoneyConvert::GetThousandsSeparator(machine.str));
  mFourKText->SetText(MoneyConvert::GetThousandsSeparator(machine.k4));

  // An empty player name means that nobody is at the machine: the button turns red and offers to
  // play. Otherwise it is gray and offers to view.
  const bool isFree = machine.nowName.empty();
  mJoinButton->GetComponent<Image>()->SetSprite(isFree ? mBtnRedSprite : mBtnGraySprite);
  mJoinButton->GetNode()->GetComponentInChildren<Text>()->SetText(
      MachineText(isFree ? enLanguage_7Poker::KEY_GAME6_PLAY : enLanguage_7Poker::KEY_GAME6_VIEW));
  ShowHistory(machine);
}

void UIRoomSevenPageItem::SetStriped(bool isStriped) { GetNode()->Find("Bkg")->SetActive(isStriped); }

void UIRoomSevenPageItem::ShowHistory(const Poker7Proto::oneRoom& machine) {
  const std::string yesterday =
      machine.hisYesterday.codes.empty() ? "" : " / " + DayText(machine.hisYesterday.codes);
  mHistoryText->SetText(DayText(machine.hisToday.codes) + yesterday);
  // The length comes from PlainText and not from the string built above, in which each rare hand
  // carries its colour tags. The text must be set first.
  const std::size_t letters = mHistoryText->PlainText().size();
  // Finds the first step that holds this many letters: 31 letters get size 20, 32 get 18 and 100
  // get 12. Above 191 there is no step, and the font size is left as it is.
  const auto* step = std::ranges::lower_bound(kHistoryFonts, letters, {}, &FontStep::mostLetters);
  if (step != kHistoryFonts.end()) mHistoryText->SetFontSize(step->size);
}

void UIRoomSevenPageItem::HandleEnterRoomEvent() {
  LogInfo("enter room : {}", mRoomId);
  LobbyManager::GetInstance().SendRoomEnter(std::to_string(mGameId), std::to_string(mRoomId), -1);
}

void UIRoomSevenPageItem::HandleHistoryEvent() {
  LogInfo("send room id : {}", mRoomId);
  const auto page = UGUITools::Push<UIGame6HistoryPage>(UIGame6Config::S_GAME6_HISTORYPAGE());
  // Pushed after the history page, so that it lies above it; only then is the page told which
  // machine to open.
  UGUITools::Push(UGUITools::S_WAITPAGE);
  if (page) page->OpenHistoryPage(mGameId, mRoomId);
}

}  // namespace quill
