/*
 * Draws a card image in the states that a table needs: face, back, greyed or lit. Sprite, colour
 * and key mark are set separately, so ShowFace changes the picture but leaves an earlier grey or
 * mark in place until ResetCard clears it.
 */
#include "tables/texas/card_faces.h"

#include "platform/log.h"
#include "tables/common/card_config.h"
#include "tables/common/seat_view.h"

namespace quill {
namespace {

void Mark(const Image& card, bool isKeyCard) { card.GetNode()->Find("SelectPoker")->SetActive(isKeyCard); }

bool Holds(std::span<const int> cards, int code) { return std::ranges::find(cards, code) != cards.end(); }

}  // namespace

void ShowFace(Image& card, int code) {
  const Sprite face = UIGame4Config::GetPokerSprite(code);
  if (!face) LogError("No card has the code {}", code);
  card.SetSprite(face ? face : UIGame4Config::GetPokerBack());
}

// Judged by the sprite alone, so a card that fell back to the back for an unknown code counts as
// not showing a face.
bool ShowsFace(const Image& card) { return card.GetSprite() != UIGame4Config::GetPokerBack(); }

void ResetCard(Image& card) {
  card.SetSprite(UIGame4Config::GetPokerBack());
  card.SetColor(SeatView::mColorCardWhite);
  Mark(card, false);
}

void GreyCard(Image& card) {
  card.SetColor(SeatView::mColorCardGray);
  Mark(card, false);
}

void LightCard(Image& card, int code, std::span<const int> bestCards, std::span<const int> keyCards) {
  // Neither test ever takes light away, so cards outside the lists keep the state that the caller
  // gave them before.
  if (Holds(bestCards, code)) card.SetColor(SeatView::mColorCardWhite);
  if (Holds(keyCards, code)) Mark(card, true);
}

}  // namespace quill
