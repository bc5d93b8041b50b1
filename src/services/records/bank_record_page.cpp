/*
 * Lists the account's days with their totals and, in a window above them, the hands of one day,
 * page by page. Opening asks for the days; a tap on a day's result, or on the page buttons, asks
 * for hands. Both kinds of answer arrive through one event and are sorted by type into the two
 * ProcessQueryBank overloads. The date and page of the last hands answer are kept, because turning
 * the page builds its request from them.
 */
#include "services/records/bank_record_page.h"

#include "core/page.h"
#include "engine/widgets/recycled_list.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "services/labels.h"
#include "services/records/recorded_cards.h"

namespace quill {
namespace {

using namespace ClientProto;

// Used only to work out the number of pages, so it must match the number of hands the server puts
// on a page.
constexpr int kRowsPerPage = 10;
// Compared as text, so a result written in another way, such as "0.0", does not count as none.
constexpr std::string_view kNoResult = "0";

/// The list whose rows are built in `content`.
Ref<RecycledList> ListOf(const Ref<Node>& content) { return content->GetComponentInParent<RecycledList>(); }

/// Adds the whole part of a decimal text; one that is no number, or would overflow the sum, adds nothing.
void AddAmount(std::int64_t& sum, std::string_view text) {
  // Just under the 64-bit limit of about 9.22e18, which keeps both the cast and the addition in
  // range. The cast drops the fraction: "12.75" adds 12 and "-3.9" adds -3.
  constexpr double kLargest = 9e18;
  const double amount = ParseDouble(text).value_or(0);
  if (std::abs(amount) < kLargest && std::abs(static_cast<double>(sum) + amount) < kLargest) {
    sum += static_cast<std::int64_t>(amount);
  }
}

}  // namespace

QUILL_SCRIPT(UIBankRecordPage)
QUILL_SCRIPT(UIBankRecordPageWlClick)

void UIBankRecordPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mBackButton, mTransforTitleText, mTransItemContent, mTransItemTemplate, mBottleTotal,
             mWinLoseWindow, mWinLoseDateText, mWlItemContent, mWlItemTemplate, mWinloseCloseBtn, nextBtn,
             preBtn, pageShowText, pelkApkThings, oldApkThings);
}

void UIBankRecordPage::OnCreated() {
  mTransforTitleText->SetText(
      LocManager::GetInstance().GetText(enLanguage::KEY_TRANSACTION_TRANSACTION_FOR,
                                        {{"{NAME}", Outside{LoginManager::GetInstance().MyName()}}}));
  Subscribe(EVENT_CMD_QUERY_TRANS_MSG, this, &UIBankRecordPage::HandleQueryTransEvent);
  for (const Ref<Node>& thing : oldApkThings) thing->SetActive(Editions::IsLiveOnDevice());
  for (const Ref<Node>& thing : pelkApkThings) thing->SetActive(!Editions::IsLiveOnDevice());
  PopOnClick(mBackButton, UGUITools::S_BANKRECORDPAGE());
  OnClick(
      mWinloseCloseBtn, this, [this] { mWinLoseWindow->SetActive(false); }, SoundConfig::CLOSE);
  OnClick(nextBtn, this, [this] { TurnPage(1); });
  OnClick(preBtn, this, [this] { TurnPage(-1); });
}

void UIBankRecordPage::OpenBankRecordPage() {
  LobbyManager::GetInstance().SendQueryTrans();
  // Zeros stand in the totals until the answer comes.
  SetBottleTotal(0, 0, 0);
}

void UIBankRecordPage::SetBottleTotal(std::int64_t totalDp, std::int64_t totalWd, std::int64_t totalWl) {
  FillLabels(mBottleTotal, {{"deposit", MoneyConvert::GetThousandsSeparator(totalDp)},
                            {"withdraw", MoneyConvert::GetThousandsSeparator(totalWd)},
                            {"winlose", MoneyConvert::GetThousandsSeparator(totalWl)}});
}

void UIBankRecordPage::HandleQueryTransEvent(const EventArgs_QueryTrans& answer) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  // The event may carry either answer, so an absent one is skipped. Being generic, the lambda
  // takes the shared pointer and the optional alike, and the argument's type picks the overload.
  const auto take = [this](const auto& reply) {
    if (!reply) return;
    const auto& body = reply->body;
    body.result ? ProcessQueryBank(reply) : GameManager::ShowReasonType(body.errmsg, GameManager::enType_Box);
  };
  take(answer.mQueryTrans);
  take(answer.mTransWinlos);
}

