"""Drawing helpers for the families. Every shape is SVG text centred on the origin, y down."""

RED = "#d0283a"
INK = "#17202b"
GOLD = "#f2c45a"

CARD_SIZE = (70, 98)
DOMINO_SIZE = (56, 108)
SUIT_COLOURS = {"diamond": RED, "heart": RED, "club": INK, "spade": INK}

# Face, edge, and the inlays round the rim; from the lowest value to the highest.
CHIP_COLOURS = {
    "Blue": ("#2b6fd0", "#1a4689", "#fff"),
    "Green": ("#1fa866", "#126b41", "#fff"),
    "Red": (RED, "#8a1824", "#fff"),
    "Purple": ("#8a45c2", "#562880", "#fff"),
    "Black": ("#28323f", "#10161e", "#fff"),
    "Gold": ("#e9ae32", "#a26d14", "#fff6dc"),
}


def sprite(width, height, *parts):
    """A whole picture whose origin is its centre."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="Inter" '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}">{"".join(parts)}</svg>')


def place(shape, x=0, y=0, turn=0, scale=1, shadow=False):
    if shadow:
        shape = f'<g filter="url(#shadow)">{shape}</g>'
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.3f})">{shape}</g>'


def symbol(name, fill, x=0, y=0, scale=1):
    """One of the shapes of _defs.svg."""
    return place(f'<use href="#{name}" fill="{fill}"/>', x, y, scale=scale)


def plate(size, inset, radius, style):
    """A rounded rectangle `inset` inside `size`."""
    width, height = (side - 2 * inset for side in size)
    return f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" rx="{radius}" {style}/>'


def blank(size):
    """The paper of a card or a domino. Its edge keeps overlapping ones apart."""
    return plate(size, .4, 7, 'fill="url(#paper)" stroke="#a9a391" stroke-width=".8"')


def back(size, colour, emblem):
    return "".join([
        '<pattern id="lattice" width="6" height="6" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
        '<path d="M0 3H6M3 0V6" stroke="#fff" stroke-opacity=".17" stroke-width=".8"/></pattern>',
        blank(size),
        plate(size, 3.5, 4.5, f'fill="url(#{colour})"'),
        plate(size, 7, 2.5, f'fill="url(#lattice)" stroke="{GOLD}" stroke-opacity=".85" stroke-width=".9"'),
        f'<path d="M0-24 17 0 0 24-17 0Z" fill="url(#{colour})" stroke="url(#gold)" stroke-width="1.6"/>',
        '<path d="M0-23 16 0 0 23-16 0Z" opacity=".25"/>',
        symbol(emblem, "url(#gold)", scale=.8),
    ])


def card_back(colour="red"):
    return back(CARD_SIZE, colour, "spade")


def domino_back():
    return back(DOMINO_SIZE, "orange", "sparkle")


# What a court card wears above its suit sign.
_HEADGEAR = {
    11: '<path d="M3-3Q6-15 17-15Q15-5 6-1Z"/><path d="M-11 4Q-17-4-7-7Q4-10 11-4Q13 0 11 4Z"/>',
    12: '<path d="M-10 4-15-6Q-8-1-7-9Q-2-2 0-12Q2-2 7-9Q8-1 15-6L10 4Z"/><circle cx="-15" cy="-7" r="1.7"/>'
        '<circle cx="-7" cy="-10" r="1.7"/><circle cy="-13" r="2"/><circle cx="7" cy="-10" r="1.7"/>'
        '<circle cx="15" cy="-7" r="1.7"/>',
    13: '<path d="M-11 4-14-11-6-4 0-12 6-4 14-11 11 4Z"/>'
        '<path d="M-1-19H1V-17H3V-15H1V-11H-1V-15H-3V-17H-1Z"/>',
}


def card(rank, suit):
    """Rank 1 to 13. The index keeps to the left half, so that a fanned hand can be read."""
    colour = SUIT_COLOURS[suit]
    index = {1: "A", 11: "J", 12: "Q", 13: "K"}.get(rank, str(rank))
    x, anchor = (-31, 'letter-spacing="-2.5"') if rank == 10 else (-19, 'text-anchor="middle"')
    shape = (blank(CARD_SIZE)
             + f'<text x="{x}" y="-19" font-size="30" font-weight="800" fill="{colour}" {anchor}>{index}</text>'
             + symbol(suit, colour, -19, -4, .85))
    if rank not in _HEADGEAR:
        return shape + symbol(suit, colour, 10, 23, 1.9)
    crown = (f'<g fill="url(#gold)" stroke="#a96c14" stroke-width=".8" stroke-linejoin="round">{_HEADGEAR[rank]}'
             '<rect x="-11.5" y="3" width="23" height="4" rx="1.5"/></g>')
    return shape + symbol(suit, colour, 11, 27, 1.6) + place(crown, 11, 2)


_CORNERS = [(-1, -1), (1, 1), (1, -1), (-1, 1)]
_PIPS = [[], [(0, 0)], _CORNERS[:2], [*_CORNERS[:2], (0, 0)], _CORNERS, [*_CORNERS, (0, 0)],
         [*_CORNERS, (-1, 0), (1, 0)]]


def pips(count):
    """One half of a domino."""
    radius = 10 if count == 1 else 5.8
    return "".join(place(f'<circle r="{radius}" fill="{RED}"/><circle r="{radius}" fill="url(#sheen)"/>', x * 13, y * 14)
                   for x, y in _PIPS[count])


def domino(top, bottom):
    return (blank(DOMINO_SIZE) + '<rect x="-22" y="-1" width="44" height="2" rx="1" fill="#a89f8a"/>'
            '<circle r="2.6" fill="url(#gold)" stroke="#a96c14" stroke-width=".6"/>'
            + place(pips(top), y=-27) + place(pips(bottom), y=27))


def chip(colour):
    """Seen from above, radius 20."""
    face, edge, inlay = CHIP_COLOURS[colour]
    return (f'<circle r="19.6" fill="{face}"/>'
            f'<circle r="16.8" fill="none" stroke="{inlay}" stroke-width="5.4" stroke-dasharray="6.6 10.993" '
            'stroke-dashoffset="3.3"/>'
            f'<circle r="19.6" fill="url(#sheen)" stroke="{edge}" stroke-width=".8"/>'
            f'<circle r="11.6" fill="{edge}" fill-opacity=".45" stroke="{inlay}" stroke-width="1.1"/>'
            + symbol("spade", inlay, 0, -.3, .62))


CHIP_THICKNESS = 5


def lying_chip(colour, shift=0):
    """Seen from a seat: 40 by 29. `shift` turns the inlays of the edge, so that a stack looks hand-made."""
    _, edge, inlay = CHIP_COLOURS[colour]
    return (f'<path d="M-20-2.5V2.5A20 12 0 0 0 20 2.5V-2.5Z" fill="{edge}"/>'
            f'<path d="M-19 3A20 12 0 0 0 19 3" transform="translate(0 .6)" fill="none" stroke="{inlay}" '
            f'stroke-opacity=".85" stroke-width="3.6" stroke-dasharray="6 9" stroke-dashoffset="{shift - 4}"/>'
            f'<g transform="translate(0 -2.5) scale(1 .6)">{chip(colour)}</g>')


def stack(colour, count):
    """`count` lying chips; the origin is the centre of the lowest."""
    return "".join(place(lying_chip(colour, level * 7 % 11 - 5), (level * 5 % 3 - 1) * .5, -level * CHIP_THICKNESS)
                   for level in range(count))
