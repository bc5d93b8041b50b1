#pragma once

#include <span>

#include "engine/graphic.h"

namespace quill {

// What the board and the seats do alike to a card image. Its child "SelectPoker" marks a key card.

/// A code that is no card is logged, and shows the back.
void ShowFace(Image& card, int code);
/// Whether it shows a face, or is about to as it turns over.
bool ShowsFace(const Image& card);
/// Face down, in full colour and unmarked.
void ResetCard(Image& card);
/// Greyed and unmarked.
void GreyCard(Image& card);
/// Brings back its colour when it is among `bestCards`, and marks it when it is among `keyCards`.
void LightCard(Image& card, int code, std::span<const int> bestCards, std::span<const int> keyCards);

}  // namespace quill
