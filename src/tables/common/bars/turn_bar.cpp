/*
 * Shows the actions that the server's notice allows on the player's turn, and carries out one of
 * them. A tap and the pre-selection share one path: HandleTurnTapEvent closes the bar, and Perform
 * sends the bet or opens the confirm page once the bar has slid out. The notice is stored on
 * opening because these later steps still read it. SetHand must come before the first turn.
 */
#include "tables/common/bars/turn_bar.h"

#include "core/page.h"
#include "core/widgets/pointer_relays.h"
#include "net/network_manager.h"
#include "tables/common/pages/confirm_page.h"
#include "tables/common/table_hand.h"

namespace quill {
namespace {

using namespace TexaspokerProto;

constexpr float kTapSlideTime = 0.2f;
constexpr float kButtonGap = 14;
constexpr int kUsualButtons = 3;

}  // namespace

void TurnBarItem::Bind(Binder& binder) { QUILL_BIND(binder, mValueText, mAnimator); }

void TurnBarItem::SetValue(std::int64_t iValue) {
  if (mValueText) mValueText->SetText(MoneyConvert::GetKgMostLength4(iValue));
}

void TurnBarItem::PlayAnimation() {
  if (mAnimator) mAnimator->Play("ui_quan");
}

void TurnBar::Bind(Binder& binder) { QUILL_BIND(binder, mTurnRootImage, mTurnOperTapArray); }

void TurnBar::OnCreated() {
  using enum Action;
  for (const Action action : {Bet, Check, Call, Fold, AllIn, Raise}) {
    EventTriggerListener::Get(&Item(action))->onClick.Add(this, [this, action] {
      HandleTurnTapEvent(action);
    });
  }
}

void TurnBar::Open(const TurnNotice& noticeBet, std::int64_t iTurnBet, std::int64_t iMyJetton,
                   std::int64_t raiseStep) {
  mNoticeBet = noticeBet;
  mRaiseStep = raiseStep;
  mTurnBet = iTurnBet;
  mMyJetton = iMyJetton;
  ShowActions();
  ShareWidth();
  // The pre-selection waits for the end of the slide. A tap before that starts a slide of its own,
  // which cancels this one and its follow-up.
  SlideIn().OnComplete([this] { RunPreSelection(); });
}

void TurnBar::ShowActions() {
  const TurnNotice& notice = mNoticeBet;
  // Once a call covers all that the others can put in, more chips would find no taker.
  const bool mayAddMore = AddChips(notice.callValue, notice.iTurnJetton) < notice.iAllInMost;
  Item(Action::Fold).SetActive(true);
  // Check and call exclude each other, and so do bet and raise. A raise also gives way to the
  // all-in as soon as the notice carries an all-in value.
  Item(Action::Check).SetActive(notice.bShowCheck);
  Item(Action::Call).SetActive(!notice.bShowCheck && notice.callValue > 0);
  Item(Action::Bet).SetActive(mayAddMore && notice.bShowBet);
  Item(Action::Raise).SetActive(mayAddMore && !notice.bShowBet && notice.iAllInVal == 0);
  Item(Action::AllIn).SetActive(mayAddMore && notice.iAllInVal > 0);
  Item(Action::Call).SetValue(notice.callValue);
  Item(Action::AllIn).SetValue(notice.iAllInVal);
}

// A short stack can be offered a bet and an all-in at once, which makes four buttons.
void TurnBar::ShareWidth() {
  const auto shown =
      std::ranges::count_if(mTurnOperTapArray, [](const auto& item) { return item->IsActive(); });
  // Counts at least three places, so one or two buttons don't stretch over the whole bar.
  const auto places = static_cast<float>(std::max(static_cast<int>(shown), kUsualButtons));
  // There is one gap fewer than there are buttons, so a gap is added before dividing and taken off
  // each share. A root 700 wide with three buttons gives 714 / 3 - 14 = 224, and 3 * 224 + 2 * 14
  // is 700 again; with four buttons each gets 164.5.
  const float width = (mTurnRootImage->Width() + kButtonGap) / places - kButtonGap;
  for (const Ref<TurnBarItem>& item : mTurnOperTapArray) item->GetNode()->SetWidth(width);
}

// Translates the earlier choice into what this turn permits. A choice to call any amount becomes
// all-in if there is an all-in value, otherwise a call, and a check if there is nothing to call. A
// plain check that is no longer possible gives no action, so the turn stays with the player.
std::optional<TurnBar::Action> TurnBar::ActionFor(int preSelection) const {
  const auto when = [](bool fits, Action action) { return fits ? std::optional(action) : std::nullopt; };
  const std::optional<Action> check = when(mNoticeBet.bShowCheck, Action::Check);
  const std::optional<Action> call = when(mNoticeBet.callValue > 0, Action::Call);
  const std::optional<Action> allInOrCall = mNoticeBet.iAllInVal > 0 ? Action::AllIn : call;
  switch (preSelection) {
    case enFold: return Action::Fold;
    case enCheckAndFold: return check.value_or(Action::Fold);
    case enCheck: return check;
    case enCallAny: return allInOrCall.value_or(Action::Check);
    case enCall: return call;
    case enAllIn: return allInOrCall;
    default: return std::nullopt;
  }
}

void TurnBar::RunPreSelection() {
  const int preSelection = mHand->GetPreSelectIndex();
  // Cleared before acting, so that a choice serves one turn only, even when it leads to no action.
  mHand->SetPreSelectIndex(enSelectNull);
  if (preSelection == enCallAny) LogError("iAllInvaue:{}:{}", mNoticeBet.iAllInVal, mNoticeBet.callValue);
  if (const std::optional<Action> action = ActionFor(preSelection)) HandleTurnTapEvent(*action);
}

void TurnBar::HandleTurnTapEvent(Action action) {
  // The first tap marks the bar as closed at once, so further taps during the slide-out do
  // nothing.
  if (!IsOpen()) return;
  LogError("Handler:{}", Item(action).GetNode()->Name());
  // A tap during the slide-in overrules the pre-selection, which must not wait for the next turn.
  mHand->SetPreSelectIndex(enSelectNull);
  Item(action).PlayAnimation();
  PClose(action);
}

void TurnBar::PClose(Action action) {
  // The action waits for the end of the slide, so a new slide before then drops it.
  SlideOut(kTapSlideTime).OnComplete([this, action] { Perform(action); });
}

void TurnBar::Perform(Action action) {
  switch (action) {
    case Action::Fold: return mGame.SendBet(enTPBetState_FOLD);
    case Action::Check: return mGame.SendBet(enTPBetState_CHECK);
    case Action::Call: return mGame.SendBet(enTPBetState_CALL, mNoticeBet.callValue);
    case Action::AllIn: return mGame.SendBet(enTPBetState_ALLIN);
    case Action::Bet:
    // The page learns which button was used from the node's name, so renaming the node in the
    // template changes what it receives.
    case Action::Raise: return OpenConfirmPage(Item(action).GetNode()->Name());
  }
}

void TurnBar::OpenConfirmPage(const std::string& strDes) {
  const Ref<Node> page = UGUITools::Push(mGame.confirmPage);
  // If the page can't be pushed, the server isn't told that a raise was opened.
  if (!page) return;
  LogError("send CS_SUBS_OPEN_RAISE");
  if (const auto confirm = page->GetComponent<ConfirmPage>())
    confirm->OpenConfirmPage(strDes, mNoticeBet, mRaiseStep);
  LogError("send CS_SUBS_OPEN_RAISE");
  NetworkManager::SendGameRecord(mGame.gameId, SUBS_OPEN_RAISE, CS_SUBS_OPEN_RAISE{});
}

}  // namespace quill