void UIBankRecordPage::ProcessQueryBank(const std::shared_ptr<const SC_CMD_QUERY_TRANS_ALL>& answer) {
  // This pointer shares ownership of the whole answer while pointing at its list. The rows are
  // built later, as the list scrolls, so the answer must outlive the event, and this way nothing
  // is copied.
  mDays = {answer, &answer->body.info};
  std::int64_t deposited = 0;
  std::int64_t withdrawn = 0;
  std::int64_t won = 0;
  for (const transAllInfo& day : *mDays) {
    AddAmount(deposited, day.dep);
    AddAmount(withdrawn, day.wd);
    AddAmount(won, day.wl);
  }
  SetBottleTotal(deposited, withdrawn, won);
  ListOf(mTransItemContent)
      ->SetItems(static_cast<int>(mDays->size()), [this](const Ref<Node>& row, int index) {
        const transAllInfo& day = mDays->at(static_cast<std::size_t>(index));
        FillLabels(
            row, {{"time", day.transdate}, {"deposit", day.dep}, {"withdraw", day.wd}, {"winlose", day.wl}});
        // Set both ways, because a reused row keeps the state of the day it showed before.
        row->Find("Link")->SetActive(day.wl != kNoResult);
      });
}

void UIBankRecordPage::ProcessQueryBank(const std::optional<SC_CMD_QUERY_TRANS_WINLOSE>& answer) {
  const SC_CMD_QUERY_TRANS_WINLOSE_body& hands = answer->body;
  mWinLoseWindow->SetActive(true);
  // The page shown is the one the server reports, not the one that was asked for.
  nowPage = hands.hal;
  queryDate = hands.queryDate;
  mWinLoseDateText->SetText(queryDate);
  // Kept in the page because the row builder below reads it after this call has returned.
  mHands = hands.info;
  const Ref<RecycledList> list = ListOf(mWlItemContent);
  list->SetItems(static_cast<int>(mHands.size()), [this](const Ref<Node>& row, int index) {
    const transWinLoseInfo hand = mHands.at(static_cast<std::size_t>(index));
    FillLabels(row, {{"time", hand.time},
                     {"periode", hand.periode},
                     {"table", hand.table},
                     {"sit", hand.chair},
                     {"category", hand.category},
                     {"before", hand.before},
                     {"change", hand.change},
                     {"after", hand.after},
                     {"ref", hand.refStr},
                     {"card", DescribeCards(hand)}});
  });
  // Otherwise a new page of hands could open at the scroll position of the last one.
  list->ScrollToStart();

  // Rounds up: 20 hands give 2 pages, 21 give 3 and none give 0. Widening first keeps the addition
  // from overflowing an int.
  const std::int64_t pages = (std::int64_t{hands.totalrec} + kRowsPerPage - 1) / kRowsPerPage;
  // An empty answer hides both buttons. On page 3 of 3 only the one for going back is left.
  preBtn->SetActive(!hands.info.empty() && nowPage != 1);
  nextBtn->SetActive(!hands.info.empty() && nowPage < pages);
  pageShowText->SetText(fmt::format(
      "{}{}/{}", LocManager::GetInstance().GetText(enLanguage::KEY_TRANSACTION_INPAGE_PAGE_TEXT_PRE), nowPage,
      pages));
}

void UIBankRecordPage::TurnPage(int by) {
  // A negative page counts as 0, so going forward from it asks for page 1. The stored page stays
  // unchanged until the answer arrives.
  LobbyManager::GetInstance().SendQueryTransWl(queryDate, std::max(nowPage, 0) + by);
}

void UIBankRecordPageWlClick::Activate() {
  // The same test as for the row's link, so a day without a result sends no query.
  if (GetComponent<Text>()->GetText() == kNoResult) return;
  PlaySound(SoundConfig::CLICK);
  const std::string& time = GetNode()->Parent()->Find("time")->GetComponent<Text>()->GetText();
  // Keeps what precedes the first space, so "A B" gives "A". Without a space, find returns npos
  // and the whole text is used. A newly chosen day starts at page 1.
  LobbyManager::GetInstance().SendQueryTransWl(time.substr(0, time.find(' ')), 1);
}

}  // namespace quill
