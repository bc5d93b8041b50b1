/*
 * Runs the machine's button bar: it passes the player's taps on to the root and shows which
 * actions are open. BET, the cards and the logo share one meaning at a time, held in
 * `mMainAction`, while flags of their own guard FOLD and the full-house button. The root calls
 * `Init` when it builds a table or starts a game, and then one of the offers or single switches to
 * light what the stage allows. After a partial deal BET and FOLD come back with a delay, which
 * `OnUpdate` counts.
 */
#include "tables/sevenpoker/game6_user_bar.h"

#include "engine/ui.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill {
namespace {

using enum enSound_SevenPoker;
using enum enLanguage_7Poker;

constexpr float kDimmed = 0.5f;
constexpr double kBetDelay = 1;
// The local x at which a coin button waits while the other layout is in use; 0 is its place on the
// bar.
constexpr float kParkedX = -200;
constexpr float kSlideTimeScale = 6;

// Changes the look alone. A dimmed button still gets its clicks, so each handler tests its own
// state before it acts.
void SetLit(const Ref<Button>& button, bool lit) {
  // Lit up under the pointer, it is not what the player's click aimed at.
  if (lit && button->GetNode()->Opacity() < 1) Controls::CameUp(button->GetNode());
  button->GetNode()->SetOpacity(lit ? 1 : kDimmed);
}

}  // namespace

QUILL_SCRIPT(UIGame6UserBar)

void UIGame6UserBar::Bind(Binder& binder) {
  QUILL_BIND(binder, mBetButton, mFoldButton, mCardAsBetButton, mLogoAsBetButton, mFullHouseBtn,
             mConvertButton, mCoinInButton, mCoinOutButton, mCrditAsCoinButton, mCashRefreshButton,
             mCoinBtnRoot, mFullCahRoot, mFULBtnSprite, mGrayBtnSprite);
}

void UIGame6UserBar::OnCreated() {
  // Every control is the owner's alone: a watcher's taps spend nobody's credit and say nothing.
  const auto press = [this](const Ref<Button>& button, void (UIGame6UserBar::*handler)()) {
    button->onClick.Add(this, [this, handler] {
      // The permission is asked at every tap, so a change of role counts at once. While no
      // `mMayPress` is set, taps are dropped.
      if (mMayPress && mMayPress()) (this->*handler)();
    });
  };
  press(mBetButton, &UIGame6UserBar::HandleMainEvent);
  for (const Ref<Button>& card : mCardAsBetButton) press(card, &UIGame6UserBar::HandleMainEvent);
  press(mLogoAsBetButton, &UIGame6UserBar::HandleLogoEvent);
  press(mFoldButton, &UIGame6UserBar::HandleFlodEvent);
  press(mFullHouseBtn, &UIGame6UserBar::HandleFullHouseOpenEvent);
  for (const Ref<Button>& button : {mConvertButton, mCoinInButton, mCrditAsCoinButton}) {
    press(button, &UIGame6UserBar::HandleConvertEvent);
  }
  press(mCoinOutButton, &UIGame6UserBar::HandleCoinOutEvent);
  press(mCashRefreshButton, &UIGame6UserBar::HandleRefreshEvent);
}

// Ends the pause that `ShowBetFoldButtonAfterSendCard` began: a deal at 20.0 s lights both buttons
// in the first update from 21.0 s on. If BET has been withdrawn meanwhile, `IsShowBet` is false
// and nothing lights up.
void UIGame6UserBar::OnUpdate() {
  if (!WillShowBetTime || !IsShowBet || Time::Real() < *WillShowBetTime + kBetDelay) return;
  WillShowBetTime.reset();
  ShowBetFoldButton(true, true);
}

// Shows the controls to everyone but a watcher, so a free machine has them too. It lights nothing;
// the caller does that next.
void UIGame6UserBar::Init(UIGame6Root::GameState role) {
  // What an earlier hand left pending would offer FOLD before the next one's first bet.
  WillShowBetTime.reset();
  for (const Ref<Button>& button : {mConvertButton, mCoinInButton, mCoinOutButton})
    KillTweensOf(button, true);
  const bool shown = role != UIGame6Root::GameState::Watcher;
  mBetButton->SetActive(shown);
  mFoldButton->SetActive(shown);
  mCoinBtnRoot->SetActive(shown);
  mFullCahRoot->SetActive(shown);
  SetCaption(KEY_GAME6_BUTTON_BET);
}

void UIGame6UserBar::SetMainAction(MainAction action) {
  // What now bets or saves is new to the player, also where it stayed on screen.
  if (action != MainAction::None && action != mMainAction) {
    Controls::CameUp(mBetButton->GetNode());
    Controls::CameUp(mLogoAsBetButton->GetNode());
    for (const Ref<Button>& card : mCardAsBetButton) Controls::CameUp(card->GetNode());
  }
  mMainAction = action;
}

// Without `bet` the main action becomes None, which also silences the cards and the logo.
void UIGame6UserBar::ShowBetFoldButton(bool bet, bool fold) {
  SetMainAction(bet ? MainAction::Bet : MainAction::None);
  IsShowBet = bet;
  IsShowFold = fold;
  SetLit(mBetButton, bet);
  SetLit(mFoldButton, fold);
}

