/*
 * Fits the shared bars to the domino table. DominoGame gathers the game's id, confirm page, sounds
 * and bet request, and the turn, user and jackpot bars hand it to their base classes when they are
 * built.
 */
#include "tables/domino/bars.h"

#include "core/page.h"
#include "model/lobby_manager.h"

namespace quill::Game5 {

QUILL_SCRIPT(UIGame5TurnBar)
QUILL_SCRIPT(UIGame5TurnBarItem)
QUILL_SCRIPT(UIGame5UserBar)
QUILL_SCRIPT(UIGame5UserBarItem)
QUILL_SCRIPT(UIGame5BuyJackpot)

TableGame DominoGame() {
  // Names are looked up on each call, so a bar keeps the sound names that held when it was built.
  const LocManager& sounds = LocManager::GetInstance();
  return {.gameId = std::string(kDominoGameId),
          .confirmPage = UGUITools::S_GAME5_CONFIRMPAGE,
          .click = sounds.GetSoundName(enDominoSound::DOMINO_CLICK),
          .close = sounds.GetSoundName(enDominoSound::DOMINO_CLOSE),
          .chips = sounds.GetSoundName(enDominoSound::DOMINO_DRAGE_CHIPS),
          .sendBet = &LobbyManager::SendSendBet_Game5};
}

void UIGame5UserBarItem::UnSelcet() {
  UserBarItem::UnSelcet();
  // An item may have no animator; the base class has already cleared its mark by then.
  if (mAnimator) mAnimator->Reset();
}

UIGame5BuyJackpot::UIGame5BuyJackpot()
    : BuyJackpot(DominoGame(), {.notEnough = enLanguage_Domino::KEY_GAME5_BUY_JACKPOT_TIPS_0,
                                .bought = enLanguage_Domino::KEY_GAME5_BUY_JACKPOT_TIPS_1,
                                .refused = enLanguage_Domino::KEY_GAME5_BUY_JACKPOT_TIPS_2,
                                .cancelled = enLanguage_Domino::KEY_GAME5_BUY_JACKPOT_TIPS_4}) {}

}  // namespace quill::Game5
