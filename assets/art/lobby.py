"""The illustrations of the lobby's tiles."""

from _shapes import card, card_back, domino, place, sprite, stack, symbol

HALO = '<circle r="112" fill="#fff" opacity=".07"/><circle r="78" fill="#fff" opacity=".07"/>'
COIN = '<use href="#coin" transform="scale(2)"/>'

# Shape, x, y, turn and scale, from the back to the front.
SCENES = {
    "Texas": [(card(1, "spade"), -36, -12, -12, 1.6), (card(1, "heart"), 36, -8, 12, 1.6),
              (stack("Red", 6), -90, 84, 0, 1.3), (stack("Gold", 2), -50, 97, 0, 1.3),
              (stack("Black", 4), 90, 88, 0, 1.3)],
    "Domino": [(domino(6, 3), -66, 0, -16, 1.3), (domino(4, 5), 66, 0, 16, 1.3), (domino(1, 2), 0, -14, 0, 1.4),
               (stack("Green", 3), 20, 90, 0, 1.2), (stack("Gold", 2), -24, 95, 0, 1.2)],
    "Seven": [(card(7, "club"), -58, -4, -16, 1.35), (card(7, "diamond"), 0, -16, 0, 1.35),
              (card(7, "spade"), 58, -4, 16, 1.35), (COIN, -34, 80, -20, 1), (COIN, 36, 82, 20, .9),
              (COIN, 0, 84, 0, 1.25)],
    "Classic": [(card_back("blue"), -58, -4, -18, 1.3), (card_back(), -8, -16, -3, 1.3),
                (card(13, "heart"), 50, -6, 14, 1.4), (domino(5, 5), -52, 68, -68, .9),
                (stack("Blue", 5), 78, 88, 0, 1.25), (stack("Red", 2), 36, 97, 0, 1.25)],
}


def sprites():
    sparkles = [symbol("sparkle", "#fff3c4", x, y, size) for x, y, size in ((98, -94, .9), (114, -76, .45), (-112, -84, .6))]
    for name, scene in SCENES.items():
        yield f"Lobby/{name}", sprite(260, 240, HALO, *(place(*item, shadow=True) for item in scene), *sparkles)
