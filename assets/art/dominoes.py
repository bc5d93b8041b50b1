"""The parts that a domino is put together from, and the pictures of the special hands."""

from _shapes import DOMINO_SIZE, domino, domino_back, pips, place, sprite, symbol

SCALES = {"Domino": 1, "DominoBig": 2.5}
HALF_SIZE = (48, 48)
COUNTS = ["One", "Two", "Three", "Four", "Five", "Six"]

# A hand of each kind, and the colour of the medallion behind it.
SPECIAL_HANDS = {
    "QiuQiu": ("red", [(4, 5), (5, 5), (3, 6), (4, 6)]),
    "BigSeries": ("orange", [(6, 6), (5, 6), (5, 5), (4, 6)]),
    "SmallSeries": ("teal", [(0, 1), (1, 1), (0, 2), (1, 2)]),
    "TwinSeries": ("blue", [(2, 2), (3, 3), (4, 4), (5, 5)]),
    "SixGod": ("plum", [(0, 6), (1, 5), (2, 4), (3, 3)]),
}


def special_hand(colour, hand):
    leaves = "".join(
        f'<path d="M0 0Q-9-7-1-19Q7-9 0 0Z" transform="rotate({turn}) translate(-80 0) rotate(-24)"/>'
        for turn in range(-34, 27, 10))
    laurel = f'<g fill="url(#gold)" stroke="#a96c14" stroke-width=".6">{leaves}</g>'
    fan = "".join(place(domino(*piece), step * 34, step * step * 3 - 4, step * 7, .58, shadow=True)
                  for piece, step in zip(hand, (-1.5, -.5, .5, 1.5)))
    return sprite(200, 120, f'<ellipse rx="76" ry="55" fill="url(#{colour})" stroke="url(#brass)" stroke-width="3.5"/>',
                  place(laurel, y=4), f'<g transform="translate(0 4) scale(-1 1)">{laurel}</g>', fan,
                  *(symbol("star", "url(#gold)", x, y, size) for x, y, size in ((-18, 41, .5), (0, 42, .8), (18, 41, .5))))


def sprites():
    parts = [("Back", DOMINO_SIZE, domino_back()), ("Front", DOMINO_SIZE, domino(0, 0))]
    parts += [(f"Point_{word}", HALF_SIZE, pips(count)) for count, word in enumerate(COUNTS, 1)]
    for folder, scale in SCALES.items():
        for name, size, shape in parts:
            yield f"{folder}/Card_{name}", sprite(*(side * scale for side in size), place(shape, scale=scale))
    for name, (colour, hand) in SPECIAL_HANDS.items():
        yield f"Special/{name}", special_hand(colour, hand)
