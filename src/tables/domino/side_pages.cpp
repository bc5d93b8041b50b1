/*
 * Fits the shared table pages to dominoes. The constructors hand the base classes the page names,
 * texts and settings of this game, and the overrides mostly call the base version and then add
 * their own parts. The bet page sets its pot presets before the base opens it, the chat page
 * switches between tabs and a plain heading, and the profile page sizes its plates to the text.
 */
#include "tables/domino/side_pages.h"

#include <limits>

#include "core/page.h"
#include "model/game_manager.h"
#include "model/login_manager.h"
#include "tables/domino/bars.h"

namespace quill::Game5 {
namespace {

using enum enLanguage_Domino;

// A profile's amount label and the plate behind it.
constexpr float kLeastLabelWidth = 66;
constexpr float kLeastPlateWidth = 100;
constexpr float kLabelMargin = 45;
constexpr float kPlateMargin = 44;

// Hands SumChips as many copies of the pot as asked for, instead of multiplying: Pots(3, 200)
// passes 200 three times.
std::int64_t Pots(std::size_t count, std::int64_t pot) { return SumChips(std::vector(count, pot)); }

}  // namespace

QUILL_SCRIPT(UIGame5ConfirmPage)

UIGame5ConfirmPage::UIGame5ConfirmPage()
    : ConfirmPage(DominoGame(), {.shownX = 431,
                                 .wholeStack = {KEY_GAME5_SLIDER_ALLIN_BTN, KEY_GAME5_SLIDER_ALLIN_TITLE},
                                 .capped = {KEY_GAME5_SLIDER_ALLIN_MAX_BTN, KEY_GAME5_SLIDER_ALLIN_MAX},
                                 .betIsRoundTotal = false}) {}

void UIGame5ConfirmPage::Bind(Binder& binder) {
  ConfirmPage::Bind(binder);
  QUILL_BIND(binder, mFivePotButton, mThreePotButton, mOnePotButton);
}

void UIGame5ConfirmPage::OpenConfirmPage(std::string_view strDes, const TurnNotice& noticeBet,
                                         std::int64_t raiseStep) {
  // Each preset follows its own flag in the notice, so the server can allow one pot and refuse
  // three or five.
  OfferPreset(mFivePotButton, noticeBet.bCanPot5, Pots(5, noticeBet.iPot));
  OfferPreset(mThreePotButton, noticeBet.bCanPot3, Pots(3, noticeBet.iPot));
  OfferPreset(mOnePotButton, noticeBet.bCanPot1, noticeBet.iPot);
  ConfirmPage::OpenConfirmPage(strDes, noticeBet, raiseStep);
}

QUILL_SCRIPT(UIGame5BackPage)

UIGame5BackPage::UIGame5BackPage()
    : BackPage(UGUITools::S_GAME5_BACKPAGE, DominoGame(),
               {.standUp = KEY_GAME5_STAND_UP,
                .sitDown = KEY_GAME5_SIT_DOWN,
                .tableFull = KEY_GAME5_SITDOWN_FAIL_FULL,
                .leaveTitle = KEY_GAME5_NOTICE_TITLE,
                .leaveContent = KEY_GAME5_BACKPAGE_BACK_MAKESURE}) {}

void UIGame5BackPage::Bind(Binder& binder) {
  BackPage::Bind(binder);
  QUILL_BIND(binder, mRulesButton);
}

void UIGame5BackPage::OnCreated() {
  BackPage::OnCreated();
  const auto openRules = [] { UGUITools::Push(UGUITools::S_GAME5_RULESPAGE); };
  OnClick(mRulesButton, this, openRules, mClickSound);
}

void UIGame5BackPage::RememberRoomList() { GameManager::GetInstance().func = enFunc_DominoPage; }

QUILL_SCRIPT(UIGame5ChatPage)
QUILL_SCRIPT(UIGame5ChatEmotionItem)
QUILL_SCRIPT(UIGame5ChatShortMsgItem)

// The table's history limits itself.
UIGame5ChatPage::UIGame5ChatPage()
    : ChatPage(UGUITools::S_GAME5_CHATPAGE, DominoGame(),
               {.maxLines = std::numeric_limits<std::size_t>::max(),
                .framesPerRefresh = 1,
                .followsNewest = true}) {}

void UIGame5ChatPage::Bind(Binder& binder) {
  ChatPage::Bind(binder);
  QUILL_BIND(binder, selectLine, mShugang, mOnlyChatText);
}

// The tabs with their divider and the heading exclude each other. The result tells the base class
// whether the tabs are on offer, and SetTapContentShow later reads the heading's state from here.
bool UIGame5ChatPage::OfferTabs() {
  const bool mayChat = LoginManager::GetInstance().GetIsShowChatGame5();
  mTapBarChat->SetActive(mayChat);
  mTapBarGameMove->SetActive(mayChat);
  mShugang->SetActive(mayChat);
  mOnlyChatText->SetActive(!mayChat);
  return mayChat;
}

void UIGame5ChatPage::SetTapContentShow() {
  ChatPage::SetTapContentShow();
  // Together the two markers underline the heading.
  selectLine[0]->SetActive(!mTapBarChat->IsOn());
  // With the chat tab on, only this marker shows; with it off, the first one shows, and this one
  // joins it just when the heading is active.
  selectLine[1]->SetActive(mTapBarChat->IsOn() || mOnlyChatText->IsActive());
}

QUILL_SCRIPT(UIGame5JackpotPage)

UIGame5JackpotPage::UIGame5JackpotPage() : JackpotPage(UGUITools::S_GAME5_JACKPOTPAGE, DominoGame()) {}

QUILL_SCRIPT(UIGame5WinJackpotPage)

UIGame5WinJackpotPage::UIGame5WinJackpotPage() : WinJackpotPage(UGUITools::S_GAME5_WINJACKPOTPAGE) {}

void UIGame5WinJackpotPage::Bind(Binder& binder) {
  WinJackpotPage::Bind(binder);
  // MaySkipCount agrees only while the bound mClosetTouchTime is 0, which is also its default.
  QUILL_BIND(binder, mPiaodaiPS, mClosetTouchTime);
}

void UIGame5WinJackpotPage::OpenWinJackpotPage(std::int64_t iValue, float fAnimationTime) {
  WinJackpotPage::OpenWinJackpotPage(iValue, fAnimationTime);
  // The ribbons are optional: a page without them bound still opens.
  if (mPiaodaiPS) mPiaodaiPS->Play();
}

QUILL_SCRIPT(UIGame5ProfilePage)

UIGame5ProfilePage::UIGame5ProfilePage()
    : SeatProfilePage(UGUITools::S_GAME5_PROFILEPAGE, DominoGame().close) {}

void UIGame5ProfilePage::ShowOffTable(std::optional<std::int64_t> amount) {
  UpdateHeadChipLength(*mChips);
  // Hides the whole row, plate included, when there is no amount; the return below then leaves the
  // old text untouched.
  mChipsAll->GetNode()->Parent()->SetActive(amount.has_value());
  if (!amount) return;
  // The text has to be set before the resizing, which measures what the label holds at that
  // moment.
  mChipsAll->SetText(MoneyConvert::GetThousandsSeparator(*amount));
  UpdateHeadChipLength(*mChipsAll);
}

// Expects the label's parent to have children named "bkg" and "Image"; the plate takes its height
// from the latter.
void UIGame5ProfilePage::UpdateHeadChipLength(const Text& label) {
  const float needed = label.PreferredWidth();
  const bool isLong = needed > kLeastLabelWidth;
  const Ref<Node> row = label.GetNode()->Parent();
  // Up to 66 the label and plate keep their least widths, 66 and 100. A text 80 wide gives a label
  // of 125 and a plate of 124.
  label.GetNode()->SetWidth(isLong ? needed + kLabelMargin : kLeastLabelWidth);
  row->Find("bkg")->SetSize(
      {isLong ? needed + kPlateMargin : kLeastPlateWidth, row->Find("Image")->Height()});
}

}  // namespace quill::Game5