// Brings BET back and leaves FOLD as it stands. The root calls it after a coin-in.
void UIGame6UserBar::ShowBFButton() {
  SetCaption(KEY_GAME6_BUTTON_BET);
  ShowBetFoldButton(true, IsShowFold);
}

void UIGame6UserBar::ShowSaveButton() {
  // A pause still pending would otherwise end in `OnUpdate` and turn SAVE back into a bet, with
  // FOLD beside it.
  WillShowBetTime.reset();
  SetCaption(KEY_GAME6_BUTTON_SAVE);
  ShowBetFoldButton(true, false);
  // Must follow `ShowBetFoldButton`, which has just set the action to Bet. In the other order a
  // tap on SAVE would place a bet.
  SetMainAction(MainAction::Save);
}

// Only starts the pause: the buttons and `mMainAction` stay as they are until it has passed. A
// further call starts it anew.
void UIGame6UserBar::ShowBetFoldButtonAfterSendCard() {
  IsShowBet = true;
  WillShowBetTime = Time::Real();
}

void UIGame6UserBar::ShowFulButton(bool enabled) {
  mFulEnabled = enabled;
  mFullHouseBtn->GetComponent<Image>()->SetSprite(enabled ? mFULBtnSprite : mGrayBtnSprite);
  SetLit(mFullHouseBtn, enabled);
  // Coin-out is open only together with the full-house choice, so this overrides what
  // `ShowCoinButton` set before it.
  mCoinOutButton->SetActive(enabled);
}

// Swaps two groups in one place: Convert stands at 0 with the coin buttons parked at -200, or the
// other way round. In the InOnly layout coin-out moves to 0 as well, but is inactive.
void UIGame6UserBar::ShowCoinButton(bool slide, CoinLayout layout) {
  const bool converting = layout == CoinLayout::Convert;
  mCoinOutButton->SetActive(layout != CoinLayout::InOnly);
  DoButtonLocalMovexX(mConvertButton, converting ? 0 : kParkedX, slide);
  DoButtonLocalMovexX(mCoinInButton, converting ? kParkedX : 0, slide);
  DoButtonLocalMovexX(mCoinOutButton, converting ? kParkedX : 0, slide);
}

void UIGame6UserBar::OfferFirstBet() {
  ShowCoinButton(true, CoinLayout::InAndOut);
  ShowBetFoldButton(true, false);
  ShowFulButton(true);
}

// `ShowFulButton` comes last on purpose: the Convert layout leaves coin-out active, and this call
// switches it off.
void UIGame6UserBar::OfferCoinIn() {
  ShowCoinButton(false, CoinLayout::Convert);
  HideBFButton();
  ShowFulButton(false);
}

void UIGame6UserBar::DoButtonLocalMovexX(const Ref<Button>& button, float x, bool slide) {
  // A slide still under way would carry the button on, away from the new position.
  KillTweensOf(button);
  if (!slide) return button->GetNode()->SetLocalX(x);
  Animate().LocalMoveX(button, x, UIGame6Config::TWEEN_BUTTON_FLY_TIME).SetTimeScale(kSlideTimeScale);
}

void UIGame6UserBar::SetCaption(enLanguage_7Poker caption) {
  mBetButton->GetNode()->GetComponentInChildren<Text>(true)->SetText(MachineText(caption));
}

void UIGame6UserBar::HandleMainEvent() {
  if (mMainAction == MainAction::Bet) return HandleBetEvent();
  if (mMainAction == MainAction::Save) HandleSaveEvent();
}

/// The logo bets only while BET would, so that a second tap waits for the answer to the first.
void UIGame6UserBar::HandleLogoEvent() {
  if (mMainAction == MainAction::Bet) HandleBetEvent();
}

void UIGame6UserBar::HandleBetEvent() {
  // False means that the credit is below the blind and nothing was sent, so the player gets a tip
  // in place of the sound.
  if (mRoot->SendBet(Poker7Proto::enTPBetState_BET)) return PlayMachineSound(SevenPoker_GAME_BET);
  mRoot->ShowTips(MachineText(KEY_GAME6_INFO_NOCHIPS));
}

void UIGame6UserBar::HandleFlodEvent() {
  if (!IsShowFold) return;
  mRoot->SendFold(Poker7Proto::enTPBetState_FOLD);
  PlayMachineSound(SevenPoker_GAME_FOLD);
}

void UIGame6UserBar::HandleSaveEvent() {
  PlayMachineSound(SevenPoker_CLICK);
  // The answer, or a rebuild of the table, brings the buttons back.
  ShowBetFoldButton(false, false);
  mRoot->SendSave();
}

void UIGame6UserBar::HandleFullHouseOpenEvent() {
  if (!mFulEnabled) return;
  PlayMachineSound(SevenPoker_CLICK);
  mRoot->FullHose();
}

// Convert, coin-in and the credit display all end here and call in one unit.
void UIGame6UserBar::HandleConvertEvent() {
  PlayMachineSound(SevenPoker_CHIPS_REDEEM);
  mRoot->BuyChips(1);
}

void UIGame6UserBar::HandleCoinOutEvent() {
  PlayMachineSound(SevenPoker_CLICK);
  mRoot->BuyChips(2);
}

void UIGame6UserBar::HandleRefreshEvent() { mRoot->SendRefreshEvent(); }

}  // namespace quill
