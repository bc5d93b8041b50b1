"""The frames of the two shuffles. Each loop ends where it began."""

import math

from _shapes import card_back, domino_back, place, sprite

FRAMES = 12
CARDS = 10
DOMINOES = 8


def ease(t):
    t = min(max(t, 0), 1)
    return t * t * (3 - 2 * t)


def riffle(time):
    """The deck parts into two halves, which fall back together a card at a time."""
    for index in range(CARDS):
        side = 1 if index % 2 else -1
        apart = ease(time / .3) - ease((time - .35 - index * .04) / .28)
        yield place(card_back(), side * apart * (44 + index), 6 - index * 1.4, side * apart * (20 - index), .85,
                    shadow=index < 2)


def wash(time):
    """The dominoes are stirred to and fro in two rings that turn against each other."""
    for index in range(DOMINOES):
        way, reach = (1, 60) if index < 5 else (-1, 24)
        angle = way * .8 * math.sin(math.tau * time) + math.tau * index / (5 if way > 0 else 3)
        reach += 6 * way * math.cos(math.tau * time)
        yield place(domino_back(), reach * math.cos(angle), reach * .48 * math.sin(angle),
                    index * 47 + 25 * math.sin(angle), .5, shadow=True)


def sprites():
    for name, shuffle in (("Cards", riffle), ("Domino", wash)):
        for frame in range(FRAMES):
            yield f"Shuffle/{name}_{frame + 1:02}", sprite(200, 130, *shuffle(frame / FRAMES))
