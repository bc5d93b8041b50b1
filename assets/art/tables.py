"""The card tables: one build, with a felt for each game."""

from _shapes import GOLD, plate, sprite, symbol

RAIL = (960, 400)
FELT_INSET = 23

# The felt under the lamp, the felt at the edge, and what is printed at either end.
FELTS = {
    "Texas": ("#1e9a68", "#0a4e37", ("spade", "heart", "club", "diamond")),
    "Domino": ("#2a86b8", "#0e3a62", ("sparkle",) * 4),
    "DominoFive": ("#1f93a0", "#0b4252", ("sparkle",) * 4),
}


def oval(inset, style):
    return plate(RAIL, inset, RAIL[1] / 2 - inset, style)


def line(inset, colour, width, opacity=1, extra=""):
    return oval(inset, f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" {extra}')


def table(lit, dark, marks):
    printed = "".join(symbol(mark, "#fff", x, y, .9)
                      for mark, (x, y) in zip(marks, ((-421, -14), (-421, 14), (421, -14), (421, 14))))
    return sprite(
        1000, 440,
        f'<radialGradient id="felt" cy=".42" r=".65"><stop stop-color="{lit}"/><stop offset="1" stop-color="{dark}"/>'
        '</radialGradient><filter id="padding"><feGaussianBlur stdDeviation="2"/></filter>',
        f'<clipPath id="bed">{oval(FELT_INSET, "")}</clipPath>',
        oval(0, 'transform="translate(0 6)" opacity=".6" filter="url(#soft)"'),
        oval(0, 'fill="url(#rail)"'),
        line(10, "#d9a877", 6, .24, 'filter="url(#padding)"'),
        line(.75, "#000", 1.5, .45),
        line(4.5, "#d9b384", .8, .35, 'stroke-dasharray="4 3"'),
        line(FELT_INSET - 3, "#000", 3, .35),
        oval(FELT_INSET, 'fill="url(#felt)"'),
        '<g clip-path="url(#bed)">',
        line(FELT_INSET - 2, "#000", 16, .5, 'transform="translate(0 3)" filter="url(#soft)"'),
        "</g>",
        line(FELT_INSET, GOLD, 2.2, .85),
        plate((790, 244), 0, 122, 'fill="#fff" fill-opacity=".025" stroke="#fff" stroke-opacity=".15" stroke-width="2"'),
        f'<g opacity=".1">{printed}</g>')


def sprites():
    for game, felt in FELTS.items():
        yield f"Table/{game}", table(*felt)
