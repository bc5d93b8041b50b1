/*
 * Fits the shared table bars to hold'em. TexasGame bundles the game id, confirm page, sounds and
 * bet call that the bars pass to their base classes, and UIGame4BuyJackpot adds its own tips and a
 * highlight for the bought stake.
 */
#include "tables/texas/bars.h"

#include "core/page.h"
#include "model/lobby_manager.h"

namespace quill {
namespace {

constexpr Color kChooseColor = Color::FromBytes(255, 214, 25);
constexpr Color kUnChooseColor = Color::FromBytes(255, 255, 255);

}  // namespace

QUILL_SCRIPT(UIGame4TurnBar)
QUILL_SCRIPT(UIGame4TurnBarItem)
QUILL_SCRIPT(UIGame4UserBar)
QUILL_SCRIPT(UIGame4UserBarItem)
QUILL_SCRIPT(UIGame4BuyJackpot)

TableGame TexasGame() {
  // Built anew on each call, so each bar's constructor starts from a record of its own.
  return {.gameId = std::string(kTexasGameId),
          .confirmPage = UGUITools::S_GAMECONFIRMPAGE,
          .click = std::string(SoundConfig::CLICK),
          .close = std::string(SoundConfig::CLOSE),
          .chips = "Texas_chips_change",
          .sendBet = &LobbyManager::SendSendBet_Game4};
}

UIGame4BuyJackpot::UIGame4BuyJackpot()
    : BuyJackpot(TexasGame(), {.notEnough = enLanguage::KEY_GAME4_BUY_JACKPOT_TIPS_0,
                               .bought = enLanguage::KEY_GAME4_BUY_JACKPOT_TIPS_1,
                               .refused = enLanguage::KEY_GAME4_BUY_JACKPOT_TIPS_2,
                               .cancelled = enLanguage::KEY_GAME4_BUY_JACKPOT_TIPS_4}) {}

void UIGame4BuyJackpot::Bind(Binder& binder) {
  // The base binds its own fields first; this class adds just the two sprites.
  BuyJackpot::Bind(binder);
  QUILL_BIND(binder, mSelectedSprite, mUnSelectedSprite);
}

void UIGame4BuyJackpot::ShowStake(const Stake& stake, bool isBought) {
  BuyJackpot::ShowStake(stake, isBought);
  // Both states are written each time, so a stake that is no longer bought loses its highlight.
  stake.button->GetComponent<Image>()->SetSprite(isBought ? mSelectedSprite : mUnSelectedSprite);
  stake.text->SetColor(isBought ? kChooseColor : kUnChooseColor);
}

}  // namespace quill
