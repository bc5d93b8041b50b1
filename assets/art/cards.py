"""Playing cards. Both games show the same faces, each under its own names."""

from _shapes import CARD_SIZE, INK, RED, SUIT_COLOURS, blank, card, card_back, place, sprite, symbol

TABLE, MACHINE, PEEK = 1, 1.5, 3

# Suit: the hold'em suffix, the machine's letter, the name of the bare sign.
SUITS = {
    "diamond": ("square", "D", "tips_sign_flush3"),
    "heart": ("red", "H", "tips_sign_flush"),
    "club": ("blossom", "C", "tips_sign_flush4"),
    "spade": ("black", "S", "tips_sign_flush2"),
}


def joker(colour, second):
    bells = "".join(f'<circle cx="{x}" cy="{y}" r="3.2" fill="url(#gold)" stroke="#a96c14" stroke-width=".7"/>'
                    for x, y in ((-25, 0), (3, -30), (25, 0)))
    jester = (
        f'<path d="M-14 20-20 33-9 30-6 39 0 32 6 39 9 30 20 33 14 20Z" fill="{colour}"/>'
        '<ellipse cy="13" rx="13" ry="14.5" fill="url(#skin)"/>'
        f'<path d="M-8 4Q-11-18 3-28Q3-14 9 4Z" fill="{second}"/>'
        f'<path d="M-13 7Q-14-7-25-3Q-20-20-7-10Q-2-6 0 5ZM13 7Q14-7 25-3Q20-20 7-10Q2-6 0 5Z" fill="{colour}"/>'
        '<path d="M-13 7Q0 2 13 7" fill="none" stroke="#e9ae32" stroke-width="3.6" stroke-linecap="round"/>'
        f'<path d="M-8 14Q-5.5 10.5-3 14M3 14Q5.5 10.5 8 14" fill="none" stroke="{INK}" stroke-width="1.4" '
        'stroke-linecap="round"/>'
        f'<path d="M-7 19Q0 21 7 19Q0 29-7 19Z" fill="#9d2633"/><circle cy="16.5" r="2" fill="{RED}"/>{bells}')
    return blank(CARD_SIZE) + symbol("star", colour, -20, -33, 1.1) + place(jester, 1, 4)


def bare_sign(suit):
    """Outlined, so that the black suits show on a dark panel."""
    outline = f'<use href="#{suit}" stroke="#f4f1e8" stroke-width="2.4" stroke-linejoin="round"/>'
    return sprite(32, 32, place(outline, scale=1.3), symbol(suit, SUIT_COLOURS[suit], scale=1.3))


def sized(face, scale):
    return sprite(*(round(side * scale) for side in CARD_SIZE), place(face, scale=scale))


def sprites():
    for suit, (suffix, letter, sign) in SUITS.items():
        yield f"Color/{sign}", bare_sign(suit)
        for rank in range(1, 14):
            face = card(rank, suit)
            yield f"Poker/{rank}_{suffix}", sized(face, TABLE)
            yield f"PokerBig/{rank}_{suffix}", sized(face, PEEK)
            yield f"Game6Poker/{rank}{letter}", sized(face, MACHINE)
    yield "Poker/card_back", sized(card_back(), TABLE)
    yield "PokerBig/card_back", sized(card_back(), PEEK)
    yield "Game6Poker/card_back", sized(card_back("plum"), MACHINE)
    yield "Game6Poker/14S", sized(joker(INK, "#5d6f86"), MACHINE)
    yield "Game6Poker/14H", sized(joker(RED, "#2b6fd0"), MACHINE)
